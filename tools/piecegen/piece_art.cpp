/*
 * Reads the text line by line into 32 x 32 pictures: a "picture NAME" line opens one, and the next
 * 32 rows fill it from the top, with ArtOf checking and converting each character. A fault throws,
 * so a caller gets the whole set of pictures or none.
 */
#include "piece_art.h"

#include <sstream>
#include <stdexcept>

namespace {

TArt ArtOf(char c, int lineNumber) {
  switch (c) {
    case '.':
      return TArt::Empty;
    case '#':
      return TArt::Body;
    case '+':
      return TArt::Line;
    default:
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": unknown character '" + std::string(1, c) +
                               "'");
  }
}

}  // namespace

std::map<std::string, TPicture> ParsePictures(const std::string& text) {
  std::map<std::string, TPicture> pictures;
  std::istringstream in(text);
  std::string line;
  std::string name;
  // A full count means that no picture is open, so a row before the first header is refused, while
  // the first header itself passes the check for a short picture.
  int row = kArtSize;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line.starts_with("//")) continue;
    if (line.starts_with("picture ")) {
      if (row != kArtSize)
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": picture " + name + " is short");
      name = line.substr(8);
      if (pictures.contains(name))
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + name + " twice");
      pictures[name] = {};
      row = 0;
      continue;
    }
    if (row >= kArtSize || line.size() != kArtSize) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": expected a picture row of 32 characters");
    }
    for (int x = 0; x < kArtSize; ++x) pictures[name][row][x] = ArtOf(line[x], lineNumber);
    ++row;
  }
  if (row != kArtSize) throw std::runtime_error("picture " + name + " is short");
  return pictures;
}
