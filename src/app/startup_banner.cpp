#include "app/startup_banner.h"

#include <memory>

#include "app/app_commands.h"
#include "framework/static_text.h"

namespace {

constexpr std::uint8_t kBannerPalette[] = {81, 81, 10, 11, 12, 82, 14, 15};

TRect BannerBounds(int deskTopWidth) {
  const int left = (deskTopWidth - TStartupBanner::kWidth) / 2;
  return TRect(left, 1, left + TStartupBanner::kWidth, 1 + TStartupBanner::kHeight);
}

}  // namespace

TStartupBanner::TStartupBanner(int deskTopWidth) : TWindow(BannerBounds(deskTopWidth), "", wnNoNumber) {
  flags = 0;
  helpCtx = hcDesktop;
  growMode = gfGrowRel;
  const std::string text =
      "\x03" "Velmarch Version 5.0\r"
      "\x03" "Chess games recorded, annotated and printed\r"
      "\x03" "F4 New game   F3 Open game   F10 Menu";
  Insert(std::make_unique<TStaticText>(TRect(1, 2, kWidth - 1, 5), text));
}

TPalette TStartupBanner::GetPalette() const { return kBannerPalette; }
