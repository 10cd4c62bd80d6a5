/*
 * Compares the kitty graphics commands for sending, placing and deleting an image with their exact
 * bytes.
 */
#include "platform/kitty_image.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(KittyImage, SendsRgbInBase64UnderTheImageId) {
  // Pixels are indexes into the palette: index 0 is red, the bytes FF 00 00, hence "/wAA".
  EXPECT_EQ(KittyTransmit({1, 1, {0xFF0000}, {0}}, 3), "\x1b_Ga=t,f=24,s=1,v=1,i=3,q=2,m=0;/wAA\x1b\\");
  EXPECT_EQ(KittyTransmit({2, 1, {0xFF0000, 0x0000FF}, {0, 1}}, 12),
            "\x1b_Ga=t,f=24,s=2,v=1,i=12,q=2,m=0;/wAAAAD/\x1b\\");
}

TEST(KittyImage, SplitsTheDataIntoChunksOf4096) {
  // A pixel makes four characters, so 1366 give 5464: a full chunk of 4096 marked m=1, then 1368
  // under m=0.
  const std::string sent = KittyTransmit({1366, 1, {0x000000}, std::vector<std::uint8_t>(1366, 0)}, 1);
  const std::string first = "\x1b_Ga=t,f=24,s=1366,v=1,i=1,q=2,m=1;" + std::string(4096, 'A') + "\x1b\\";
  EXPECT_EQ(sent, first + "\x1b_Gm=0;" + std::string(1366 * 4 - 4096, 'A') + "\x1b\\");
}

TEST(KittyImage, PlacesAndTakesAwayByPlacementId) {
  EXPECT_EQ(KittyPlace(4, 57, 5, 2), "\x1b_Ga=p,i=4,p=57,c=5,r=2,C=1,q=2\x1b\\");
  EXPECT_EQ(KittyDelete(4, 57), "\x1b_Ga=d,d=i,i=4,p=57,q=2\x1b\\");
}

}  // namespace
}  // namespace platform
