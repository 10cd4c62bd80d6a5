// The pure helpers of the terminal backend: grid size, the small-terminal notice, colour pairs.
#include <gtest/gtest.h>

#include <set>

#include "platform/curses_style.h"
#include "platform/key_codes.h"
#include "platform/screen_size.h"

namespace platform {
namespace {

// Each dimension is raised on its own, so 120 x 20 becomes 120 x 25 and keeps its width. One
// dimension below the minimum is enough to be too small, while exactly 80 x 25 is accepted.
TEST(ScreenSize, NeverReportsLessThan80By25) {
  EXPECT_EQ(ReportedSize({60, 20}), (TScreenSize{80, 25}));
  EXPECT_EQ(ReportedSize({120, 20}), (TScreenSize{120, 25}));
  EXPECT_EQ(ReportedSize({132, 50}), (TScreenSize{132, 50}));
  EXPECT_TRUE(TooSmall({79, 40}));
  EXPECT_TRUE(TooSmall({100, 24}));
  EXPECT_FALSE(TooSmall({80, 25}));
}

TEST(ScreenSize, NoticeNamesBothSizesSaysHowToGoOnOrQuitAndFitsTheWidth) {
  const std::string sizes = "Velmarch needs a terminal of at least 80 x 25; this one is 79 x 25.";
  const std::pair<TQuitState, std::string> cases[] = {
      {TQuitState::MayQuit, " Enlarge it to go on, or press Alt-X or Ctrl-C to quit."},
      {TQuitState::UnsavedWork,
       " A game or the film has unsaved changes: enlarge the terminal to save them. Nothing is lost."},
      {TQuitState::DialogOpen, " Enlarge it to go on with the open dialog."},
  };
  // The sizes sentence has 67 characters, so in 79 columns the word "Enlarge" would still fit
  // behind it. Finding the sentence alone in the first line therefore shows that the second one is
  // made to start a new line.
  for (const auto& [quit, then] : cases) {
    const auto wide = SmallScreenNotice({79, 25}, quit);
    // The check must stop the test here, because the lines below index into the result.
    ASSERT_GE(wide.size(), 2u);
    EXPECT_EQ(wide[0], sizes);
    std::string rest;
    // A space goes before each line, which matches the leading space of the expected text, so the
    // comparison does not depend on where the wrap falls.
    for (std::size_t i = 1; i < wide.size(); ++i) rest += " " + wide[i];
    EXPECT_EQ(rest, then);
  }

  // At 20 columns the first sentence takes four lines: "Velmarch needs a", "terminal of at least",
  // "80 x 25; this one is" and "20 x 10.". The second then starts at index 4, although its first
  // word would have fitted behind "20 x 10.".
  const auto narrow = SmallScreenNotice({20, 10}, TQuitState::MayQuit);
  std::string joined;
  for (const auto& line : narrow) {
    EXPECT_LE(line.size(), 20u);
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined,
            "Velmarch needs a terminal of at least 80 x 25; this one is 20 x 10. Enlarge it to go on, or "
            "press Alt-X or Ctrl-C to quit.");
  EXPECT_EQ(narrow[4], "Enlarge it to go on,") << "the second sentence starts a line";
}

TEST(ScreenSize, AltXAndCtrlCQuitFromTheNotice) {
  TInput key;
  key.kind = TInputKind::Key;
  for (const std::uint16_t code : {kbAltX, kbCtrlC}) {
    key.keyCode = code;
    EXPECT_TRUE(IsNoticeQuitKey(key)) << code;
  }
  for (const std::uint16_t code : {kbEsc, kbAltF4, kbCtrlX, kbAltZ}) {
    key.keyCode = code;
    EXPECT_FALSE(IsNoticeQuitKey(key)) << code;
  }
  // The key code is filled in on purpose: the kind of input has to be looked at as well, or a
  // mouse press carrying this code would quit.
  TInput mouse;
  mouse.kind = TInputKind::MouseDown;
  mouse.keyCode = kbAltX;
  EXPECT_FALSE(IsNoticeQuitKey(mouse));
}

// Words that fit are moved whole, and only the seven-letter one is cut, into "abc", "def" and "g".
// Its remainder is then treated like any word, so "c" joins it to make "g c", exactly three wide.
TEST(ScreenSize, WrapCutsWordsLongerThanTheWidth) {
  EXPECT_EQ(WrapText("ab abcdefg c", 3), (std::vector<std::string>{"ab", "abc", "def", "g c"}));
}

// The depth is limited by colours and pairs together. Eight colours need 8 x 8 = 64 pairs, the
// greater depths 16 x 8 = 128, so 256 colours with only 64 pairs drop to Eight, and 8 colours with
// 32 pairs drop to None. A count between 16 and 256, such as 88, is used as Sixteen.
TEST(CursesStyle, DepthFollowsColoursAndPairs) {
  EXPECT_EQ(DepthFor(false, 256, 256), TColorDepth::None);
  EXPECT_EQ(DepthFor(true, 8, 64), TColorDepth::Eight);
  EXPECT_EQ(DepthFor(true, 256, 65536), TColorDepth::Xterm256);
  EXPECT_EQ(DepthFor(true, 256, 128), TColorDepth::Xterm256);
  EXPECT_EQ(DepthFor(true, 88, 65536), TColorDepth::Sixteen);
  EXPECT_EQ(DepthFor(true, 256, 64), TColorDepth::Eight);
  EXPECT_EQ(DepthFor(true, 16, 64), TColorDepth::Eight);
  EXPECT_EQ(DepthFor(true, 8, 32), TColorDepth::None);
}

// Staying in range and filling the set to exactly PairCount together show that each combination
// has its own number and no number is left over.
TEST(CursesStyle, PairsAreDistinctAndInRange) {
  for (const TColorDepth depth : {TColorDepth::Eight, TColorDepth::Sixteen, TColorDepth::Xterm256}) {
    std::set<short> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < ForegroundCount(depth); ++foreground) {
        const short pair = PairFor(foreground, background, depth);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, PairCount(depth));
        pairs.insert(pair);
      }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), PairCount(depth));
    // Curses reserves pair 0 for the default colours, so the plain text colour has to land there
    // at each depth.
    EXPECT_EQ(PairFor(7, 0, depth), 0);  // the default pair is grey on black
  }
}

