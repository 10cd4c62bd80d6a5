/*
 * Parses a text drawing of glyphs into font bitmaps, line by line. A "picture" line opens a
 * picture, its "cells" lines say which character code sits in which cell, and the rows of '#' and
 * '.' after them set the pixels of those codes. Read dispatches the lines; pictureOpen_ and
 * pixelRows_ hold how far the current picture has come, and FinishPicture checks and closes it.
 * The first error ends the reading with its source name and line in error_, and what was taken
 * before it is not rolled back.
 */
#include "glyphs/glyph_art.h"

#include <charconv>

namespace {

constexpr std::string_view kPictureWord = "picture";
constexpr std::string_view kCellsWord = "cells";
constexpr std::string_view kBlankCell = "--";

// Dropping '\r' as well lets files with CRLF line ends read the same, and keeps it out of the
// width of a pixel row.
std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The line's first word when it is `word`, and the rest of the line after it.
std::optional<std::string_view> AfterWord(std::string_view line, std::string_view word) {
  if (!line.starts_with(word)) return std::nullopt;
  // The word must end here, so "pictures" is no "picture" line. The word alone gives an empty
  // text, not nullopt, which lets Read report a missing name.
  const std::string_view rest = line.substr(word.size());
  if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') return std::nullopt;
  return TrimLeft(rest);
}

// The words are views into `text` and live no longer than the characters behind it.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = TrimLeft(text)).empty()) {
    const std::size_t end = text.find_first_of(" \t");
    words.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
  }
  return words;
}

std::optional<std::uint8_t> HexCode(std::string_view word) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
  // from_chars stops quietly at the first character that is no digit, so "4G" is caught by `end`
  // and "4" by the size. Two digits also keep the value within a byte.
  if (word.size() != 2 || error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::string HexText(std::uint8_t code) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[code >> 4], kDigits[code & 0x0F]};
}

}  // namespace

bool TGlyphArtReader::Read(std::string_view text, std::string_view sourceName) {
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimRight(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    // Lines are not trimmed on the left: an indented comment or pixel row ends up as an error
    // below.
    if (line.empty() || line.starts_with("//")) continue;
    if (const auto name = AfterWord(line, kPictureWord)) {
      // Nothing marks the end of a picture, so the next one closes it, and the call after the loop
      // closes the last. An error about missing rows therefore names the line where the picture
      // was closed.
      if (!FinishPicture(sourceName, lineNumber)) return false;
      if (name->empty()) return Fail(sourceName, lineNumber, "a picture needs a name");
      pictures_.push_back({std::string(*name), {}});
      pictureOpen_ = true;
    } else if (const auto codes = AfterWord(line, kCellsWord)) {
      if (!TakeCells(*codes, sourceName, lineNumber)) return false;
    } else if (line.front() == '#' || line.front() == '.') {
      if (!TakePixelRow(line, sourceName, lineNumber)) return false;
    } else {
      return Fail(sourceName, lineNumber, "expected \"picture\", \"cells\" or a row of '#' and '.'");
    }
  }
  return FinishPicture(sourceName, lineNumber);
}

bool TGlyphArtReader::Fail(std::string_view sourceName, int line, const std::string& what) {
  error_ = std::string(sourceName) + ":" + std::to_string(line) + ": " + what;
  return false;
}

bool TGlyphArtReader::FinishPicture(std::string_view sourceName, int line) {
  if (!pictureOpen_) return true;
  const TGlyphPicture& picture = pictures_.back();
  // One cells line describes a row of glyphs side by side, so it needs kGlyphHeight pixel rows.
  const int expected = static_cast<int>(picture.cells.size()) * kGlyphHeight;
  if (picture.cells.empty()) return Fail(sourceName, line, "picture " + picture.name + " has no cells line");
  if (pixelRows_ != expected) {
    return Fail(sourceName, line,
                "picture " + picture.name + " has " + std::to_string(pixelRows_) + " pixel rows, not " +
                    std::to_string(expected));
  }
  pictureOpen_ = false;
  // TakeCells refuses cells lines once rows are counted, so the next picture must start from 0.
  pixelRows_ = 0;
  return true;
}

bool TGlyphArtReader::TakeCells(std::string_view rest, std::string_view sourceName, int line) {
  if (!pictureOpen_) return Fail(sourceName, line, "a cells line outside a picture");
  TGlyphPicture& picture = pictures_.back();
  // The cells lines fix how pixel rows map to codes, so they must be complete before the first
  // row.
  if (pixelRows_ > 0) return Fail(sourceName, line, "a cells line after the pixel rows of picture " + picture.name);
  std::vector<std::optional<std::uint8_t>> row;
  for (const std::string_view word : Words(rest)) {
    if (word == kBlankCell) {
      row.emplace_back();
      continue;
    }
    const auto code = HexCode(word);
    if (!code) return Fail(sourceName, line, "\"" + std::string(word) + "\" is no two-digit hexadecimal code nor --");
    // drawn_ is not cleared between pictures, so a code may appear once among them all, not once
    // in each.
    if (drawn_[*code]) return Fail(sourceName, line, "code " + HexText(*code) + " is drawn twice");
    drawn_[*code] = true;
    row.push_back(code);
  }
  if (row.empty()) return Fail(sourceName, line, "a cells line needs at least one cell");
  // TakePixelRow takes the width from the first cells line and indexes the others by it.
  if (!picture.cells.empty() && row.size() != picture.cells.front().size()) {
    return Fail(sourceName, line, "every cells line of a picture needs the same number of cells");
  }
  picture.cells.push_back(std::move(row));
  return true;
}

bool TGlyphArtReader::TakePixelRow(std::string_view row, std::string_view sourceName, int line) {
  if (!pictureOpen_ || pictures_.back().cells.empty()) {
    return Fail(sourceName, line, "pixel rows need a picture and its cells lines first");
  }
  const TGlyphPicture& picture = pictures_.back();
  const std::size_t width = picture.cells.front().size() * kGlyphWidth;
  if (row.size() != width) {
    return Fail(sourceName, line,
                "a pixel row of picture " + picture.name + " has " + std::to_string(row.size()) + " pixels, not " +
                    std::to_string(width));
  }
  // Keeps the index into picture.cells below within its cells lines.
  if (pixelRows_ >= static_cast<int>(picture.cells.size()) * kGlyphHeight) {
    return Fail(sourceName, line, "picture " + picture.name + " has more pixel rows than its cells hold");
  }
  // The quotient picks the cells line and the remainder the row within the glyph: with a height of
  // 16, pixel row 20 is row 4 of the second cells line.
  const auto& cells = picture.cells[static_cast<std::size_t>(pixelRows_ / kGlyphHeight)];
  const auto y = static_cast<std::size_t>(pixelRows_ % kGlyphHeight);
  for (std::size_t x = 0; x < row.size(); ++x) {
    if (row[x] != '#' && row[x] != '.') return Fail(sourceName, line, "pixels are '#' or '.'");
    if (row[x] == '.') continue;
    const auto& code = cells[x / kGlyphWidth];
    // Dots may fill a blank cell, but a set pixel there has no code to go to.
    if (!code) return Fail(sourceName, line, "a pixel is set in a blank cell of picture " + picture.name);
    // The leftmost pixel is the highest bit. With a width of 8, x = 10 lies in the second cell at
    // column 2 and sets 0x20.
    font_[*code][y] = static_cast<std::uint8_t>(font_[*code][y] | (0x80u >> (x % kGlyphWidth)));
  }
  ++pixelRows_;
  return true;
}
