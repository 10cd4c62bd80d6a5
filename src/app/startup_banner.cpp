/*
 * Builds the banner as a form window without title or number and writes the fixed lines into it,
 * one per row.
 */
#include "app/startup_banner.h"

#include "app/app_commands.h"
#include "app/help_contexts.h"

namespace {

constexpr int kTop = 1;
constexpr const char* kLines[] = {
    "Velmarch Version 5.0",
    "Record, annotate and print chess games",
    "F4 New game   F3 Open game   F10 Menu",
};
constexpr int kFirstLineRow = 2;

// A desktop of 80 columns gives (80 - 45) / 2 = 17; the odd column is left on the right.
int BannerLeft(int deskTopWidth) { return (deskTopWidth - TStartupBanner::kWidth) / 2; }

}  // namespace

TStartupBanner::TStartupBanner(int deskTopWidth)
    : TFormWindow(BannerLeft(deskTopWidth), kTop, BannerLeft(deskTopWidth) + kWidth, kTop + kHeight, "", wnNoNumber) {
  flags = 0;
  helpCtx = hcDesktop;
  SetPaletteEntry(1, 81);
  SetPaletteEntry(2, 81);
  SetPaletteEntry(6, 82);
  int row = kFirstLineRow;
  for (const char* line : kLines) AddStaticText(-1, row++, line);
}
