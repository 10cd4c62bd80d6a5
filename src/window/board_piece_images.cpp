/*
 * Recognises the piece that a block of board cells shows and draws it as a palette image of the
 * requested size. The constructor gathers the pictures in the order of kKinds, so the number
 * PictureOf returns can be handed to Draw as an index. BoardPieceImages gives access to one shared
 * instance.
 */
#include "window/board_piece_images.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "art/piece_art_text.h"
#include "art/piece_bitmap.h"
#include "chess/position.h"
#include "window/display_mode.h"
#include "window/piece_text.h"

namespace {

// Ties the name under which the parsed art files a kind to the piece code whose text identifies it
// on the board.
struct TKind {
  const char* name;
  std::uint8_t piece;
};
// The order is the picture numbering: PictureOf returns an index into this table, and Draw uses it
// on kinds_.
constexpr std::array<TKind, 6> kKinds = {{{"pawn", pcWhitePawn},
                                          {"knight", pcWhiteKnight},
                                          {"bishop", pcWhiteBishop},
                                          {"rook", pcWhiteRook},
                                          {"queen", pcWhiteQueen},
                                          {"king", pcWhiteKing}}};

// Compares characters only, not colours. The text must not be longer than the cells, as its length
// alone bounds the loop.
bool ShowsText(std::span<const platform::TCell> cells, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (cells[i].ch != static_cast<std::uint8_t>(text[i])) return false;
  return true;
}

}  // namespace

TBoardPieceImages::TBoardPieceImages() {
  const auto pictures = ParsePictures(kPieceArtText);
  for (const TKind& kind : kKinds) {
    const auto found = pictures.find(kind.name);
    if (found == pictures.end()) throw std::runtime_error(std::string("the piece art has no ") + kind.name);
    // Other sizes are skipped. The numbering relies on each name supplying exactly one picture of
    // kArtSize.
    for (const TPicture& picture : found->second)
      if (picture.width == kArtSize && picture.height == kArtSize) kinds_.push_back(picture);
  }
  if (kinds_.size() != kKinds.size()) throw std::runtime_error("the piece art lacks a 32 x 32 picture");
}

int TBoardPieceImages::PictureOf(std::span<const platform::TCell, platform::kBlockCells> block) const {
  for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
    const std::uint8_t piece = kKinds[kind].piece;
    if (ShowsText(block.first<platform::kBlockColumns>(), PieceText(piece, 0, kGlyphPictures)) &&
        ShowsText(block.last<platform::kBlockColumns>(), PieceText(piece, 1, kGlyphPictures)))
      return static_cast<int>(kind);
  }
  return -1;
}

platform::TIndexedImage TBoardPieceImages::Draw(int picture, int width, int height) const {
  // The -1 of an unrecognised block turns into a huge index here, and at() throws
  // std::out_of_range for it.
  const TPieceBitmap bitmap = DrawPieceBitmap(kinds_.at(static_cast<std::size_t>(picture)), width, height);
  platform::TIndexedImage image{width, height, {}, {}};
  image.pixels.reserve(bitmap.pixels.size());
  // TPiecePixel's order is the palette's: square, body, line, outline.
  for (const TPiecePixel pixel : bitmap.pixels) image.pixels.push_back(static_cast<std::uint8_t>(pixel));
  return image;
}

const TBoardPieceImages& BoardPieceImages() {
  // Built on the first call; if the constructor throws, the next call tries again.
  static const TBoardPieceImages images;
  return images;
}
