// Drawing: the draw buffer, palettes through the owner chain, frames, clipping by views in
// front, shadows, and what moving and hiding uncover.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core_screen.h"
#include "framework/dialog.h"
#include "framework/draw_buffer.h"
#include "framework/window.h"

namespace {

using core_test::AppAttr;
using core_test::CoreScreen;
using core_test::Repeat;

// MoveCStr takes two attributes in one word: the low byte 0x70 colours ordinary letters and the
// high byte 0x74 those between tildes. The tildes take no cell, so "E~x~it" written at column 1
// fills columns 1 to 4 and returns 4, while columns 0 and 5 keep the dot and 0x07 from MoveChar.
TEST(DrawBuffer, MoveCStrShowsTheTildeLettersInTheSecondColour) {
  TDrawBuffer b;
  b.MoveChar(0, '.', 0x07, 10);
  EXPECT_EQ(b.MoveCStr(1, "E~x~it", 0x7470), 4);
  std::string text, attrs;
  for (int i = 0; i < 6; ++i) {
    text += static_cast<char>(b[i].ch);
    attrs += static_cast<char>(b[i].attr);
  }
  EXPECT_EQ(text, ".Exit.");
  EXPECT_EQ(attrs, std::string("\x07\x70\x74\x70\x70\x07"));
  EXPECT_EQ(CStrLen("E~x~it"), 4);
  // The hot key comes back in upper case whatever the caption's case, and as 0 when the caption
  // has no tildes.
  EXPECT_EQ(HotKey("E~x~it"), 'X');
  EXPECT_EQ(HotKey("Exit"), 0);
}

// Traced through: the first call leaves three cells a/0x11, the second recolours cells 0 and 1 to
// 0x22 and keeps their letter, and the third puts b into cells 1 and 2 and keeps their colours.
// Cell 1 has thus been changed by both partial writes.
TEST(DrawBuffer, ZeroCharacterOrAttributeKeepsWhatIsThere) {
  TDrawBuffer b;
  b.MoveChar(0, 'a', 0x11, 3);
  b.MoveChar(0, 0, 0x22, 2);
  b.MoveChar(1, 'b', 0, 2);
  EXPECT_EQ(b[0], (TCell{'a', 0x22}));
  EXPECT_EQ(b[1], (TCell{'b', 0x22}));
  EXPECT_EQ(b[2], (TCell{'b', 0x11}));
  b.MoveChar(kMaxViewWidth - 1, 'z', 0x33, 5);  // cut at the end, no overrun
  EXPECT_EQ(b[kMaxViewWidth - 1], (TCell{'z', 0x33}));
}

// A view that fills itself with one character in its colour 1, through a palette of its own.
class TProbe : public TView {
 public:
  // The palette translates the probe's colours into colours of its owner: with {6, 9}, colour 1
  // becomes the owner's colour 6 and colour 2 its colour 9.
  TProbe(const TRect& bounds, char fill, std::vector<std::uint8_t> palette = {})
      : TView(bounds), fill_(fill), palette_(std::move(palette)) {}
  // One buffer row is enough, since WriteLine repeats it over all size.y rows. The colour is
  // looked up on each draw, so it follows the owner's palette.
  void Draw() override {
    TDrawBuffer b;
    b.MoveChar(0, fill_, MapColor(1), size.x);
    WriteLine(0, 0, size.x, size.y, b);
  }
  TPalette GetPalette() const override { return palette_; }
  // Assigning a new character draws nothing by itself; the tests call DrawView afterwards.
  char fill_;

