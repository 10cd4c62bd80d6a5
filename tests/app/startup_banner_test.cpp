/*
 * Checks where the startup banner stands, how it looks and how it gives way to other windows, by
 * reading characters and colour attributes from an 80 by 25 headless screen. Pump must run after
 * each change, since the rows show only what has been drawn. The second test puts a window over
 * the banner and removes it again, to see focus, help context and status line return.
 */
#include "app/startup_banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_commands.h"
#include "app/chess_app.h"
#include "app/help_contexts.h"
#include "framework/desktop.h"
#include "framework/window.h"
#include "platform/headless_terminal.h"
#include "support/pump_events.h"

namespace {

class StartupBannerScreen : public testing::Test {
 protected:
  void Pump() { test_support::PumpEvents(app, terminal, 1); }
  // Columns 17 to 61 of a screen row: where the banner stands on an 80-column screen.
  std::string BannerRow(int y) { return terminal.RowText(y).substr(17, 45); }
  std::string BannerAttrs(int y) { return terminal.RowAttributes(y).substr(17, 45); }
  // Searches the desktop by type, and gives null when no banner is there.
  TStartupBanner* Banner() const {
    return dynamic_cast<TStartupBanner*>(
        TProgram::deskTop->FirstThat([](TView* v) { return dynamic_cast<TStartupBanner*>(v) != nullptr; }));
  }

  platform::THeadlessTerminal terminal{80, 25};
  TChessApp app{terminal};
};

std::string Attrs(std::uint8_t attr, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(attr));
}

TEST_F(StartupBannerScreen, StandsCentredBelowTheMenuBarWithThreeCentredLinesInItsColours) {
  Pump();
  TStartupBanner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  // The banner is 45 columns wide and 7 rows high in desktop coordinates. The menu bar takes
  // screen row 0, so desktop row 1 is screen row 2 and the bottom frame falls on row 8.
  EXPECT_EQ(banner->GetBounds(), TRect(17, 1, 62, 8));
  EXPECT_EQ(banner->flags, 0);
  EXPECT_EQ(banner->helpCtx, hcDesktop);
  // Frame without title or icons in entry 81 (5F); the lines in entry 82 (57).
  EXPECT_EQ(BannerRow(2), "\xC9" + std::string(43, '\xCD') + "\xBB");
  EXPECT_EQ(BannerAttrs(2), Attrs(0x5F, 45));
  struct TLine {
    int column;  // inside the banner, frame included
    std::string text;
  };
  // Each column follows from centring in the 43 columns inside the frame: the first text has 20
  // characters, (43 - 20) / 2 gives 11, and the frame adds 1 to make 12.
  const TLine lines[] = {
      {12, "Velmarch Version 5.0"},
      {3, "Record, annotate and print chess games"},
      {4, "F4 New game   F3 Open game   F10 Menu"},
  };
  for (int i = 0; i < 3; ++i) {
    const TLine& line = lines[i];
    const int after = 44 - line.column - static_cast<int>(line.text.size());
    EXPECT_EQ(BannerRow(4 + i), "\xBA" + std::string(static_cast<std::size_t>(line.column - 1), ' ') + line.text +
                                    std::string(static_cast<std::size_t>(after), ' ') + "\xBA")
        << i;
    // The left frame is counted in line.column and the right one in after + 1. For the first line
    // that is 12 + 20 + 13, the full 45 columns.
    EXPECT_EQ(BannerAttrs(4 + i),
              Attrs(0x5F, line.column) + Attrs(0x57, static_cast<int>(line.text.size())) + Attrs(0x5F, after + 1))
        << i;
  }
  EXPECT_EQ(BannerRow(8), "\xC8" + std::string(43, '\xCD') + "\xBC");
}

TEST_F(StartupBannerScreen, TheDesktopKeysReturnWhenTheLastOtherWindowGoes) {
  TWindow* window = TProgram::deskTop->Insert(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "Other", 1));
  Pump();
  EXPECT_NE(app.CurrentHelpCtx(), hcDesktop);
  // The window covers screen columns 0 to 29. Position 30 within the banner is screen column 47,
  // so these 15 columns lie clear of it and show the banner's own frame.
  EXPECT_EQ(BannerAttrs(2).substr(30), Attrs(0x5F, 15));  // the passive frame keeps its colour
  TProgram::deskTop->Delete(window);
  Pump();
  EXPECT_EQ(TProgram::deskTop->Current(), Banner());
  EXPECT_EQ(app.CurrentHelpCtx(), hcDesktop);
  EXPECT_EQ(terminal.RowText(24).substr(0, 48), "  Alt-X Quit  F1 Help  F3 Open  F4 New  F10 Menu");
}

}  // namespace
