/*
 * The tests hold the solid piece pictures to three rules: the shapes are large and distinct, the
 * terminal shows exactly those shapes, and their codes clash with no other display mode.
 * SolidPiecePixels gives the expected picture as a grid of booleans, and the second test goes the
 * other way, from piece codes through a terminal to block characters and back to such a grid. The
 * choice made by SetSolidBlocks is shared by the whole program, so each test sets it before asking
 * for pictures and puts quadrants back afterwards.
 */
#include "window/solid_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "chess/position.h"
#include "platform/headless_terminal.h"
#include "util/utf8.h"
#include "window/display_mode.h"
#include "window/piece_text.h"
#include "window/screen_glyphs.h"

namespace {

using TPixels = std::vector<std::vector<bool>>;

// Both arrays and kNames list the kinds in the same order, so one index picks a White piece, its
// Black counterpart and the name for messages.
constexpr std::uint8_t kWhite[] = {pcWhitePawn, pcWhiteKnight, pcWhiteBishop, pcWhiteRook, pcWhiteQueen, pcWhiteKing};
constexpr std::uint8_t kBlack[] = {pcBlackPawn, pcBlackKnight, pcBlackBishop, pcBlackRook, pcBlackQueen, pcBlackKing};
constexpr const char* kNames[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};

// Chooses the blocks for one test and quadrants again after it.
class SolidPieces : public testing::TestWithParam<TSolidBlocks> {
 protected:
  void SetUp() override { SetSolidBlocks(GetParam()); }
  void TearDown() override { SetSolidBlocks(TSolidBlocks::Quadrants); }
  // A square is two cells high. A quadrant cell holds 2 pixel rows and a sextant cell 3, which
  // gives 4 or 6.
  int Rows() const { return GetParam() == TSolidBlocks::Quadrants ? 4 : 6; }
};

int Count(const TPixels& pixels) {
  int count = 0;
  for (const auto& row : pixels)
    for (const bool on : row) count += on ? 1 : 0;
  return count;
}

// Where a White piece's outline has a hole, the hole is filled: the silhouette of both sides.
TPixels Silhouette(std::uint8_t white, std::uint8_t black) {
  // The loops run over the Black grid's size, so the White grid must be at least as large.
  TPixels both = SolidPiecePixels(black);
  const TPixels outline = SolidPiecePixels(white);
  for (std::size_t y = 0; y < both.size(); ++y)
    for (std::size_t x = 0; x < both[y].size(); ++x) both[y][x] = both[y][x] || outline[y][x];
  return both;
}

// One minus the shared pixels over the pixels set in either grid: two shapes of 12 pixels with 8
// in common have 16 in either, so they stand 0.5 apart. At least one pixel must be set, as that
// count is the divisor.
double JaccardDistance(const TPixels& a, const TPixels& b) {
  int shared = 0, either = 0;
  for (std::size_t y = 0; y < a.size(); ++y) {
    for (std::size_t x = 0; x < a[y].size(); ++x) {
      shared += a[y][x] && b[y][x] ? 1 : 0;
      either += a[y][x] || b[y][x] ? 1 : 0;
    }
  }
  return 1 - static_cast<double>(shared) / either;
}

// Every piece fills at least 30% of its square; any two kinds stand 0.33 apart by their
// silhouettes; a White piece is its outline, a Black one filled, and the two differ where a piece
// is thick enough to show a hole. Prints the figures.
TEST_P(SolidPieces, KindsFillTheirSquaresAndDifferInSilhouette) {
  std::vector<TPixels> silhouettes;
  int hollow = 0;
  for (int kind = 0; kind < 6; ++kind) {
    const TPixels white = SolidPiecePixels(kWhite[kind]);
    const TPixels black = SolidPiecePixels(kBlack[kind]);
    ASSERT_EQ(static_cast<int>(black.size()), Rows());
    ASSERT_EQ(black[0].size(), 10u);
    silhouettes.push_back(Silhouette(kWhite[kind], kBlack[kind]));
    // The square has 40 pixels in quadrants and 60 in sextants, so 30% means at least 12 or 18 of
    // them.
    const double cover = static_cast<double>(Count(silhouettes.back())) / (10 * Rows());
    std::printf("%s: %s covers %.0f%% of its square; White %d pixels, Black %d\n",
                GetParam() == TSolidBlocks::Quadrants ? "quadrants" : "sextants", kNames[kind], 100 * cover,
                Count(white), Count(black));
    EXPECT_GE(cover, 0.30) << kNames[kind];
    EXPECT_LE(Count(white), Count(silhouettes.back()));
    hollow += white != black ? 1 : 0;
  }
  // Quadrants are coarser, so only three of the six kinds must show a hole there, against five in
  // sextants.
  EXPECT_GE(hollow, GetParam() == TSolidBlocks::Quadrants ? 3 : 5) << "White and Black differ in shape";
  // Starting b after a compares each of the 15 pairs once and no kind with itself.
  for (int a = 0; a < 6; ++a) {
    for (int b = a + 1; b < 6; ++b)
      EXPECT_GE(JaccardDistance(silhouettes[static_cast<std::size_t>(a)], silhouettes[static_cast<std::size_t>(b)]),
                0.33)
          << kNames[a] << "/" << kNames[b];
  }
}

std::u32string Utf32Of(std::string_view utf8) {
  std::u32string out;
  for (std::size_t at = 0; at < utf8.size();) {
    // At least one byte is consumed in each round, so the loop ends even if a byte is given the
    // length 0. What does not decode becomes '?', which keeps later cells in their columns.
    const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(static_cast<std::uint8_t>(utf8[at])));
    out.push_back(DecodeUtf8(utf8.substr(at, length)).value_or(U'?'));
    at += length;
  }
  return out;
}

