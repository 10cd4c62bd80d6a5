#include "window/solid_pieces.h"

#include <array>
#include <stdexcept>
#include <string>

#include "art/piece_art.h"
#include "art/piece_art_text.h"
#include "chess/position.h"
#include "window/piece_text.h"

namespace {

constexpr int kSquareColumns = 5;
constexpr int kPixelsAcross = 2 * kSquareColumns;
constexpr const char* kKindNames[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
constexpr int kKinds = 6;

int RowsPerCell(TSolidBlocks blocks) { return blocks == TSolidBlocks::Quadrants ? 2 : 3; }

// A cell's pattern: bit 2y + x for the pixel in column x (0, 1) and row y of the cell.
using TPattern = unsigned;

// The codes that stand for patterns without a CP437 block, one for each pattern value: codes
// that no other display mode puts in a square (none of the glyph pictures' 01-06, 08-0E, 80-A6,
// the line pictures' box drawings or the letters).
constexpr std::uint8_t kPatternCodes[64] = {
    0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E,
    0x1F, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB6,
    0xB9, 0xBA, 0xBB, 0xBC, 0xC1, 0xC3, 0xE0, 0xE1, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEB,
    0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB};

// The CP437 code of a pattern: the blocks of the character set where they fit, else one of ours.
std::uint8_t CodeOf(TPattern pattern, TSolidBlocks blocks) {
  const TPattern full = (1u << (2 * RowsPerCell(blocks))) - 1;
  const TPattern left = blocks == TSolidBlocks::Quadrants ? 0b0101u : 0b010101u;
  if (pattern == 0) return 0x20;
  if (pattern == full) return 0xDB;
  if (pattern == left) return 0xDD;
  if (pattern == (left << 1)) return 0xDE;
  if (blocks == TSolidBlocks::Quadrants && pattern == 0b0011u) return 0xDF;
  if (blocks == TSolidBlocks::Quadrants && pattern == 0b1100u) return 0xDC;
  return kPatternCodes[pattern];
}

// The block character of a pattern.
char32_t BlockOf(TPattern pattern, TSolidBlocks blocks) {
  if (blocks == TSolidBlocks::Quadrants) {
    // By the bits upper left 1, upper right 2, lower left 4, lower right 8.
    static constexpr char32_t kQuadrants[16] = {U' ', U'▘', U'▝', U'▀', U'▖', U'▌', U'▞', U'▛',
                                                U'▗', U'▚', U'▐', U'▜', U'▄', U'▙', U'▟', U'█'};
    return kQuadrants[pattern];
  }
  // The sextants run in the order of their patterns, without the four that older blocks draw.
  if (pattern == 0) return U' ';
  if (pattern == 63) return U'█';
  if (pattern == 21) return U'▌';
  if (pattern == 42) return U'▐';
  return 0x1FB00 + pattern - 1 - (pattern > 21 ? 1 : 0) - (pattern > 42 ? 1 : 0);
}

using TPixels = std::vector<std::vector<bool>>;

// A White piece: its outline (the body next to the square or the picture's edge, corners
// included, so that the outline holds at a few pixels a piece) and its lines; a Black one: its
// body.
TPixels PixelsOf(const TPicture& picture, bool white) {
  const auto art = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return TArt::Empty;
    return picture.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  };
  TPixels pixels(static_cast<std::size_t>(picture.height), std::vector<bool>(static_cast<std::size_t>(picture.width)));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const TArt here = art(x, y);
      bool edge = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) edge = edge || art(x + dx, y + dy) == TArt::Empty;
      }
      pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = white ? here == TArt::Line ||
                                                                                     (here == TArt::Body && edge)
                                                                               : here == TArt::Body;
    }
  }
  return pixels;
}

// The pictures of the twelve pieces in one kind of block, and their codes.
struct TSolidSet {
  std::array<TPixels, 2 * kKinds> pixels;                   // White pawn ... king, Black pawn ... king
  std::array<std::array<std::string, 2>, 2 * kKinds> text;  // the same, two rows of five codes
};

TSolidSet MakeSet(TSolidBlocks blocks) {
  const int rows = RowsPerCell(blocks);
  const auto pictures = ParsePictures(kPieceArtText);
  TSolidSet set;
  for (int kind = 0; kind < kKinds; ++kind) {
    const auto found = pictures.find(kKindNames[kind]);
    const TPicture* picture = nullptr;
    if (found != pictures.end()) {
      for (const TPicture& p : found->second)
        if (p.width == kPixelsAcross && p.height == 2 * rows) picture = &p;
    }
    if (picture == nullptr)
      throw std::runtime_error(std::string("the piece art has no screen picture of the ") + kKindNames[kind]);
    for (const bool white : {true, false}) {
      const auto index = static_cast<std::size_t>(kind + (white ? 0 : kKinds));
      set.pixels[index] = PixelsOf(*picture, white);
      for (int half = 0; half < 2; ++half) {
        std::string& codes = set.text[index][static_cast<std::size_t>(half)];
        for (int column = 0; column < kSquareColumns; ++column) {
          TPattern pattern = 0;
          for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < 2; ++x) {
              if (set.pixels[index][static_cast<std::size_t>(half * rows + y)]
                            [static_cast<std::size_t>(2 * column + x)])
                pattern |= 1u << (2 * y + x);
            }
          }
          codes.push_back(static_cast<char>(CodeOf(pattern, blocks)));
        }
      }
    }
  }
  return set;
}

TSolidBlocks chosenBlocks = TSolidBlocks::Quadrants;

const TSolidSet& ChosenSet() {
  static const TSolidSet quadrants = MakeSet(TSolidBlocks::Quadrants);
  static const TSolidSet sextants = MakeSet(TSolidBlocks::Sextants);
  return chosenBlocks == TSolidBlocks::Quadrants ? quadrants : sextants;
}

// The index of a piece in a TSolidSet, or -1 for an empty square.
int IndexOf(std::uint8_t piece) {
  const int kind = PieceKind(piece);
  if (kind == 0) return -1;
  return kind - 1 + (IsWhitePiece(piece) ? 0 : kKinds);
}

}  // namespace

void SetSolidBlocks(TSolidBlocks blocks) { chosenBlocks = blocks; }

TSolidBlocks SolidBlocks() { return chosenBlocks; }

std::string_view SolidPieceText(std::uint8_t piece, int half) {
  const int index = IndexOf(piece);
  if (index < 0) return "     ";
  return ChosenSet().text[static_cast<std::size_t>(index)][static_cast<std::size_t>(half != 0)];
}

void AddSolidPieceOverrides(platform::TGlyphOverrides& overrides) {
  const TPattern patterns = 1u << (2 * RowsPerCell(chosenBlocks));
  for (TPattern pattern = 0; pattern < patterns; ++pattern) {
    const std::uint8_t code = CodeOf(pattern, chosenBlocks);
    if (code == kPatternCodes[pattern]) overrides.bright[code] = BlockOf(pattern, chosenBlocks);
  }
}

std::vector<std::vector<bool>> SolidPiecePixels(std::uint8_t piece) {
  const int index = IndexOf(piece);
  if (index < 0) return {};
  return ChosenSet().pixels[static_cast<std::size_t>(index)];
}
