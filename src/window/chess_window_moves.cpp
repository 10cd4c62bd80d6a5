// The Chess Window's move entry: a move reported by the board or the panel is checked and played.
#include <algorithm>

#include "chess/moves.h"
#include "chess/notation.h"
#include "chess/typed_move.h"
#include "framework/message_box.h"
#include "util/text.h"
#include "window/board_view.h"
#include "window/chess_window.h"
#include "window/game_dialogs.h"
#include "window/move_panel.h"
#include "window/promotion_dialog.h"
#include "window/window_commands.h"

namespace {

constexpr std::size_t kMaxMoveText = 5;

bool OnLastRank(std::uint8_t square) { return (square >= 12 && square <= 19) || (square >= 82 && square <= 89); }

// The move text of what was typed: coordinates as they stand; SAN as the coordinates of the one
// move it names, or of the squares of a promotion typed without its piece (e8), whose piece is
// then asked for. Anything else stays as typed, and is refused as no legal move.
std::string TypedMoveText(const TPosition& pos, const std::string& typed) {
  if (CoordinateShape(typed) == TMoveTextShape::Whole) return typed;
  if (const TTypedMoveReading reading = ReadTypedMove(pos, typed); reading.named.size() == 1)
    return reading.named.front().Text();
  if (const TTypedMoveReading queening = ReadTypedMove(pos, typed + "Q");
      queening.named.size() == 1 && queening.named.front().promotion != ' ') {
    return SquareName(queening.named.front().from) + SquareName(queening.named.front().to);
  }
  return typed;
}

// Whether the move `entered` is legal in `pos`, with any promotion piece.
bool LegalIn(const TPosition& pos, const std::string& entered, bool typed) {
  std::string text = typed ? TypedMoveText(pos, entered) : entered;
  std::string queening = text + "Q";
  return IsLegalMove(pos, text) || IsLegalMove(pos, queening);
}

// "N1f3 or N5f3": the moves in algebraic notation.
std::string MovesText(const TPosition& pos, const std::vector<TMove>& moves) {
  std::string list;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    std::string text = moves[i].Text();
    if (i > 0) list += i + 1 == moves.size() ? " or " : ", ";
    list += MoveNotation(ntAlgebraic, pos, text);
  }
  return list;
}

}  // namespace

void TChessWindow::TryMove(std::uint16_t command) {
  TGameRecord& game = *game_;
  const bool typed = command == cmTypedMove;
  const std::string entered = Trim(typed ? panel_->Typed
                                         : SquareName(board_->FromSquare) + SquareName(board_->ToSquare));
  std::string text = typed ? TypedMoveText(game.Current(), entered) : entered;
  if (text.size() > kMaxMoveText) text.resize(kMaxMoveText);
  // A note typed with the move ("Nf3!") goes with it.
  const std::int16_t note = typed ? NoteOfSymbol(TypedAnnotation(entered)) : std::int16_t{0};
  const TMoveCheck check = CheckPromotion(game.Current(), text);
  if (check == TMoveCheck::Illegal) {
    MessageBox(RefusalText(entered, typed), mfError | mfOKButton);
  } else if (check == TMoveCheck::Cancelled) {
    // The promotion was called off: the move is taken back, nothing is wrong with it.
  } else if (game.CurrentPly() < game.Count() && Trim(game.Move(game.CurrentPly()).Coordinate.Str()) == Trim(text)) {
    game.StepForward();  // the move recorded next: the game keeps its later moves
    if (note != 0) Edit(TSetNote{game.CurrentPly(), note});
  } else if (game.CurrentPly() >= TGameRecord::kMaxMoves) {
    MessageBox("The game holds " + IntText(TGameRecord::kMaxMoves) +
                   " plies, as many as a game can.\rNo further move can be recorded.",
               mfInformation | mfOKButton);
  } else if (MayReplaceLaterMoves(entered)) {
    TStoredMove move;
    move.Text = text;
    move.Note = note;
    Edit(TPlayMove{game.CurrentPly(), move, {}});
  }
  board_->Cursor = 0;
  board_->FromSquare = 0;
  board_->ToSquare = 0;
  panel_->Typed = "    ";
}

std::string TChessWindow::RefusalText(const std::string& entered, bool typed) const {
  const TGameRecord& game = *game_;
  const int ply = game.CurrentPly();
  // At the last move a recorded result stops every move: a move legal without it is told why.
  if (ply == game.Count() && game.EndState() != stNoSide &&
      LegalIn(ply == 0 ? game.StartPos() : game.Move(ply - 1).Position, entered, typed)) {
    return entered + " cannot be played after\rthe result " + Quoted(game.EndState()) + ".\rPress " +
           ButtonCaption(ResultCommand(game.EndState())) + " to clear it.";
  }
  if (typed) {
    if (const TTypedMoveReading reading = ReadTypedMove(game.Current(), entered); reading.named.size() > 1)
      return entered + " could be " + MovesText(game.Current(), reading.named) + ".";
  }
  return entered + " is not a legal move in this position.";
}

void TChessWindow::TakeTypedNote() { Edit(TSetNote{game_->CurrentPly(), NoteOfSymbol(panel_->TypedNote)}); }

bool TChessWindow::MayReplaceLaterMoves(const std::string& move) {
  if (game_->CurrentPly() == game_->Count()) return true;
  std::string question = "Playing " + move + " here removes " + LaterMovesText();
  // The quoted result starts its line, so that it is not broken across two.
  if (game_->EndState() != stNoSide) question += "\rand the result " + Quoted(game_->EndState());
  return Confirmed("WARNING", question + ".", TStartOn::Cancel);
}

TChessWindow::TMoveCheck TChessWindow::CheckPromotion(const TPosition& position, std::string& text) {
  const std::uint8_t from = text.size() >= 2 ? SquareOf(text.substr(0, 2)) : 0;
  const std::uint8_t to = text.size() >= 4 ? SquareOf(text.substr(2, 2)) : 0;
  const std::uint8_t piece = from != 0 ? position.cell[from] : pcEmpty;
  if ((piece == pcWhitePawn || piece == pcBlackPawn) && OnLastRank(to)) {
    std::string queening = text + "Q";
    if (IsLegalMove(position, queening)) {
      const char letter = AskPromotionPiece();
      if (letter == 0) return TMoveCheck::Cancelled;
      text += letter;
      if (text.size() > kMaxMoveText) text.resize(kMaxMoveText);
    }
  }
  return IsLegalMove(position, text) ? TMoveCheck::Legal : TMoveCheck::Illegal;
}
