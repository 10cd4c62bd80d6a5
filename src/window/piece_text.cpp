#include "window/piece_text.h"

#include "window/display_mode.h"
#include "window/solid_pieces.h"

namespace {

// Kinds in the order of the tables: empty, pawn, knight, bishop, rook, queen, king.
constexpr int kKinds = 7;

using TKindRow = std::string_view[kKinds];

// Line drawings: a post or a head above a base.
constexpr TKindRow kLineUpper = {
    "\x20\x20\x20\x20\x20", "\x20\x20\xC2\x20\x20", "\x20\x20\xDA\xE2\x20", "\x20\xDA\xEA\xBF\x20",
    "\x20\xD5\xD1\xB8\x20", "\x20\xC6\xCA\xB5\x20", "\x20\xB7\xC5\xD6\x20",
};
constexpr TKindRow kLineLower = {
    "\x20\x20\x20\x20\x20", "\x20\xD4\xCF\xBE\x20", "\x20\xD4\xCD\xBE\x20", "\x20\xD4\xCD\xBE\x20",
    "\x20\xD4\xCD\xBE\x20", "\x20\xC0\xC4\xD9\x20", "\x20\xD3\xC4\xBD\x20",
};
// The same bases with the piece letter in the middle.
constexpr TKindRow kLetterLower = {
    "\x20\x20\x20\x20\x20", "\x20\xD4\x50\xBE\x20", "\x20\xD4\x4E\xBE\x20", "\x20\xD4\x42\xBE\x20",
    "\x20\xD4\x52\xBE\x20", "\x20\xC0\x51\xD9\x20", "\x20\xD3\x4B\xBD\x20",
};
// Blocks of piece-part glyphs from the glyph file.
constexpr TKindRow kGlyphUpper = {
    "\x20\x20\x20\x20\x20", "\x20\x01\x02\x03\x20", "\x08\x09\x0A\x0B\x0C", "\x20\x83\x84\x85\x20",
    "\x20\x8B\x8C\x8D\x20", "\x93\x94\x95\x96\x97", "\x9D\x9E\x9F\xA0\xA1",
};
constexpr TKindRow kGlyphLower = {
    "\x20\x20\x20\x20\x20", "\x20\x04\x05\x06\x20", "\x0D\x0E\x80\x81\x82", "\x86\x87\x88\x89\x8A",
    "\x8E\x8F\x90\x91\x92", "\x98\x99\x9A\x9B\x9C", "\xA2\xA3\xA4\xA5\xA6",
};

const TKindRow& RowTable(int half, std::uint8_t mode) {
  if (mode == kGlyphPictures) return half == 0 ? kGlyphUpper : kGlyphLower;
  if (half == 0) return kLineUpper;
  return mode == kLineLetters ? kLetterLower : kLineLower;
}

}  // namespace

int PieceKind(std::uint8_t piece) {
  if (piece < 1 || piece > 18) return 0;
  static constexpr std::uint8_t kKindOfCode[19] = {0, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5, 6, 6, 6, 6};
  return kKindOfCode[piece];
}

std::string_view PieceText(std::uint8_t piece, int half, std::uint8_t mode) {
  if (mode == kSolidPictures) return SolidPieceText(piece, half);
  return RowTable(half, mode)[PieceKind(piece)];
}
