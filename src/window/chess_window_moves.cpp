// The Chess Window's move entry: a move reported by the board or the panel is checked and played.
#include <algorithm>

#include "chess/moves.h"
#include "chess/notation.h"
#include "chess/typed_move.h"
#include "framework/message_box.h"
#include "util/text.h"
#include "window/board_view.h"
#include "window/chess_window.h"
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
  if (const TTypedMoveReading reading = ReadTypedMove(pos, typed); reading.named == 1) return reading.move.Text();
  if (const TTypedMoveReading queening = ReadTypedMove(pos, typed + "Q");
      queening.named == 1 && queening.move.promotion != ' ') {
    return SquareName(queening.move.from) + SquareName(queening.move.to);
  }
  return typed;
}

}  // namespace

void TChessWindow::TryMove(std::uint16_t command) {
  TGameRecord& game = *game_;
  const std::string entered = Trim(command == cmTypedMove ? panel_->Typed
                                                          : SquareName(board_->FromSquare) + SquareName(board_->ToSquare));
  std::string text = command == cmTypedMove ? TypedMoveText(game.Current(), entered) : entered;
  if (text.size() > kMaxMoveText) text.resize(kMaxMoveText);
  if (!CheckPromotion(game.Current(), text)) {
    MessageBox(entered + " is not a legal move in this position.", mfError | mfOKButton);
  } else if (game.CurrentPly() < game.Count() && Trim(game.Move(game.CurrentPly()).Coordinate.Str()) == Trim(text)) {
    game.StepForward();  // the move recorded next: the game keeps its later moves
  } else if (game.CurrentPly() >= TGameRecord::kMaxMoves) {
    MessageBox("The game holds " + IntText(TGameRecord::kMaxMoves) +
                   " moves, as many as a game can.\rNo further move can be recorded.",
               mfInformation | mfOKButton);
  } else if (MayReplaceLaterMoves(entered)) {
    TStoredMove move;
    move.Text = text;
    Edit(TPlayMove{game.CurrentPly(), move, {}});
  }
  board_->Cursor = 0;
  board_->FromSquare = 0;
  board_->ToSquare = 0;
  panel_->Typed = "    ";
}

bool TChessWindow::MayReplaceLaterMoves(const std::string& move) {
  if (game_->CurrentPly() == game_->Count()) return true;
  std::string question = "Playing " + move + " here removes " + LaterMovesText();
  if (game_->EndState() != stNoSide) question += " and the result \"" + StatusText(game_->EndState()) + "\"";
  return Confirmed("WARNING", question + ".");
}

bool TChessWindow::CheckPromotion(const TPosition& position, std::string& text) {
  const std::uint8_t from = text.size() >= 2 ? SquareOf(text.substr(0, 2)) : 0;
  const std::uint8_t to = text.size() >= 4 ? SquareOf(text.substr(2, 2)) : 0;
  const std::uint8_t piece = from != 0 ? position.cell[from] : pcEmpty;
  if ((piece == pcWhitePawn || piece == pcBlackPawn) && OnLastRank(to)) {
    std::string queening = text + "Q";
    if (IsLegalMove(position, queening)) {
      if (const char letter = AskPromotionPiece(); letter != 0) {
        text += letter;
        if (text.size() > kMaxMoveText) text.resize(kMaxMoveText);
      }
    }
  }
  return IsLegalMove(position, text);
}