// The block each cell of a square shows, back to its pixels: the terminal shows the picture.
std::vector<bool> PixelsOfBlock(char32_t block, TSolidBlocks blocks) {
  const int rows = blocks == TSolidBlocks::Quadrants ? 2 : 3;
  unsigned pattern = 0;
  if (blocks == TSolidBlocks::Quadrants) {
    // The position in this string is the pattern: bit 0 is top left, 1 top right, 2 bottom left, 3
    // bottom right. ▞ stands at 6, which is 2 + 4, top right and bottom left.
    const std::u32string quadrants = U" ▘▝▀▖▌▞▛▗▚▐▜▄▙▟█";
    pattern = static_cast<unsigned>(quadrants.find(block));
  } else {
    // These four patterns have characters outside the sextant range: 21 is 1 + 4 + 16, the left
    // column, and 42 is 2 + 8 + 32, the right one.
    const std::map<char32_t, unsigned> special = {{U' ', 0}, {U'█', 63}, {U'▌', 21}, {U'▐', 42}};
    if (const auto found = special.find(block); found != special.end()) {
      pattern = found->second;
    } else {
      // The sextant range starts at pattern 1 and leaves out 21 and 42, so later codes move up by
      // one or two. U+1FB14 gives 21 and then 22; U+1FB28 gives 41, then 42, then 43. The second
      // test must see the result of the first.
      pattern = block - 0x1FB00 + 1;
      if (pattern >= 21) ++pattern;
      if (pattern >= 42) ++pattern;
    }
  }
  std::vector<bool> pixels;
  // The lowest bit comes first, so pixel (x, y) of the cell lands at index 2 * y + x.
  for (int bit = 0; bit < 2 * rows; ++bit) pixels.push_back((pattern >> bit & 1) != 0);
  return pixels;
}

TEST_P(SolidPieces, TheTerminalShowsEachSquaresPictureInBlocks) {
  platform::THeadlessTerminal terminal;
  InitScreenGlyphs(terminal, "");
  const int rows = Rows() / 2;
  for (const auto* side : {kWhite, kBlack}) {
    for (int kind = 0; kind < 6; ++kind) {
      // A new grid for each piece keeps the previous picture out of the comparison.
      std::vector<platform::TCell> grid(static_cast<std::size_t>(terminal.Columns() * terminal.Rows()));
      for (int half = 0; half < 2; ++half) {
        const std::string_view codes = PieceText(side[kind], half, kSolidPictures);
        ASSERT_EQ(codes.size(), 5u);
        for (std::size_t x = 0; x < 5; ++x)
          grid[static_cast<std::size_t>(half * terminal.Columns()) + x] = {static_cast<std::uint8_t>(codes[x]), 0x7F,
                                                                           true};
      }
      terminal.Present(grid);
      TPixels shown(static_cast<std::size_t>(Rows()), std::vector<bool>(10));
      for (int half = 0; half < 2; ++half) {
        // The row is decoded before it is cut, because a block takes three or four bytes in UTF-8
        // and five cells are wanted, not five bytes.
        const std::u32string row = Utf32Of(terminal.RowUtf8(half)).substr(0, 5);
        for (int column = 0; column < 5; ++column) {
          const std::vector<bool> cell = PixelsOfBlock(row[static_cast<std::size_t>(column)], GetParam());
          ASSERT_EQ(static_cast<int>(cell.size()), 2 * rows) << kNames[kind];
          // Each cell's pixels go to their place in the square: in sextants, the last pixel of the
          // lower right cell (half 1, y 2, column 4, x 1) lands in row 5, column 9.
          for (int y = 0; y < rows; ++y)
            for (int x = 0; x < 2; ++x)
              shown[static_cast<std::size_t>(half * rows + y)][static_cast<std::size_t>(2 * column + x)] =
                  cell[static_cast<std::size_t>(2 * y + x)];
        }
      }
      EXPECT_EQ(shown, SolidPiecePixels(side[kind])) << kNames[kind];
    }
  }
  // An empty square and a number past the pieces both give five blanks, so the text keeps its
  // width.
  EXPECT_EQ(PieceText(pcEmpty, 0, kSolidPictures), "     ");
  EXPECT_EQ(PieceText(19, 1, kSolidPictures), "     ");
}

INSTANTIATE_TEST_SUITE_P(Blocks, SolidPieces, testing::Values(TSolidBlocks::Quadrants, TSolidBlocks::Sextants));

// The solid pictures' codes stay out of the other modes' squares: none of them is a code that the
// line pictures, the letters or the glyph pictures put in a square.
TEST(SolidPieceCodes, AreNoneOfTheOtherModesCodes) {
  for (const TSolidBlocks blocks : {TSolidBlocks::Quadrants, TSolidBlocks::Sextants}) {
    SetSolidBlocks(blocks);
    // The overrides start empty for each kind of block, so codes from the quadrants cannot count
    // against the sextants. A zero entry means that the code has no override.
    platform::TGlyphOverrides overrides;
    AddSolidPieceOverrides(overrides);
    for (const std::uint8_t mode : {kLinePictures, kLineLetters, kGlyphPictures}) {
      for (std::uint8_t piece = 0; piece <= 18; ++piece) {
        for (int half = 0; half < 2; ++half) {
          for (const char code : PieceText(piece, half, mode))
            EXPECT_EQ(overrides.bright[static_cast<std::uint8_t>(code)], 0u) << int(mode) << " " << int(piece);
        }
      }
    }
  }
  // This test does not use the fixture, so it has to restore the quadrants itself.
  SetSolidBlocks(TSolidBlocks::Quadrants);
}

}  // namespace