// The PC keeps blue in the lowest bit and red in the third, curses the other way round, so those
// two bits swap: 1 becomes 4 and 6 becomes 3. The brightness bit stays where it is, so 14 = 8 + 6
// becomes 8 + 3 = 11.
TEST(CursesStyle, AnsiColoursFollowCursesOrder) {
  EXPECT_EQ(CursesColor(1, TColorDepth::Sixteen), 4);    // blue
  EXPECT_EQ(CursesColor(6, TColorDepth::Sixteen), 3);    // brown is curses yellow
  EXPECT_EQ(CursesColor(14, TColorDepth::Sixteen), 11);  // yellow, bright
  EXPECT_EQ(CursesColor(7, TColorDepth::Eight), 7);
  EXPECT_EQ(CursesColor(0, TColorDepth::Eight), 0);
}

TEST(CursesStyle, Xterm256TakesTheNearestFixedEntryToEachPcShade) {
  // Entries 0-15 are never used: terminals give them shades of their own.
  struct TCase {
    int dosColor;
    short index;
    const char* shade;
  };
  // Entries from 16 form a colour cube, 16 + 36r + 6g + b, and those from 232 a grey ramp. Brown
  // is 16 + 36*3 + 6*1 + 0 = 130, with steps af, 5f and 00; grey 248 is 16 steps up the ramp, 8 +
  // 10*16 = 168 = a8. The shade column serves only the failure message.
  const TCase cases[] = {
      {0, 16, "000000"},   {1, 19, "0000af"},   {2, 34, "00af00"},   {3, 37, "00afaf"},
      {4, 124, "af0000"},  {5, 127, "af00af"},  {6, 130, "af5f00"},  {7, 248, "a8a8a8"},
      {8, 240, "585858"},  {9, 63, "5f5fff"},   {10, 83, "5fff5f"},  {11, 87, "5fffff"},
      {12, 203, "ff5f5f"}, {13, 207, "ff5fff"}, {14, 227, "ffff5f"}, {15, 231, "ffffff"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(CursesColor(c.dosColor, TColorDepth::Xterm256), c.index) << c.dosColor << " as #" << c.shade;
  }
}

TEST(CursesStyle, AttributesMapToPairsAndVideoFlags) {
  // An attribute holds the foreground in its low four bits, the background in the next three and
  // blink in the top bit. 0x1F is thus 15 on 1; with eight colours the foreground becomes 7 and
  // bold carries the brightness, while at sixteen the pair holds it.
  TCursesStyle whiteOnBlue = StyleFor(0x1F, TColorDepth::Eight);
  EXPECT_EQ(whiteOnBlue.pair, PairFor(7, 1, TColorDepth::Eight));
  EXPECT_TRUE(whiteOnBlue.bold);
  EXPECT_EQ(StyleFor(0x1F, TColorDepth::Sixteen).pair, PairFor(15, 1, TColorDepth::Sixteen));
  EXPECT_FALSE(StyleFor(0x1F, TColorDepth::Sixteen).bold);
  EXPECT_TRUE(StyleFor(0x8E, TColorDepth::Sixteen).blink);
  // Bright white on grey (a piece on a light square) has a pair of its own, never bold.
  EXPECT_EQ(StyleFor(0x7F, TColorDepth::Xterm256), (TCursesStyle{PairFor(15, 7, TColorDepth::Xterm256)}));
  EXPECT_EQ(StyleFor(0x07, TColorDepth::Xterm256).pair, 0);
  // Grey on black takes pair 0, so black on black gets 7, the number grey would otherwise have
  // had.
  EXPECT_EQ(StyleFor(0x00, TColorDepth::Xterm256).pair, 7);

  // Without colours only the video flags can tell attributes apart: grey background gives reverse,
  // foreground 1 underline and a bright foreground bold, while 0x07 stays plain.
  EXPECT_TRUE(StyleFor(0x70, TColorDepth::None).reverse);
  EXPECT_TRUE(StyleFor(0x01, TColorDepth::None).underline);
  EXPECT_TRUE(StyleFor(0x0F, TColorDepth::None).bold);
  EXPECT_EQ(StyleFor(0x07, TColorDepth::None), TCursesStyle{});
}

// The board's squares take pairs of their own at 256 and 16 colours, after the others, and only
// there. At 256 colours its grey, green and cyan are darker than the PC's, its other colours the
// same; at 16 its grey is the terminal's dark grey.
TEST(CursesStyle, BoardSquaresHaveColoursOfTheirOwnAt256And16Colours) {
  // The normal pairs take 16 x 8 = 128 numbers and the board's the next 128, so the highest is 255
  // and a terminal needs 256 pairs to hold both sets.
  EXPECT_TRUE(BoardPairsFit(TColorDepth::Xterm256, 256));
  EXPECT_FALSE(BoardPairsFit(TColorDepth::Xterm256, 255));
  EXPECT_TRUE(BoardPairsFit(TColorDepth::Sixteen, 256));
  EXPECT_FALSE(BoardPairsFit(TColorDepth::Sixteen, 255));
  EXPECT_FALSE(BoardPairsFit(TColorDepth::Eight, 65536));
  for (const TColorDepth depth : {TColorDepth::Xterm256, TColorDepth::Sixteen}) {
    std::set<short> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < 16; ++foreground) {
        const short pair = BoardPairFor(foreground, background, depth);
        EXPECT_GE(pair, PairCount(depth));
        EXPECT_LT(pair, 2 * PairCount(depth));
        pairs.insert(pair);
      }
    }
    EXPECT_EQ(pairs.size(), 128u);
    // The third argument of StyleFor selects the board's set; the same attribute without it keeps
    // its normal pair.
    EXPECT_EQ(StyleFor(0x7F, depth, true).pair, BoardPairFor(15, 7, depth));
  }
  EXPECT_EQ(StyleFor(0x7F, TColorDepth::Sixteen, false).pair, PairFor(15, 7, TColorDepth::Sixteen));
  const TColorDepth at256 = TColorDepth::Xterm256;
  for (const int color : {2, 3, 7}) EXPECT_NE(BoardCursesColor(color, at256), CursesColor(color, at256));
  for (const int color : {0, 1, 4, 5, 6, 8, 15}) EXPECT_EQ(BoardCursesColor(color, at256), CursesColor(color, at256));
  EXPECT_EQ(BoardCursesColor(7, TColorDepth::Sixteen), CursesColor(8, TColorDepth::Sixteen));
  for (const int color : {0, 2, 3, 6, 15})
    EXPECT_EQ(BoardCursesColor(color, TColorDepth::Sixteen), CursesColor(color, TColorDepth::Sixteen));
  // The shades shown: the terminal's own colours in the palette asked for.
  EXPECT_EQ(ShownShade(7, TColorDepth::Sixteen, true, TOwnPalette::Xterm), 0x7F7F7Fu);
  EXPECT_EQ(ShownShade(7, TColorDepth::Sixteen, true, TOwnPalette::Pc), 0x555555u);
  EXPECT_EQ(ShownShade(7, TColorDepth::Eight, false, TOwnPalette::Xterm), 0xE5E5E5u);
  EXPECT_EQ(ShownShade(2, TColorDepth::Eight, false, TOwnPalette::Xterm), 0x00CD00u);
  // The first argument is a PC colour number, not a curses one: 1 gives a blue shade here, where
  // curses would number red as 1.
  EXPECT_EQ(ShownShade(1, TColorDepth::Sixteen, false, TOwnPalette::Xterm), 0x0000EEu);
}

}  // namespace
}  // namespace platform
