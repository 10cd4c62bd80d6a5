// A test program for the screen glyphs on the real terminal: every piece of both colours on a
// light and a dark square, and the start position, drawn as the board's glyph mode draws them
// with TEXTGRX.VMG from the current directory, or in the display mode given as the argument
// (0 to 3; with "sextants" after it, solid pictures of sextants). Any key ends it.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.h"
#include "platform/ncurses_terminal.h"
#include "window/board_squares.h"
#include "window/display_mode.h"
#include "window/piece_text.h"
#include "window/screen_glyphs.h"
#include "window/solid_pieces.h"

namespace {

using platform::TCell;

constexpr std::uint8_t kCaption = 0x07;
constexpr int kSquareWidth = 5;

class TShowcase {
 public:
  explicit TShowcase(platform::TTerminal& terminal)
      : columns_(terminal.Columns()), cells_(static_cast<std::size_t>(terminal.Columns() * terminal.Rows())) {}

  // A text, or with `picture` the codes of a picture (which may show the loaded glyphs).
  void Text(int x, int y, std::string_view text, std::uint8_t attr, bool picture = false) {
    for (const char ch : text) Put(x++, y, TCell{static_cast<std::uint8_t>(ch), attr, picture});
  }

  // One square of the board at cell (x, y): its two rows of piece parts in its colours.
  void Square(int x, int y, const TPosition& pos, std::uint8_t square) {
    const std::uint8_t attr = SquareColor(pos, square, {});
    for (int half = 0; half < 2; ++half)
      Text(x, y + half, PieceText(pos.cell[square], half, BoardDisplayMode), attr, true);
  }

  const std::vector<TCell>& Cells() const { return cells_; }

 private:
  void Put(int x, int y, TCell cell) {
    const auto index = static_cast<std::size_t>(y * columns_ + x);
    if (x >= 0 && x < columns_ && index < cells_.size()) cells_[index] = cell;
  }

  int columns_;
  std::vector<TCell> cells_;
};

// The twelve pieces side by side, White then Black, on squares of alternating colours that start
// with a light or a dark one.
void DrawPieceRow(TShowcase& screen, int y, bool lightFirst) {
  static constexpr std::uint8_t kPieces[] = {pcWhitePawn,   pcWhiteKnight, pcWhiteBishop, pcWhiteRook,
                                             pcWhiteQueen,  pcWhiteKing,   pcBlackPawn,   pcBlackKnight,
                                             pcBlackBishop, pcBlackRook,   pcBlackQueen,  pcBlackKing};
  TPosition pos = EmptyBoard();
  for (int i = 0; i < 12; ++i) {
    // a8 (82) and b7 (73) are light, b8 and a7 dark.
    const auto square = static_cast<std::uint8_t>((lightFirst ? 82 : 72) + i % 2);
    pos.cell[square] = kPieces[i];
    screen.Square(2 + kSquareWidth * i, y, pos, square);
    pos.cell[square] = pcEmpty;
  }
}

void DrawBoard(TShowcase& screen, int x, int y) {
  for (int row = 2; row < 18; row += 2) {
    for (int file = 1; file <= 8; ++file) {
      screen.Square(x + kSquareWidth * (file - 1), y + row - 2, StartPosition(), SquareOnRow(row, file, false));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc > 2 && std::string(argv[2]) == "sextants") SetSolidBlocks(TSolidBlocks::Sextants);
    platform::TNcursesTerminal terminal;
    InitBoardDisplay(InitScreenGlyphs(terminal, ""));
    if (argc > 1) BoardDisplayMode = static_cast<std::uint8_t>(std::atoi(argv[1]));
    TShowcase screen(terminal);
    static const char* const kTitles[] = {"Line pictures", "Line pictures with letters",
                                          "Glyph pictures from TEXTGRX.VMG", "Solid pictures"};
    screen.Text(2, 0, BoardDisplayMode < 4 ? kTitles[BoardDisplayMode] : "", kCaption);
    screen.Text(2, 1, "           White                         Black", kCaption);
    DrawPieceRow(screen, 2, true);
    DrawPieceRow(screen, 4, false);
    screen.Text(2, 6, "  P    N    B    R    Q    K    P    N    B    R    Q    K", kCaption);
    DrawBoard(screen, 2, 8);
    screen.Text(46, 10, "The start position", kCaption);
    screen.Text(46, 12, "Any key ends", kCaption);
    terminal.Present(screen.Cells());
    for (;;) {
      if (terminal.WaitInput(-1).kind == platform::TInputKind::Key) break;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glyph_showcase: %s\n", error.what());
    return 1;
  }
  return 0;
}
