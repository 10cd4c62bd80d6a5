/*
 * Compares the complete byte stream EncodeSixel returns for tiny images, built from a palette and
 * one palette index per pixel.
 */
#include "platform/sixel_image.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct TCase {
  const char* name;
  TIndexedImage image;
  std::string expected;
};

const std::string kHead = "\x1bP0;1q\"1;1;";
const std::string kEnd = "\x1b\\";

// A data character is 63 plus a mask of six rows, top row lowest: one row gives '@', two 'B', all
// six '~' and none '?'. '$' returns to the start of the band for the next colour, '-' moves to the
// next band.
const TCase kCases[] = {
    {"two colours side by side, each in its own pass",
     {2, 1, {0xFF0000, 0x0000FF}, {0, 1}},
     kHead + "2;1#0;2;100;0;0#1;2;0;0;100#0@$#1?@" + kEnd},
    {"a seventh row starts the next band",
     {1, 7, {0xFFFFFF}, {0, 0, 0, 0, 0, 0, 0}},
     kHead + "1;7#0;2;100;100;100#0~-#0@" + kEnd},
    {"runs of more than three are counted", {5, 1, {0x000000}, {0, 0, 0, 0, 0}}, kHead + "5;1#0;2;0;0;0#0!5@" + kEnd},
    {"runs of three are written out", {3, 2, {0x000000}, {0, 0, 0, 0, 0, 0}}, kHead + "3;2#0;2;0;0;0#0BBB" + kEnd},
    {"a colour missing from a band is left out of it, its trailing blanks too",
     {3, 7, {0x808080, 0x00FF00}, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
     kHead + "3;7#0;2;50;50;50#1;2;0;100;0#0?~~$#1~-#0@@@" + kEnd},
};

TEST(SixelImage, EncodesBandsColoursAndRuns) {
  for (const TCase& c : kCases) EXPECT_EQ(EncodeSixel(c.image), c.expected) << c.name;
}

}  // namespace
}  // namespace platform
