/*
 * Recognises a piece from the characters in a block of cells and draws it as a palette image.
 * PictureOf returns an index into kKindPieces, and Draw uses the same index to choose from
 * kFigures, so both tables must keep one order. Draw then turns each smooth pixel into a palette
 * index.
 */
#include "window/board_piece_images.h"

#include <array>
#include <cmath>
#include <string_view>

#include "art/piece_raster.h"
#include "chess/position.h"
#include "window/display_mode.h"
#include "window/piece_text.h"

namespace {

// The piece of each kind, in the order of the vector pieces (kFigures).
constexpr std::array<std::uint8_t, 6> kKindPieces = {pcWhitePawn, pcWhiteKnight, pcWhiteBishop,
                                                     pcWhiteRook, pcWhiteQueen,  pcWhiteKing};

// The palette index of a pixel: the colour that covers most of it, or the shade between it and
// the colour that meets it at an edge.
std::uint8_t PaletteIndexOf(const TSmoothPixel& pixel) {
  const auto most = static_cast<std::uint8_t>(pixel.most);
  const auto next = static_cast<std::uint8_t>(pixel.next);
  for (int blend = 0; blend < 3; ++blend) {
    const auto [from, to] = platform::kPictureBlends[blend];
    // Either colour of a pair may cover more of the pixel, so both orders match.
    if (!((most == from && next == to) || (most == to && next == from))) continue;
    // Dividing by the sum of the two shares gives the part of `to` among these two colours alone.
    const double toShare = (most == to ? pixel.mostShare : pixel.nextShare) / (pixel.mostShare + pixel.nextShare);
    // Were there 3 steps, a share of 0.5 would give step 2, and 0.1 would round to 0, the plain
    // `from` colour.
    const int step = static_cast<int>(std::lround(toShare * (platform::kPictureBlendSteps + 1)));
    if (step <= 0) return from;
    if (step > platform::kPictureBlendSteps) return to;
    return platform::PictureBlendIndex(blend, step);
  }
  // Colours that form none of the blended pairs get no shade between them.
  return most;
}

// The text must not be longer than `cells`, whose size is not checked here. Only `ch` is compared,
// so a cell's colours play no part.
bool ShowsText(std::span<const platform::TCell> cells, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (cells[i].ch != static_cast<std::uint8_t>(text[i])) return false;
  return true;
}

}  // namespace

int TBoardPieceImages::PictureOf(std::span<const platform::TCell, platform::kBlockCells> block) const {
  for (std::size_t kind = 0; kind < kKindPieces.size(); ++kind) {
    const std::uint8_t piece = kKindPieces[kind];
    if (ShowsText(block.first<platform::kBlockColumns>(), PieceText(piece, 0, kGlyphPictures)) &&
        ShowsText(block.last<platform::kBlockColumns>(), PieceText(piece, 1, kGlyphPictures)))
      return static_cast<int>(kind);
  }
  // This value must not reach Draw: cast to an unsigned index it becomes huge, and at() throws.
  return -1;
}

platform::TIndexedImage TBoardPieceImages::Draw(int picture, int width, int height) const {
  const TSmoothPiece piece = DrawSmoothPiece(kFigures.at(static_cast<std::size_t>(picture)), width, height);
  platform::TIndexedImage image{width, height, {}, {}};
  image.pixels.reserve(piece.pixels.size());
  for (const TSmoothPixel& pixel : piece.pixels) image.pixels.push_back(PaletteIndexOf(pixel));
  return image;
}

const TBoardPieceImages& BoardPieceImages() {
  // Built on the first call; the language makes that initialisation happen once even when threads
  // race to it.
  static const TBoardPieceImages images;
  return images;
}
