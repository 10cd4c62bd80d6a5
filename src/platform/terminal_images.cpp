/*
 * Turns changes in the blocks of picture cells into the bytes that draw or delete their images.
 * Update gets the removed and the new blocks from overlay_, sends the deletions first and then
 * each image at its block's position. Encoded sixels and kitty ids are kept by picture and
 * attribute, so a repeated block costs no new encoding or transmission. Forget and Release reset
 * this state when the screen is cleared or given back.
 */
#include "platform/terminal_images.h"

#include "platform/kitty_image.h"

namespace platform {
namespace {

// `share` fifths of `to` mixed into `from`, channel by channel.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, int share) {
  // The 2 added before dividing rounds to the nearest value: 7 mixed with 0 at share 1 gives (28 +
  // 2) / 5 = 6, where plain division would give 5.
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>(from >> shift & 0xFF), b = static_cast<int>(to >> shift & 0xFF);
    mixed |= static_cast<std::uint32_t>((a * (5 - share) + b * share + 2) / 5) << shift;
  }
  return mixed;
}

// The colours of a block image: its attribute's background and foreground, lines inside the piece
// in black on a light piece and white on a dark one, the outline black; then the shades between.
std::vector<std::uint32_t> BlockPalette(std::uint8_t attr, TColorDepth depth, bool boardShades) {
  // Colour 8 counts as dark, though 7 and 9 to 15 are light. The blink bit is masked off the
  // background: 0x9F gives background 1 and foreground 15.
  const int foreground = attr & 0x0F;
  const bool light = foreground == 7 || foreground >= 9;
  std::vector<std::uint32_t> palette(kPicturePaletteSize);
  palette[kPictureSquare] = ShownShade(attr >> 4 & 0x07, depth, boardShades);
  palette[kPictureBody] = ShownShade(foreground, depth, boardShades);
  palette[kPictureLine] = light ? 0x000000 : 0xFFFFFF;
  palette[kPictureOutline] = 0x000000;
  // The blends read the four base colours, so those must be set first.
  for (int blend = 0; blend < 3; ++blend) {
    for (int step = 1; step <= kPictureBlendSteps; ++step) {
      palette[PictureBlendIndex(blend, step)] = Mix(palette[kPictureBlends[blend].from],
                                                    palette[kPictureBlends[blend].to], step);
    }
  }
  return palette;
}

}  // namespace

TTerminalImages::TTerminalImages(TImageProtocol protocol, int cellWidth, int cellHeight, TColorDepth depth,
                                 bool boardShades)
    : protocol_(protocol), cellWidth_(cellWidth), cellHeight_(cellHeight), depth_(depth), boardShades_(boardShades) {}

void TTerminalImages::SetCellPixels(int width, int height) {
  // Kitty images stay valid because they are placed by a size in cells; only the sixels have the
  // cell's pixel size built in.
  if (width == 0 || (width == cellWidth_ && height == cellHeight_)) return;
  cellWidth_ = width;
  cellHeight_ = height;
  sixels_.clear();
}

std::string TTerminalImages::Update(const std::vector<TCell>& before, const std::vector<TCell>& grid, int columns,
                                    int realColumns, int realRows) {
  if (!Drawing()) return {};
  const TOverlayChange change = overlay_.Update(*pictures_, before, grid, columns);
  const bool kitty = protocol_ == TImageProtocol::Kitty;
  // A kitty placement per block position, numbered from 1.
  const auto placement = [columns](const TBlockImage& block) {
    // With 80 columns, the block at x 5, y 2 gets 2 * 80 + 5 + 1 = 166. A deletion finds its
    // placement only if `columns` is the same as when it was placed.
    return static_cast<std::uint32_t>(block.y * columns + block.x + 1);
  };
  std::string bytes;
  // This must go out before the new placements, or it would delete them too.
  if (placementsShown_) bytes += kKittyDeletePlacements;
  placementsShown_ = false;
  if (kitty) {
    for (const TBlockImage& block : change.removed) bytes += KittyDelete(KittyImageOf(block, bytes), placement(block));
  }
  // Each image from its block's top left cell, the cursor saved and put back around it.
  for (const TBlockImage& block : change.drawn) {
    // A block touching the last row is skipped as well, since a sixel that reaches the bottom edge
    // can scroll the screen.
    if (block.x + kBlockColumns > realColumns || block.y + kBlockRows >= realRows) continue;
    // Called before the cursor is saved, because it may append the image's transmission, which has
    // to precede the placement that uses it.
    const std::uint32_t kittyImage = kitty ? KittyImageOf(block, bytes) : 0;
    // The literal is split because "\x1b7" would be read as one longer hex escape. Terminal rows
    // and columns count from 1.
    bytes +=
        "\x1b"
        "7\x1b[" +
        std::to_string(block.y + 1) + ';' + std::to_string(block.x + 1) + 'H';
    bytes += kitty ? KittyPlace(kittyImage, placement(block), kBlockColumns, kBlockRows) : SixelOf(block);
    bytes +=
        "\x1b"
        "8";
  }
  return bytes;
}

void TTerminalImages::Forget() {
  // The kitty ids are kept, so redrawing places the images without transmitting them again.
  overlay_.Forget();
  placementsShown_ = protocol_ == TImageProtocol::Kitty;
}

std::string TTerminalImages::Release() {
  Forget();
  if (protocol_ != TImageProtocol::Kitty) return {};  // sixel images go with the alternate screen
  // The ids go with the images, so a later Update transmits each one afresh.
  kittyIds_.clear();
  placementsShown_ = false;
  return kKittyDeleteAll;
}

TIndexedImage TTerminalImages::BlockImage(const TBlockImage& block) const {
  // Needs pictures_ to be set, which Update ensures through Drawing().
  TIndexedImage image = pictures_->Draw(block.picture, kBlockColumns * cellWidth_, kBlockRows * cellHeight_);
  image.palette = BlockPalette(block.attr, depth_, boardShades_);
  return image;
}

const std::string& TTerminalImages::SixelOf(const TBlockImage& block) {
  std::string& sixel = sixels_[{block.picture, block.attr}];
  // An empty string marks an entry just created by the lookup.
  if (sixel.empty()) sixel = EncodeSixel(BlockImage(block));
  return sixel;
}

std::uint32_t TTerminalImages::KittyImageOf(const TBlockImage& block, std::string& bytes) {
  const auto [entry, added] = kittyIds_.try_emplace({block.picture, block.attr}, 0);
  if (added) {
    // The size already counts the new entry, so ids run 1, 2, 3 and the initial 0 is never handed
    // out.
    entry->second = static_cast<std::uint32_t>(kittyIds_.size());
    bytes += KittyTransmit(BlockImage(block), entry->second);
  }
  return entry->second;
}

}  // namespace platform