 private:
  std::vector<std::uint8_t> palette_;
};

class Drawing : public CoreScreen {
 protected:
  // The rectangle is in desktop coordinates, so desktop row y appears on screen row y + 1.
  // Ownership passes to the desktop, and the returned pointer is only for use while the window
  // stays there.
  TWindow* AddWindow(const TRect& r, const char* title, short number) {
    return TProgram::deskTop->Insert(std::make_unique<TWindow>(r, title, number));
  }
};

TEST_F(Drawing, DesktopShowsItsPatternBetweenMenuBarAndStatusLine) {
  // The first, a middle and the last desktop row; on the 25-row screen, rows 0 and 24 are left to
  // the menu bar and the status line.
  for (int y : {1, 12, 23}) {
    EXPECT_EQ(Row(y), std::string(80, '\xB1')) << y;
    EXPECT_EQ(Attrs(y), Repeat(AppAttr(1), 80)) << y;
  }
  EXPECT_EQ(Attrs(0), Repeat(AppAttr(2), 80));  // an empty menu bar
}

// Blue, cyan and gray windows map their eight colours to application entries from 8, 16 and 24 on,
// and dialogs from 32 on. Probe colour 1 becomes 6, which gives 8 + 5 = 13 in a blue window and 32
// + 5 = 37 in a dialog. Colour 2 becomes 9, past a window's eight colours but entry 40 in a
// dialog. Colour 3 is already past the probe's own two entries. Running off the end of a palette
// yields the error attribute.
TEST_F(Drawing, ColoursResolveThroughTheOwnerChainIntoTheApplicationPalette) {
  struct TCase {
    short windowPalette;  // -1: a dialog
    std::uint8_t color;   // colour of the probe (whose palette passes colour 1 on as 6, 2 as 9)
    int appEntry;         // 0: the error attribute
  };
  const TCase cases[] = {
      {wpBlueWindow, 1, 13}, {wpCyanWindow, 1, 21}, {wpGrayWindow, 1, 29}, {-1, 1, 37},
      {wpBlueWindow, 2, 0},  {-1, 2, 40},           {wpBlueWindow, 3, 0},
  };
  for (const TCase& c : cases) {
    std::unique_ptr<TWindow> owner = c.windowPalette < 0 ? std::make_unique<TDialog>(TRect(0, 0, 20, 8), "d")
                                                         : std::make_unique<TWindow>(TRect(0, 0, 20, 8), "w", 1);
    if (c.windowPalette >= 0) owner->palette = c.windowPalette;
    // The lookup climbs from owner to owner, so the window must be on the desktop and the probe in
    // the window before MapColor is asked.
    TWindow* w = TProgram::deskTop->Insert(std::move(owner));
    TProbe* probe = w->Insert(std::make_unique<TProbe>(TRect(1, 1, 3, 2), 'x', std::vector<std::uint8_t>{6, 9}));
    EXPECT_EQ(probe->MapColor(c.color), c.appEntry == 0 ? kErrorAttr : AppAttr(c.appEntry))
        << c.windowPalette << " colour " << int(c.color);
    TProgram::deskTop->Delete(w);
  }
}

TEST_F(Drawing, PaletteVariantFollowsTheScreenMode) {
  struct TCase {
    platform::TColorMode mode;
    std::uint8_t background, menuText, blueFrame;
  };
  const TCase cases[] = {{platform::TColorMode::Color, 0x71, 0x70, 0x1F},
                         {platform::TColorMode::BlackWhite, 0x70, 0x70, 0x0F},
                         {platform::TColorMode::Monochrome, 0x70, 0x07, 0x0F}};
  for (const TCase& c : cases) {
    // The background and the menu bar exist before the change and must answer with the new palette
    // without being made again.
    app.SetScreenMode(c.mode);
    EXPECT_EQ(TProgram::deskTop->Background()->MapColor(1), c.background);
    EXPECT_EQ(Attrs(5, 0, 1)[0], static_cast<char>(c.background));
    EXPECT_EQ(static_cast<TView*>(TProgram::menuBar)->MapColor(1), c.menuText);
    TWindow* owned = AddWindow({0, 0, 20, 5}, "", 0);
    // A blue window's colour 2 is application entry 9, its active frame.
    EXPECT_EQ(owned->MapColor(2), c.blueFrame);
    TProgram::deskTop->Delete(owned);
  }
}

TEST_F(Drawing, ActiveFrameHasDoubleLinesTitleNumberAndIcons) {
  AddWindow({10, 2, 40, 10}, "Alpha", 3);
  // The desktop starts on screen row 1.
  EXPECT_EQ(Row(3, 10, 30), std::string("\xC9\xCD[\xFE]\xCD\xCD\xCD\xCD\xCD\xCD Alpha \xCD\xCD\xCD\xCD\xCD"
                                        "3\xCD[\x18]\xCD\xBB"));
  const std::string attrs = Attrs(3, 10, 30);
  EXPECT_EQ(attrs[0], static_cast<char>(AppAttr(9)));   // active frame
  EXPECT_EQ(attrs[3], static_cast<char>(AppAttr(10)));  // icon
  EXPECT_EQ(attrs[12], static_cast<char>(AppAttr(9)));  // title
  EXPECT_EQ(Row(4, 10, 30), "\xBA" + std::string(28, ' ') + "\xBA");
  EXPECT_EQ(Row(10, 10, 30), "\xC8" + std::string(27, '\xCD') + "\xC4\xD9");  // and the size corner
}

// Inserting Beta makes it the active window and Alpha passive. The two do not overlap, so Alpha's
// frame can be read whole; its title and number stay in the columns they had when active.
TEST_F(Drawing, PassiveFrameHasSingleLinesAndNoIcons) {
  AddWindow({10, 2, 40, 10}, "Alpha", 3);
  AddWindow({50, 2, 70, 10}, "Beta", 4);
  Pump();
  EXPECT_EQ(Row(3, 10, 30), std::string("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 Alpha \xC4\xC4\xC4\xC4\xC4"
                                        "3\xC4\xC4\xC4\xC4\xC4\xBF"));
  EXPECT_EQ(Attrs(3, 10, 1)[0], static_cast<char>(AppAttr(8)));
  EXPECT_EQ(Row(10, 10, 30), "\xC0" + std::string(28, '\xC4') + "\xD9");
}

TEST_F(Drawing, ALongTitleIsCutToTheRoomTheFrameLeaves) {
  // The 14 characters are centred from column (30 - 14) / 2 = 8, with a blank on either side,
  // hence the 16 columns read from column 7.
  AddWindow({0, 0, 30, 6}, "A title far too long for this frame", 0);
  // 30 columns less 10, less 6 for the icons: 14 characters.
  EXPECT_EQ(Row(1, 7, 16), " A title far to ");
}

TEST_F(Drawing, WindowCastsAShadowThatDarkensWhatLiesBelow) {
  AddWindow({10, 2, 40, 10}, "", 0);
  // Screen rows 3-10 hold the window; the shadow is 2 columns to the right and 1 row below.
  EXPECT_EQ(Attrs(3, 40, 2), Repeat(AppAttr(1), 2));
  EXPECT_EQ(Attrs(4, 40, 2), Repeat(0x08, 2));
  EXPECT_EQ(Attrs(10, 40, 2), Repeat(0x08, 2));
  // From column 10, two cells stay plain because the shadow is shifted right, then 30 dark cells
  // cover columns 12 to 41, and the last two lie beyond it.
  EXPECT_EQ(Attrs(11, 10, 34), Repeat(AppAttr(1), 2) + Repeat(0x08, 30) + Repeat(AppAttr(1), 2));
  EXPECT_EQ(Row(11, 10, 34), std::string(34, '\xB1'));  // the characters stay
}

TEST_F(Drawing, ViewsInFrontClipWhatIsDrawnBehindThem) {
  TWindow* back = AddWindow({0, 0, 30, 10}, "", 0);
  // The probe covers screen columns 1 to 28 of rows 2 to 9. The front window begins at column 10
  // on screen row 4, so row 3 shows the probe in full and row 4 only its first nine columns.
  TProbe* probe = back->Insert(std::make_unique<TProbe>(TRect(1, 1, 29, 9), 'A'));
  AddWindow({10, 3, 40, 12}, "", 0);
  probe->fill_ = 'B';
  probe->DrawView();
  Pump();
  EXPECT_EQ(Row(3, 1, 28), std::string(28, 'B'));
  EXPECT_EQ(Row(4, 1, 9), std::string(9, 'B'));
  EXPECT_EQ(Row(4, 10, 2), "\xC9\xCD");          // the front window's frame is intact
  EXPECT_EQ(Row(9, 1, 9), std::string(9, 'B'));  // and B shows to its left only
  EXPECT_EQ(Row(9, 10, 1), "\xBA");
}

TEST_F(Drawing, MovingAndHidingAWindowUncoverWhatWasBelow) {
  TWindow* w = AddWindow({10, 2, 40, 10}, "", 0);
  // The 30 x 8 window now fills screen rows 6 to 13, with its shadow reaching row 14 and column
  // 61; the 34 columns checked after Hide take in both.
  w->MoveTo(30, 5);
  Pump();
  EXPECT_EQ(Row(3, 10, 20), std::string(20, '\xB1'));
  EXPECT_EQ(Attrs(3, 10, 20), Repeat(AppAttr(1), 20));
  EXPECT_EQ(Row(6, 30, 1), "\xC9");
  w->Hide();
  Pump();
  EXPECT_EQ(Row(6, 30, 34), std::string(34, '\xB1'));
  EXPECT_EQ(Attrs(14, 30, 34), Repeat(AppAttr(1), 34));  // the shadow went with it
}

TEST_F(Drawing, ABufferedWindowKeepsItsPictureWhileCovered) {
  TWindow* back = AddWindow({0, 0, 30, 10}, "", 0);
  TProbe* probe = back->Insert(std::make_unique<TProbe>(TRect(1, 1, 29, 9), 'A'));
  TWindow* front = AddWindow({0, 0, 30, 10}, "", 0);
  probe->fill_ = 'C';
  probe->DrawView();  // completely covered: only the back window's buffer changes
  // These blanks are the inside of the front window, which has the same bounds and so hides every
  // cell of the probe.
  EXPECT_EQ(Row(2, 1, 5), std::string(5, ' '));
  TProgram::deskTop->Delete(front);
  Pump();
  EXPECT_EQ(Row(2, 1, 28), std::string(28, 'C'));
}

}  // namespace
