// The readable source of a glyph file: pictures drawn as text, each covering a block of
// character cells whose codes it names.
//
//   picture knight                one picture: a name for messages and previews,
//   cells 08 09 0A 0B 0C          one line per row of cells, giving each cell's code in
//   cells 0D 0E 80 81 82          hexadecimal, or "--" for a cell the picture leaves blank,
//   ...............##.......      then 16 pixel rows per row of cells, 8 pixels per cell:
//   ...                           '#' a set pixel, '.' a clear one.
//
// Lines starting with "//" and blank lines are comments. A code is drawn at most once; codes
// that no picture draws stay blank.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/glyph_font.h"

// The codes of one picture's cells, row by row (nothing for a blank cell).
struct TGlyphPicture {
  std::string name;
  std::vector<std::vector<std::optional<std::uint8_t>>> cells;
};

class TGlyphArtReader {
 public:
  // Adds the pictures of one source text to the font. False at the first fault, with Error()
  // naming the source and line.
  bool Read(std::string_view text, std::string_view sourceName);

  const TGlyphFont& Font() const { return font_; }
  const std::vector<TGlyphPicture>& Pictures() const { return pictures_; }
  const std::string& Error() const { return error_; }

 private:
  bool Fail(std::string_view sourceName, int line, const std::string& what);
  bool FinishPicture(std::string_view sourceName, int line);
  bool TakeCells(std::string_view rest, std::string_view sourceName, int line);
  bool TakePixelRow(std::string_view row, std::string_view sourceName, int line);

  TGlyphFont font_;
  std::bitset<kGlyphCount> drawn_;
  std::vector<TGlyphPicture> pictures_;
  bool pictureOpen_ = false;  // the last picture may still take cells lines and pixel rows
  int pixelRows_ = 0;         // pixel rows of the last picture read so far
  std::string error_;
};
