// The images that a terminal which draws them lays over the board's squares: what to send after
// each update, in sixel or kitty graphics, and what takes them away again. Only bytes: the
// backend writes them after curses has sent the update's text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/curses_style.h"
#include "platform/picture_overlay.h"
#include "platform/picture_setting.h"

namespace platform {

class TTerminalImages {
 public:
  TTerminalImages() = default;
  // Images in `protocol` for cells of cellWidth x cellHeight pixels, in the colours the terminal
  // shows at `depth` (on the board: with its own shades where boardShades).
  TTerminalImages(TImageProtocol protocol, int cellWidth, int cellHeight, TColorDepth depth, bool boardShades);

  TImageProtocol Protocol() const { return protocol_; }
  // Where the images come from (nullptr: none are drawn).
  void SetPictures(const TBlockPictures* pictures) { pictures_ = pictures; }
  bool Drawing() const { return protocol_ != TImageProtocol::None && pictures_ != nullptr; }
  // The cells have a new size in pixels (the window was resized): sixel images are drawn anew.
  void SetCellPixels(int width, int height);

  // The bytes that bring the images in step with `grid` (columns wide, on a terminal of
  // realColumns x realRows) after `before`, the grid as last shown.
  std::string Update(const std::vector<TCell>& before, const std::vector<TCell>& grid, int columns, int realColumns,
                     int realRows);
  // The screen was cleared: every block is drawn again at the next Update.
  void Forget();
  // The bytes that take every image away, for when the program gives the screen back.
  std::string Release();

 private:
  TIndexedImage BlockImage(const TBlockImage& block) const;
  const std::string& SixelOf(const TBlockImage& block);
  // The kitty image id of the block's picture and colours; appends its transmission when new.
  std::uint32_t KittyImageOf(const TBlockImage& block, std::string& bytes);

  TImageProtocol protocol_ = TImageProtocol::None;
  int cellWidth_ = 0, cellHeight_ = 0;
  TColorDepth depth_ = TColorDepth::None;
  bool boardShades_ = false;
  const TBlockPictures* pictures_ = nullptr;
  TPictureOverlay overlay_;
  bool placementsShown_ = false;                                // kitty placements that a cleared screen leaves behind
  std::map<std::pair<int, std::uint8_t>, std::string> sixels_;  // by picture and attribute
  std::map<std::pair<int, std::uint8_t>, std::uint32_t> kittyIds_;
};

}  // namespace platform
