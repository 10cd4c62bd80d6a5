/*
 * Draws the board row by row and turns mouse presses and keys into picked squares. Draw collects
 * the marks once and hands them to DrawRow for each row. HandleEvent sends a press to PressSquare
 * and a key to HandleKey; both reach PickSquare for a pick, which sets or drops FromSquare and, at
 * a second pick, broadcasts the move to the owner. These squares and Cursor are the state that
 * input and drawing share, so HandleEvent redraws after an event it takes.
 */
#include "window/board_view.h"

#include <string>

#include "chess/notation.h"
#include "framework/group.h"
#include "framework/status_line.h"
#include "util/text.h"
#include "window/board_squares.h"
#include "window/display_mode.h"
#include "window/piece_text.h"
#include "window/window_commands.h"

namespace {

// Layout of the view: the frame of the squares, the first square column, the status text.
constexpr int kFrameLeft = 3;
constexpr int kFrameRight = 44;
constexpr int kTopBorderRow = 1;
// RankDigit's y / 2 and DrawRow's y % 2 count on ranks starting at an even row.
constexpr int kFirstRankRow = 2;
constexpr int kLastRankRow = 17;
constexpr int kBottomBorderRow = 18;
constexpr int kTopLettersRow = 0;
constexpr int kBottomLettersRow = 19;
constexpr int kStatusRow = 20;
constexpr int kStatusColumn = 11;
constexpr int kStatusWidth = 25;
constexpr int kLeftDigitColumn = 1;
constexpr int kRightDigitColumn = 46;

int SquareColumn(int file) { return 5 * file - 1; }

void DrawBorder(TDrawBuffer& b, char left, char right, std::uint8_t attr) {
  b.MoveChar(kFrameLeft, left, attr, 1);
  // Between the corners at 3 and 44 lie 44 - 3 - 1 = 40 cells, eight squares of five.
  b.MoveChar(kFrameLeft + 1, '\xC4', attr, kFrameRight - kFrameLeft - 1);
  b.MoveChar(kFrameRight, right, attr, 1);
}

std::string FileLetters(bool inverted) {
  std::string row(TBoardView::kWidth, ' ');
  // The + 2 centres the letter on its square: file 1 fills columns 4 to 8, so its letter, 'a' or
  // inverted 'h', goes to column 6.
  for (int file = 1; file <= 8; ++file)
    row[static_cast<std::size_t>(SquareColumn(file) + 2)] = static_cast<char>(inverted ? 'h' + 1 - file
                                                                                       : 'a' - 1 + file);
  return row;
}

// The rank digit shown in columns 1 and 46 of row y, a blank on every other row.
char RankDigit(int y, bool inverted) {
  if (y < kFirstRankRow || y > kLastRankRow || y % 2 != 0) return ' ';
  // Row 2 gives 9 - 1 = 8 upright and 1 inverted; row 16 gives 1 and 8.
  const int rank = inverted ? y / 2 : 9 - y / 2;
  return static_cast<char>('0' + rank);
}

}  // namespace

TBoardView::TBoardView(const TRect& bounds, const TGameRecord& game) : TView(bounds), game_(&game) {
  options |= ofPreProcess;
  eventMask = evMouseDown | evKeyDown;
}

TPalette TBoardView::GetPalette() const {
  static constexpr std::uint8_t kPalette[] = {1, 2};
  return kPalette;
}

bool TBoardView::Inverted() const { return game_->Format.InvertDiagrams; }

void TBoardView::Draw() {
  const TSquareMarks marks = Marks();
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', MapColor(2), size.x);
    if (y < kHeight) DrawRow(b, y, marks);
    WriteLine(0, y, size.x, 1, b);
  }
}

void TBoardView::DrawRow(TDrawBuffer& b, int y, const TSquareMarks& marks) const {
  const TPosition& pos = game_->Current();
  const bool inverted = Inverted();
  const std::uint8_t coordinates = MapColor(1);
  const std::uint8_t frame = MapColor(2);
  if (y == kTopLettersRow || y == kBottomLettersRow) {
    b.MoveStr(0, FileLetters(inverted), coordinates);
  } else if (y == kTopBorderRow) {
    DrawBorder(b, '\xDA', '\xBF', frame);
  } else if (y == kBottomBorderRow) {
    DrawBorder(b, '\xC0', '\xD9', frame);
  } else if (y == kStatusRow) {
    b.MoveStr(kStatusColumn, FitText(Justify("^" + StatusText(pos.State()), kStatusWidth), kStatusWidth), frame);
  } else {
    // Draw passes rows below kHeight, so what is left here is rows 2 to 17, the range SquareOnRow
    // takes.
    b.MoveChar(kFrameLeft, '\xB3', frame, 1);
    b.MoveChar(kFrameRight, '\xB3', frame, 1);
    for (int file = 1; file <= 8; ++file) {
      const std::uint8_t square = SquareOnRow(y, file, inverted);
      b.MovePicture(SquareColumn(file), PieceText(pos.cell[square], y % 2, BoardDisplayMode),
                    SquareColor(pos, square, marks), SquareBlinkColor(pos, square, marks));
    }
  }
  const char digit = RankDigit(y, inverted);
  b.MoveChar(kLeftDigitColumn, digit, coordinates, 1);
  b.MoveChar(kRightDigitColumn, digit, coordinates, 1);
}

