// The readable piece pictures: each picture under its kind with its size, and a fault named with
// its line.
#include "art/piece_art.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Comment lines and blank lines are skipped, and pictures of one kind are kept in the order of the
// text. Rows are indexed from the top and then from the left, so rows[1][1] is the '+' in the
// middle of "#+#".
TEST(PieceArt, ReadsEachPictureUnderItsKind) {
  const auto pictures = ParsePictures("// a comment\n\npicture pawn 3x2\n.#.\n#+#\npicture pawn 2x1\n##\n");
  ASSERT_EQ(pictures.at("pawn").size(), 2u);
  const TPicture& first = pictures.at("pawn")[0];
  EXPECT_EQ(first.width, 3);
  EXPECT_EQ(first.height, 2);
  EXPECT_EQ(first.rows[1][1], TArt::Line);
  EXPECT_EQ(first.rows[0][0], TArt::Empty);
  EXPECT_EQ(pictures.at("pawn")[1].rows[0][1], TArt::Body);
}

TEST(PieceArt, NamesTheLineOfAFault) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"picture pawn\n", "line 1: expected a size such as 11x13, not "},
      {"picture pawn 3x\n", "line 1: expected a size such as 11x13, not 3x"},
      {"picture pawn 2x1\n#?\n", "line 2: unknown character '?'"},
      {"picture pawn 2x2\n##\n", "line 2: picture pawn is short"},
      {"picture pawn 2x1\n###\n", "line 2: expected a picture row of 2 characters"},
      {"##\n", "line 1: expected a picture heading"},
      {"picture rook 1x1\n#\npicture rook 1x1\n#\n", "line 3: rook of that size twice"},
  };
  for (const auto& c : cases) {
    try {
      ParsePictures(c.text);
      // Reached only when nothing was thrown, so a fault that goes unnoticed fails the test too.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.text;
    }
  }
}

}  // namespace
