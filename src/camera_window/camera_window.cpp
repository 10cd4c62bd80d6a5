// The Chess Camera window: construction, frame buttons, photos, frame commands and drawing.
#include "camera_window/camera_window.h"

#include "camera/camera_commands.h"
#include "framework/button.h"
#include "framework/frame.h"
#include "framework/message_box.h"
#include "util/files.h"
#include "util/text.h"
#include "window/board_view.h"
#include "window/chess_window.h"
#include "window/document_marks.h"
#include "window/document_saves.h"
#include "window/window_commands.h"

namespace {

// Four columns of eight rows of frame buttons, right of the board.
constexpr int kButtonColumn = 50;
constexpr int kButtonColumnStep = 7;
constexpr int kButtonRow = 3;
constexpr int kButtonRowStep = 2;
constexpr int kButtonsPerRow = 4;

constexpr std::string_view kFilmFull =
    "All 32 frames contain a snapshot.  An existing frame must be cleared in order to accept a new photo.";

// The subtraction is done in int, so a command below cmFrameBase gives a negative number and is
// refused instead of wrapping round.
bool IsFrameCommand(std::uint16_t command) { return TFilm::IsFrameNumber(command - cmFrameBase); }

}  // namespace

TCameraWindow::TCameraWindow()
    : TFormWindow(kWidth, kHeight, -1, -1, kNewFilmTitle, wnNoNumber), film_(std::make_unique<TFilm>()) {
  helpCtx = hcCamera;
  board_ = AddView(std::make_unique<TBoardView>(TRect(1, 1, 49, 22), *film_));
  board_->eventMask = 0;  // display only: no cursor, no picking
  AddFrameButtons();
  AddStaticText(58, 1, "Chess Camera");
}

TCameraWindow::~TCameraWindow() {
  // The board reads the film, so it goes first.
  Delete(board_);
}

void TCameraWindow::AddFrameButtons() {
  const auto add = [this](int n) {
    // Frames run left to right, then down. Frame 6 has column index 1 and row index 1, so it
    // stands at column 57, row 5; frame 32 stands at column 71, row 17.
    const int column = kButtonColumn + kButtonColumnStep * ((n - 1) % kButtonsPerRow);
    const int row = kButtonRow + kButtonRowStep * ((n - 1) / kButtonsPerRow);
    // The blank keeps one-digit labels as wide as the others.
    const std::string label = n < 10 ? " " + IntText(n) : IntText(n);
    SetButtonFlags(bfGrabFocus);
    AddButton(column, row, label, static_cast<std::uint16_t>(cmFrameBase + n));
  };
  // Button 1 comes last, so Tab from the last frame wraps to the first.
  for (int n = 2; n <= kFilmFrames; ++n) add(n);
  add(1);
}

// Uses the lowest frame without a photo: with 1, 2 and 4 taken, the photo goes to 3 and is shown.
// When all are taken the film stays as it is and a message says why.
void TCameraWindow::TakePhoto(const TChessWindow& window) {
  for (int n = 1; n <= kFilmFrames; ++n) {
    if (film_->HasPhoto(n)) continue;
    const TGameRecord& game = window.Game();
    const std::string_view caption = window.title.empty() ? kNewGameTitle : std::string_view(window.title);
    film_->SetFrame(n, game.Current(), caption, game.Format.InvertDiagrams);
    film_->SelectFrame(n);
    return;
  }
  MessageBox(kFilmFull, mfInformation | mfOKButton);
}

// Works in two presses: the first marks the frame shown, the second exchanges it with the frame
// shown by then. With 3 marked and 7 shown, 7 receives the photo of 3 and stays on view. SwapMark
// can use 0 for no mark because frames start at 1.
void TCameraWindow::MoveFrame() {
  if (film_->SwapMark == 0) {
    film_->SwapMark = static_cast<std::uint8_t>(film_->CurrentFrame());
    return;
  }
  film_->SwapFrames(film_->SwapMark, film_->CurrentFrame());
  // Selecting the same frame again brings its new contents into the position on display;
  // InvertFrame and cmClearFrame do the same.
  film_->SelectFrame(film_->CurrentFrame());
  film_->SwapMark = 0;
}

void TCameraWindow::InvertFrame() {
  film_->InvertFrame(film_->CurrentFrame());
  film_->SelectFrame(film_->CurrentFrame());
}

void TCameraWindow::HandleEvent(TEvent& event) {
  TFormWindow::HandleEvent(event);
  // The message fields are read only for commands and broadcasts. One redraw here serves every
  // handled command, so the command methods need not call ShowFilm.
  if ((event.what == evCommand || event.what == evBroadcast) &&
      DoCommand(event.message.command, event.message.infoPtr)) {
    ClearEvent(event);
    ShowFilm();
  }
}

// Returns false for commands it does not handle, which leaves the event uncleared.
bool TCameraWindow::DoCommand(std::uint16_t command, void* infoPtr) {
  if (IsFrameCommand(command)) {
    film_->SelectFrame(command - cmFrameBase);
    return true;
  }
  switch (command) {
    case cmPhotoRequest:
      if (infoPtr == nullptr) return false;
      // The cast cannot be checked: whoever sends cmPhotoRequest must pass a TChessWindow.
      TakePhoto(*static_cast<const TChessWindow*>(infoPtr));
      break;
    case cmHideCamera: Hide(); break;
    case cmClearFrame:
      film_->ClearFrame(film_->CurrentFrame());
      film_->SelectFrame(film_->CurrentFrame());
      break;
    case cmMoveFrame: MoveFrame(); break;
    case cmInvertFrame: InvertFrame(); break;
    case cmSaveFilm: Save(true); break;
    case cmSaveFilmAs: SaveAs(true); break;
    case cmLoadFilm: LoadFilm(); break;
    case cmFilmFormat: EditFilmFormat(); break;
    case cmNewFilm: NewFilm(); break;
    case cmCycleDisplay: board_->CycleDisplayMode(); break;
    default: return false;
  }
  return true;
}

void TCameraWindow::ShowFilm() {
  board_->DrawView();
  if (Frame() != nullptr) Frame()->DrawView();
  DrawFrameMarks();
}

void TCameraWindow::DrawFrameMarks() {
  // Only the active, visible window draws marks.
  if ((state & sfActive) == 0 || (state & sfVisible) == 0) return;
  DrawDocumentMarks(*this, film_->CurrentFrame(), kFilmFrames, film_->Changed);
}

void TCameraWindow::Draw() {
  TFormWindow::Draw();
  DrawFrameMarks();
}

void TCameraWindow::SetWindowTitle(std::string_view text) {
  title = std::string(text);
  if (Frame() != nullptr) Frame()->DrawView();
  DrawFrameMarks();
}

std::string TCameraWindow::GetTitle(int maxSize) const {
  // The title of a new film is returned whole, whatever maxSize says. Other titles are fitted by
  // DocumentTitle, which is also told whether the file on disk was only partly read.
  return title == kNewFilmTitle ? title : DocumentTitle(title, maxSize, partRead_ == TPartRead::InFile);
}
