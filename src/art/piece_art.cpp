/*
 * Parses text art into pictures grouped by kind. ParsePictures goes line by line: a heading checks
 * the picture before it and starts the next, and the lines after it fill the rows. A fault throws
 * through Fail with its line number, so the caller gets either the whole map or none.
 */
#include "art/piece_art.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(int lineNumber, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

TArt ArtOf(char c, int lineNumber) {
  switch (c) {
    case '.': return TArt::Empty;
    case '#': return TArt::Body;
    case '+': return TArt::Line;
    default: Fail(lineNumber, "unknown character '" + std::string(1, c) + "'");
  }
}

// "pawn 11x13": the name and the picture's size.
TPicture StartPicture(const std::string& heading, std::string& name, int lineNumber) {
  std::istringstream in(heading);
  std::string size;
  in >> name >> size;
  TPicture picture;
  char by = 0;
  std::istringstream dimensions(size);
  // The size must be used up to its end: 11x13 passes, 11x13a does not. Each side may be 1 to 255.
  if (!(dimensions >> picture.width >> by >> picture.height) || by != 'x' || !dimensions.eof() || picture.width < 1 ||
      picture.width > 255 || picture.height < 1 || picture.height > 255) {
    Fail(lineNumber, "expected a size such as 11x13, not " + size);
  }
  return picture;
}

}  // namespace

std::map<std::string, std::vector<TPicture>> ParsePictures(const std::string& text) {
  std::map<std::string, std::vector<TPicture>> pictures;
  std::istringstream in(text);
  std::string line;
  std::string name;
  TPicture* picture = nullptr;
  int lineNumber = 0;
  const auto checkComplete = [&] {
    if (picture != nullptr && static_cast<int>(picture->rows.size()) != picture->height)
      Fail(lineNumber, "picture " + name + " is short");
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line.starts_with("//")) continue;
    if (line.starts_with("picture ")) {
      // Checked before StartPicture overwrites `name`, so that the message names the unfinished
      // picture.
      checkComplete();
      TPicture started = StartPicture(line.substr(8), name, lineNumber);
      auto& kind = pictures[name];
      if (std::any_of(kind.begin(), kind.end(),
                      [&](const TPicture& p) { return p.width == started.width && p.height == started.height; })) {
        Fail(lineNumber, name + " of that size twice");
      }
      // Growing the vector may move the kind's earlier pictures, so the pointer is set anew to the
      // one just added.
      picture = &kind.emplace_back(std::move(started));
      continue;
    }
    // A full picture takes no more rows: a 14th row under an 11x13 heading fails here.
    if (picture == nullptr || static_cast<int>(picture->rows.size()) >= picture->height ||
        static_cast<int>(line.size()) != picture->width) {
      Fail(lineNumber, picture == nullptr
                           ? std::string("expected a picture heading")
                           : "expected a picture row of " + std::to_string(picture->width) + " characters");
    }
    auto& row = picture->rows.emplace_back();
    for (const char c : line) row.push_back(ArtOf(c, lineNumber));
  }
  // No heading follows the last picture, so it is checked here.
  checkComplete();
  return pictures;
}
