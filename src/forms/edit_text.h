// Edits of a field's value that never reach past its ends: positions beyond the text are padded
// with blanks first, ranges beyond it are cut.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Pads `s` with blanks to at least `length` characters.
inline void PadTo(std::string& s, int length) {
  if (length > static_cast<int>(s.size())) s.resize(static_cast<std::size_t>(length), ' ');
}

// Removes the characters [from, from + count) that exist.
inline void EraseRange(std::string& s, int from, int count) {
  const int size = static_cast<int>(s.size());
  if (count <= 0 || from < 0 || from >= size) return;
  s.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(std::min(count, size - from)));
}

// Inserts `text` before character `at` (padding first when the text is shorter) and cuts the
// result to `maxLength`.
inline void InsertAt(std::string& s, int at, std::string_view text, int maxLength) {
  PadTo(s, at);
  s.insert(static_cast<std::size_t>(std::max(at, 0)), text);
  if (static_cast<int>(s.size()) > maxLength) s.resize(static_cast<std::size_t>(std::max(maxLength, 0)));
}
