// Images in the kitty graphics protocol: sent once under an image id, then placed over cells
// under placement ids, so that a placement can be taken away again. The terminal is asked never
// to answer (q=2) and not to move the cursor (C=1).
#pragma once

#include <cstdint>
#include <string>

#include "platform/sixel_image.h"

namespace platform {

// Takes every image and its data away.
inline constexpr char kKittyDeleteAll[] = "\x1b_Ga=d,d=A,q=2\x1b\\";
// Takes every placement away, keeping the images.
inline constexpr char kKittyDeletePlacements[] = "\x1b_Ga=d,d=a,q=2\x1b\\";

// Stores the image under `imageId` as 24-bit RGB, its base64 in chunks of at most 4096 bytes.
std::string KittyTransmit(const TIndexedImage& image, std::uint32_t imageId);
// Shows the image from the cursor's cell over columns x rows cells, scaled to fit them.
std::string KittyPlace(std::uint32_t imageId, std::uint32_t placementId, int columns, int rows);
std::string KittyDelete(std::uint32_t imageId, std::uint32_t placementId);

}  // namespace platform
