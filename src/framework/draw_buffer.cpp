/*
 * Fills a line of cells with characters and attributes, cutting whatever falls outside it. The
 * writing methods get their limits from Room, and those that write characters go through PutText,
 * so a cell's old picture flag and blink attribute do not outlive its text. CStrLen and HotKey
 * read the same tilde markup that MoveCStr draws.
 */
#include "framework/draw_buffer.h"

#include <algorithm>

#include "util/text.h"

namespace {

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

void PutText(TCell& cell, char c) {
  cell.ch = Byte(c);
  cell.picture = false;
  cell.blinkAttr = 0;
}

// The number of cells from `indent` that fit, at most `count`.
int Room(int indent, int count) {
  // An indent outside the line leaves no room at all, even if later cells would fall inside. With
  // 512 cells, indent 500 and count 20 give 12.
  if (indent < 0 || indent >= kMaxViewWidth) return 0;
  return std::clamp(count, 0, kMaxViewWidth - indent);
}

}  // namespace

void TDrawBuffer::MoveChar(int indent, char c, std::uint8_t attr, int count) {
  for (int i = 0, n = Room(indent, count); i < n; ++i) {
    TCell& cell = (*this)[indent + i];
    if (c != 0) PutText(cell, c);
    if (attr != 0) cell.attr = attr;
  }
}

void TDrawBuffer::MoveStr(int indent, std::string_view text, std::uint8_t attr, int maxWidth) {
  const int n = Room(indent, std::min(static_cast<int>(text.size()), maxWidth));
  for (int i = 0; i < n; ++i) {
    TCell& cell = (*this)[indent + i];
    PutText(cell, text[static_cast<std::size_t>(i)]);
    if (attr != 0) cell.attr = attr;
  }
}

void TDrawBuffer::MovePicture(int indent, std::string_view codes, std::uint8_t attr, std::uint8_t blinkAttr) {
  // MoveStr resets the picture flag and blink attribute through PutText, so both must be set after
  // it.
  MoveStr(indent, codes, attr);
  for (int i = 0, n = Room(indent, static_cast<int>(codes.size())); i < n; ++i) {
    (*this)[indent + i].picture = true;
    (*this)[indent + i].blinkAttr = blinkAttr;
  }
}

int TDrawBuffer::MoveCStr(int indent, std::string_view text, std::uint16_t attrs) {
  bool high = false;
  int column = indent;
  for (char c : text) {
    if (c == '~') {
      high = !high;
      continue;
    }
    // Each column is tested alone and counted even when it is cut. "~S~ave" at indent -1 loses the
    // S, writes "ave" from column 0 and still returns 4.
    if (Room(column, 1) == 1) {
      TCell& cell = (*this)[column];
      PutText(cell, c);
      cell.attr = static_cast<std::uint8_t>(high ? attrs >> 8 : attrs & 0xFF);
    }
    ++column;
  }
  return column - indent;
}

void TDrawBuffer::MoveBuf(int indent, const TCell* cells, int count) {
  // The clamp keeps the index within the array even when Room gives 0 and nothing is copied.
  std::copy_n(cells, Room(indent, count), &(*this)[std::clamp(indent, 0, kMaxViewWidth - 1)]);
}

void TDrawBuffer::MoveBuf(int indent, std::string_view chars, std::uint8_t attr, int count) {
  for (int i = 0, n = Room(indent, count); i < n; ++i) {
    TCell& cell = (*this)[indent + i];
    PutText(cell, static_cast<std::size_t>(i) < chars.size() ? chars[static_cast<std::size_t>(i)] : ' ');
    if (attr != 0) cell.attr = attr;
  }
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (Room(indent, 1) == 1) (*this)[indent].attr = attr;
}

void TDrawBuffer::PutChar(int indent, char c) {
  if (Room(indent, 1) == 1) PutText((*this)[indent], c);
}

int CStrLen(std::string_view text) {
  return static_cast<int>(text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), '~')));
}

char HotKey(std::string_view text) {
  const auto tilde = text.find('~');
  // No tilde, or one that ends the text, gives no hot key; "E~x~it" gives 'X'.
  if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
  return UpCaseChar(text[tilde + 1]);
}
