// The Chess Window: construction, layout, commands and drawing.
#include "window/chess_window.h"

#include <stdexcept>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/frame.h"
#include "util/files.h"
#include "util/text.h"
#include "window/board_view.h"
#include "window/chess_windows.h"
#include "window/comment_edit.h"
#include "window/comment_row.h"
#include "window/document_marks.h"
#include "window/document_saves.h"
#include "window/game_dialogs.h"
#include "window/move_panel.h"
#include "window/undo_items.h"
#include "window/window_commands.h"

namespace {

struct TWindowButton {
  int x;
  int y;
  std::string_view label;
  std::uint16_t command;
};

// In the order they are added, which is also their Tab order.
constexpr TWindowButton kButtons[] = {
    {50, 12, "W ~R~esigns", cmWhiteResigns},    {50, 14, "White ~T~-L", cmWhiteLostOnTime},
    {50, 16, "~D~rw Agree", cmDrawAgreed},      {50, 18, ">> F~W~D >>", cmForward},
    {50, 20, "Add ~N~otes", cmAddNotes},        {63, 12, "~B~ Resigns", cmBlackResigns},
    {63, 14, "Black T-~L~", cmBlackLostOnTime}, {63, 16, "3 Rep Drw", cmDrawByRepetition},
    {63, 18, "<< RE~V~ <<", cmReverse},         {63, 20, "~M~ark Move", cmMarkMove},
};

// The framework's blue window colours for the frame, and black on blue for the button shadows.
constexpr int kFrameColors = 5;
constexpr std::uint8_t kBlueWindowEntry = 8;
constexpr int kButtonShadowColor = 15;
constexpr std::uint8_t kButtonShadowEntry = 91;
std::string TitleOf(const TGameRecord* game) {
  return game != nullptr && !game->FileName.empty() ? game->FileName : std::string(kNewGameTitle);
}

short ClaimNumber() {
  const int n = ClaimWindowNumber();
  if (n == 0) throw std::logic_error("a fifth Chess Window");
  return static_cast<short>(n);
}

}  // namespace

TChessWindow::TChessWindow(std::unique_ptr<TGameRecord> game)
    : TFormWindow(kWidth, kHeight, -1, -1, TitleOf(game.get()), ClaimNumber()) {
  if (game) {
    game_ = std::move(game);
    LoadGameFile();
  } else {
    game_ = std::make_unique<TGameRecord>("", StartPosition());
  }
  Assemble();
}

TChessWindow::TChessWindow(std::unique_ptr<TGameRecord> game, std::string_view windowTitle)
    : TFormWindow(kWidth, kHeight, -1, -1, windowTitle, ClaimNumber()), game_(std::move(game)) {
  Assemble();
}

void TChessWindow::Assemble() {
  helpCtx = hcChessWindow;
  // Up and Down belong to the board's cursor; Tab and Shift-Tab still go from button to button.
  NextKeys.Remove(kbDown);
  PrevKeys.Remove(kbUp);
  for (int color = 1; color <= kFrameColors; ++color)
    SetPaletteEntry(color, static_cast<std::uint8_t>(kBlueWindowEntry + color - 1));
  SetPaletteEntry(kButtonShadowColor, kButtonShadowEntry);
  ChessWindows[static_cast<std::size_t>(number)] = this;
  history_ = TEditHistory(*game_);

  board_ = AddView(std::make_unique<TBoardView>(TRect(1, 1, 49, 22), *game_));
  board_->MarkLastMove = true;
  panel_ = AddView(std::make_unique<TMovePanel>(TRect(49, 1, 77, 11), *game_));
  comment_ = AddView(std::make_unique<TCommentRow>(TRect(50, 11, 77, 12), *game_));
  AddButtons();
  // The focus rests on the board, not on a button, so that no key presses one by accident; Tab
  // and Shift-Tab go from the board to the buttons and round again.
  board_->options |= ofSelectable | ofFirstClick;
  board_->Select();
}

TChessWindow::~TChessWindow() {
  // The views read the game, so they go before it.
  Delete(board_);
  Delete(panel_);
  Delete(comment_);
  ReleaseNumber();
}

void TChessWindow::AddButtons() {
  for (const TWindowButton& b : kButtons) {
    SetButtonFlags(bfGrabFocus);
    AddButton(b.x, b.y, b.label, b.command);
  }
}

void TChessWindow::ReleaseNumber() {
  if (ChessWindows[static_cast<std::size_t>(number)] != this) return;
  ReleaseWindowNumber(number);
}

void TChessWindow::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && RouteEntryKey(event)) return;
  const bool mouseDown = event.what == evMouseDown;
  TFormWindow::HandleEvent(event);
  // A button takes the focus when it is clicked; the focus goes back to the board, so that only
  // a button that Tab moved to answers Space and Enter.
  if (mouseDown && dynamic_cast<TButton*>(Current()) != nullptr) board_->Select();
  // Nothing of a window that has just closed may be touched; its event is cleared.
  if (event.what == evNothing) return;
  if (event.what == evKeyDown &&
      (InVariation() ? StepThroughVariation(event.keyDown.keyCode) : StepThroughGame(event.keyDown.keyCode))) {
    ClearEvent(event);
    ShowGame();
  } else if (event.what == evBroadcast &&
             (event.message.command == cmBoardMove || event.message.command == cmTypedMove)) {
    TryMove(*static_cast<const TTypedMove*>(event.message.infoPtr));
    ClearEvent(event);
    ShowGame();
  } else if ((event.what == evCommand || event.what == evBroadcast) && DoCommand(event.message.command)) {
    ClearEvent(event);
    ShowGame();
  }
}