void TBoardView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // A key HandleKey declines is left uncleared for other views; a press inside the view is taken
  // even when it picks nothing.
  if (event.what == evMouseDown && MouseInView(event.mouse.where)) {
    PressSquare(event);
  } else if (event.what != evKeyDown || !HandleKey(event.keyDown.keyCode)) {
    return;
  }
  ClearEvent(event);
  DrawView();
}

bool TBoardView::HandleKey(std::uint16_t keyCode) {
  switch (keyCode) {
    case kbEnter:
      if (Cursor != 0) {
        PickSquare(Cursor);
      } else {
        Cursor = FirstKingSquare(game_->Current());
      }
      return true;
    case kbUp: StepCursor(kStepUp); return true;
    case kbDown: StepCursor(kStepDown); return true;
    case kbLeft: StepCursor(kStepLeft); return true;
    case kbRight: StepCursor(kStepRight); return true;
    case kbEsc:
      Cursor = 0;
      FromSquare = 0;
      return true;
    default: return false;
  }
}

void TBoardView::StepCursor(int step) {
  const TPosition& pos = game_->Current();
  // Without a cursor the first arrow key only brings it up on the king's square; the step itself
  // is not made.
  Cursor = Cursor == 0 ? FirstKingSquare(pos) : MoveCursor(pos, Cursor, step, Inverted());
}

void TBoardView::PickSquare(std::uint8_t s) {
  const TPosition& pos = game_->Current();
  const std::uint8_t toMove = pos.State();
  const bool sideToMove = toMove == stWhiteToMove || toMove == stBlackToMove;
  const bool piece = IsBoardSquare(s) && IsPiece(pos.cell[s]);
  // sideToMove is needed here: with the game over, the comparison false == false would make every
  // black piece an own piece.
  const bool ownPiece = piece && sideToMove && IsWhitePiece(pos.cell[s]) == (toMove == stWhiteToMove);
  // Zero is tested before FromSquare, which is also 0 while nothing is picked; the next branch
  // would then leave the cursor standing.
  if (s == 0) {
    Cursor = 0;
    FromSquare = 0;
  } else if (s == FromSquare) {
    FromSquare = 0;  // the picked piece again: the pick is dropped
  } else if (ownPiece || (FromSquare == 0 && piece && !sideToMove)) {
    // A piece of the side to move (instead of the one picked); with the game over any piece, so
    // that the move is refused with the reason.
    FromSquare = s;
  } else if (FromSquare == 0) {
    // Nothing picked: an empty square picks nothing, and a piece of the other side only says so.
    if (piece)
      ShowStatusNotice(StatusText(toMove) + ": pick a " + (toMove == stWhiteToMove ? "white" : "black") + " piece.");
  } else {
    ToSquare = s;
    // The owner receives a pointer to picked_, which the next completed pick overwrites.
    picked_ = SquaresMove(game_->PositionInPlay(), FromSquare, ToSquare);
    Message(Owner(), evBroadcast, cmBoardMove, &picked_);
  }
}

void TBoardView::PressSquare(TEvent& event) {
  const auto squareOf = [this](const TEvent& e) {
    const TPoint p = MakeLocal(e.mouse.where);
    return SquareAt(p.x, p.y, Inverted());
  };
  const std::uint8_t pressed = squareOf(event);
  // Kept because PickSquare changes FromSquare: on release it tells a piece that was already
  // picked from one this press has just picked.
  const std::uint8_t before = FromSquare;
  // A press on the picked piece drops it only if the mouse is let go there (a click, not a drag).
  if (pressed != before || pressed == 0) PickSquare(pressed);
  // A press that named the to-square or left nothing picked starts no drag.
  if (ToSquare != 0 || FromSquare == 0) return;
  // HandleEvent redraws only after the button is let go, so the new pick is shown here.
  DrawView();
  while (MouseEvent(event, evMouseMove)) {
  }
  // The loop has overwritten event, which now holds the place of the release. Outside the squares
  // this gives 0, and the pick stays.
  const std::uint8_t released = squareOf(event);
  if (released == pressed) {
    if (pressed == before) PickSquare(pressed);
  } else if (released != 0) {
    PickSquare(released);
  }
}

TSquareMarks TBoardView::Marks() const {
  TSquareMarks marks{Cursor, FromSquare, 0, 0};
  const int ply = game_->CurrentPly();
  // Moves are indexed from 0, so ply 1 was reached by Move(0), and ply 0 has no move to mark. A
  // text such as "e2e4" splits into "e2" and "e4"; a shorter one leaves both marks 0.
  if (MarkLastMove && ply > 0) {
    const std::string move = game_->Move(ply - 1).Coordinate.Str();
    if (move.size() >= 4) {
      marks.lastFrom = SquareOf(move.substr(0, 2));
      marks.lastTo = SquareOf(move.substr(2, 2));
    }
  }
  return marks;
}

void TBoardView::CycleDisplayMode() {
  CycleBoardDisplayMode();
  DrawView();
}
