// Which image blocks a screen must draw after its cells changed. Pure: the backend encodes and
// sends the images.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/block_pictures.h"

namespace platform {

struct TBlockImage {
  int x = 0, y = 0;  // the block's top left cell
  int picture = 0;
  std::uint8_t attr = 0;
  friend bool operator==(const TBlockImage&, const TBlockImage&) = default;
};

struct TOverlayChange {
  std::vector<TBlockImage> drawn;
  // Blocks drawn before that are gone or show another picture or colour now: where images lie
  // over the text, they are taken away (where text replaces images, they need nothing).
  std::vector<TBlockImage> removed;
};

class TPictureOverlay {
 public:
  // The blocks to draw now that the grid shows `cells` (columns wide) after `before` (the same
  // size, or empty after Forget): every block whose cells stand for a picture, all of one
  // attribute, unless it was drawn before and nothing changed on its rows since: curses may send
  // unchanged cells of a row too where that is shorter than moving the cursor. A block on the
  // grid's last row is never drawn (an image there would scroll the screen).
  TOverlayChange Update(const TBlockPictures& pictures, const std::vector<TCell>& before,
                        const std::vector<TCell>& cells, int columns);
  // The screen was cleared: every block is drawn again at the next Update.
  void Forget() { shown_.clear(); }

 private:
  std::map<std::size_t, TBlockImage> shown_;  // by the index of the top left cell
};

}  // namespace platform
