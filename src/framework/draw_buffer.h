// One line of cells that a view fills before writing it to the screen, and the helpers for texts
// with highlighted letters ("~S~ave": the letter between the tildes shows in a second colour and
// is the text's hot key). Writing a character makes its cell text again, never a picture.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/terminal.h"

using TCell = platform::TCell;

// The widest line a view can draw; wider views are cut there.
inline constexpr int kMaxViewWidth = 512;

class TDrawBuffer {
 public:
  TDrawBuffer() = default;

  // Writes `count` copies of `c` from column `indent`. A character of 0 keeps the characters that
  // are there and an attribute of 0 keeps the attributes, so either can be changed alone.
  void MoveChar(int indent, char c, std::uint8_t attr, int count);
  // Writes the text from `indent`, at most `maxWidth` characters; attribute 0 keeps the attributes.
  void MoveStr(int indent, std::string_view text, std::uint8_t attr, int maxWidth = kMaxViewWidth);
  // The same for the codes of a picture: its cells may show the loaded glyph pictures. When attr
  // has the blink bit, the cells blink between attr and blinkAttr (see TCell).
  void MovePicture(int indent, std::string_view codes, std::uint8_t attr, std::uint8_t blinkAttr = 0);
  // Writes the text from `indent` with its tildes removed: characters outside tildes take the low
  // byte of `attrs`, characters between a pair of tildes the high byte. Returns the columns used.
  int MoveCStr(int indent, std::string_view text, std::uint16_t attrs);
  // Copies `count` cells.
  void MoveBuf(int indent, const TCell* cells, int count);
  // Writes `count` characters of `chars` (blanks past its end) in one attribute (0: keep).
  void MoveBuf(int indent, std::string_view chars, std::uint8_t attr, int count);
  void PutAttribute(int indent, std::uint8_t attr);
  void PutChar(int indent, char c);

  TCell& operator[](int index) { return cells_[static_cast<std::size_t>(index)]; }
  const TCell& operator[](int index) const { return cells_[static_cast<std::size_t>(index)]; }
  const TCell* Data() const { return cells_.data(); }

 private:
  std::array<TCell, kMaxViewWidth> cells_{};
};

// The length of a text as shown, without its tildes.
int CStrLen(std::string_view text);
// The hot key letter of a text: the first character after a tilde, upper-cased (0 when none).
char HotKey(std::string_view text);