bool TChessWindow::StepThroughGame(std::uint16_t key) {
  switch (key) {
    case kbHome:
    case kbCtrlHome: game_->GoToStart(); return true;
    case kbEnd:
    case kbCtrlEnd: game_->GoToEnd(); return true;
    case kbPgUp: game_->StepBack(); return true;
    case kbPgDn: game_->StepForward(); return true;
    default: return false;
  }
}

bool TChessWindow::RouteEntryKey(TEvent& event) {
  const std::uint16_t key = event.keyDown.keyCode;
  // Alt and a digit chooses a window, also where a button has that digit as its letter.
  if (key == kbAlt1 || key == kbAlt2 || key == kbAlt3 || key == kbAlt4) return true;
  const auto c = static_cast<std::uint8_t>(event.keyDown.CharCode());
  if (c < ' ') return false;
  // Space presses the button that Tab moved to; every other character belongs to move entry, and
  // takes the focus back to the board, so that the Enter after a move presses no button.
  if (c == ' ' && dynamic_cast<TButton*>(Current()) != nullptr) return false;
  if (c != ' ' && Current() != board_) board_->Select();
  panel_->HandleEvent(event);
  return true;
}

bool TChessWindow::DoCommand(std::uint16_t command) {
  if (HandledInVariation(command)) return true;
  TGameRecord& game = *game_;
  switch (command) {
    case cmWhiteResigns: RecordResult(stWhiteResigns); break;
    case cmBlackResigns: RecordResult(stBlackResigns); break;
    case cmWhiteLostOnTime: RecordResult(stWhiteLostOnTime); break;
    case cmBlackLostOnTime: RecordResult(stBlackLostOnTime); break;
    case cmDrawAgreed: RecordResult(stDrawAgreed); break;
    case cmDrawByRepetition: RecordResult(stDrawByRepetition); break;
    case cmForward: game.StepForward(); break;
    case cmReverse: game.StepBack(); break;
    case cmAddNotes: EditCurrentNote(game, history_); break;
    case cmMarkMove: Edit(TToggleMark{game.CurrentPly()}); break;
    case cmEditComment: EditCurrentComment(game, history_); break;
    case cmEditGameInfo: EditGameInfo(game, history_); break;
    case cmEditFormatInfo: EditFormatInfo(game, history_); break;
    case cmUndoEdit:
      ShowMainLine();
      history_.Undo(game);
      break;
    case cmRedoEdit:
      ShowMainLine();
      history_.Redo(game);
      break;
    case cmListVariations: ListVariations(); break;
    case cmMainLine: StepOut(); break;
    case cmSaveGame: Save(true); break;
    case cmSaveGameAs: SaveAs(true); break;
    case cmTakePhoto: Message(TProgram::deskTop, evBroadcast, cmPhotoRequest, this); break;
    case cmCycleDisplay: board_->CycleDisplayMode(); break;
    case cmGoToPly: game.GoToPly(panel_->ChosenPly); break;
    case cmTypedNote: TakeTypedNote(); break;
    default: return false;
  }
  return true;
}

bool TChessWindow::Edit(TGameEdit edit) { return history_.Do(*game_, std::move(edit)); }

std::string TChessWindow::ButtonCaption(std::uint16_t command) {
  for (const TWindowButton& b : kButtons) {
    if (b.command != command) continue;
    std::string caption(b.label);
    std::erase(caption, '~');
    return caption;
  }
  return {};
}

void TChessWindow::ShowGame() {
  board_->DrawView();
  panel_->DrawView();
  comment_->DrawView();
  RedrawFrame();
  if ((state & sfSelected) != 0) ShowEditHistory(&history_);
}

void TChessWindow::SetState(std::uint16_t aState, bool enable) {
  TFormWindow::SetState(aState, enable);
  if ((aState & sfSelected) != 0) ShowEditHistory(enable ? &history_ : nullptr);
}

void TChessWindow::RedrawFrame() {
  if (Frame() != nullptr) Frame()->DrawView();
  DrawFrameMarks();
}

void TChessWindow::DrawFrameMarks() {
  if ((state & sfActive) == 0) return;
  DrawDocumentMarks(*this, game_->CurrentPly(), game_->Count(), game_->Changed);
  if (InVariation()) {
    const TShownVariation& v = variations_.back();
    const TGameRecord& base = variations_.size() == 1 ? *game_ : *variations_[variations_.size() - 2].game;
    const TMoveNotes* notes = base.Annotations.FindPly(v.ply);
    const std::size_t count = notes != nullptr ? notes->variations.size() : 0;
    const std::string which = IntText(static_cast<int>(v.index) + 1) + " of " + IntText(static_cast<int>(count));
    WriteStr(kPositionMarkColumn, size.y - 1,
             PositionMark(v.game->CurrentPly(), v.game->Count()) + " variation " + which + " (Ctrl-U: back out) ",
             kDocumentMarkColor);
  }
}

void TChessWindow::Draw() {
  TFormWindow::Draw();
  DrawFrameMarks();
}

void TChessWindow::SetWindowTitle(std::string_view text) {
  title = std::string(text);
  RedrawFrame();
}

std::string TChessWindow::GetTitle(int maxSize) const {
  return title == kNewGameTitle ? title : DocumentTitle(title, maxSize, partRead_ == TPartRead::InFile);
}
