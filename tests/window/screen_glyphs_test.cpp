#include "window/screen_glyphs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chess/position.h"
#include "glyphs/glyph_braille.h"
#include "platform/headless_terminal.h"
#include "support/file_bytes.h"
#include "support/glyph_test_files.h"
#include "support/temp_dir.h"
#include "util/utf8.h"
#include "window/display_mode.h"
#include "window/piece_text.h"

namespace {

using glyph_test::TCurrentDir;
using platform::TCell;
using platform::THeadlessTerminal;
using test_support::TTempDir;
using test_support::WriteBytes;

constexpr std::uint8_t kBright = 0x7F;  // bright white on grey, as the board draws a White piece
constexpr std::uint8_t kNormal = 0x70;  // black on grey: the intensity bit clear, still a picture

// A font whose every glyph is full, so that every override it gives shows.
TGlyphFont FullFont() {
  TGlyphFont font;
  for (TGlyph& glyph : font.glyphs) glyph.fill(0xFF);
  return font;
}

TEST(ScreenGlyphs, PiecePartCodesAreTheFiftyTwoOfTheBoard) {
  std::vector<int> codes;
  for (int code = 0; code < 256; ++code) {
    if (IsPiecePartCode(static_cast<std::uint8_t>(code))) codes.push_back(code);
  }
  std::vector<int> expected;
  for (int code = 0x01; code <= 0x06; ++code) expected.push_back(code);
  for (int code = 0x08; code <= 0x0E; ++code) expected.push_back(code);
  for (int code = 0x80; code <= 0xA6; ++code) expected.push_back(code);
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(codes.size(), 52u);
}

TEST(ScreenGlyphs, OverridesOnlyThePiecePartsWithTheirBraille) {
  TGlyphFont font = FullFont();
  font[0x01][0] = 0x00;   // top row of code 01 cleared: its dots stay (12 of 16 pixels)
  font[0x9D].fill(0xF0);  // left half only
  const platform::TGlyphOverrides overrides = PiecePartOverrides(font);
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    SCOPED_TRACE(code);
    if (IsPiecePartCode(byte)) {
      EXPECT_EQ(overrides.bright[byte], BrailleOfGlyph(font[byte]));
    } else {
      EXPECT_EQ(overrides.bright[byte], 0u);
    }
  }
  EXPECT_EQ(overrides.bright[0x01], U'⣿');
  EXPECT_EQ(overrides.bright[0x9D], U'⡇');
}

// One row of the screen: picture cells of code 01 bright and in black (both pictures), a bright 'A' and a bright 07
// (no piece parts), code 9D bright, then a bright "ü" (81, a piece part) as a dialog draws it,
// yellow on blue, a picture cell of code 01 under a window's shadow, and a bright "ü" as text in
// the colours of a White piece on a dark square (a list's highlighted row).
std::string ShownRow(THeadlessTerminal& terminal) {
  std::vector<TCell> grid(static_cast<std::size_t>(terminal.Columns() * terminal.Rows()));
  grid[0] = {0x01, kBright, true};
  grid[1] = {0x01, kNormal, true};
  grid[2] = {'A', kBright, true};
  grid[3] = {0x07, kBright, true};
  grid[4] = {0x9D, kBright, true};
  grid[5] = {0x81, 0x1E};
  grid[6] = {0x01, 0x08, true};
  grid[7] = {0x81, 0x2F};
  terminal.Present(grid);
  std::string row = terminal.RowUtf8(0);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(ScreenGlyphs, LoadedFileShowsBrightPiecePartsAsBraille) {
  TTempDir dir;
  TGlyphFont font = FullFont();
  font[0x9D].fill(0xF0);
  WriteBytes(dir / "TEXTGRX.VMG", GlyphFontBytes(font));
  THeadlessTerminal terminal;
  EXPECT_EQ(ShownRow(terminal), "☺☺A•¥ü☺ü");
  EXPECT_TRUE(LoadGlyphFile(terminal, dir / "TEXTGRX.VMG"));
  EXPECT_EQ(ShownRow(terminal), "⣿⣿A•⡇ü⣿ü");
}

TEST(ScreenGlyphs, AFileThatDoesNotLoadLeavesWhatWasShown) {
  TTempDir dir;
  WriteBytes(dir / "GOOD.VMG", GlyphFontBytes(FullFont()));
  std::vector<std::uint8_t> shortFile = GlyphFontBytes(TGlyphFont{});
  shortFile.pop_back();
  WriteBytes(dir / "SHORT.VMG", shortFile);

  THeadlessTerminal fresh;
  EXPECT_FALSE(LoadGlyphFile(fresh, dir / "SHORT.VMG"));
  EXPECT_FALSE(LoadGlyphFile(fresh, dir / "MISSING.VMG"));
  EXPECT_FALSE(LoadGlyphFile(fresh, dir.Path()));
  EXPECT_EQ(ShownRow(fresh), "☺☺A•¥ü☺ü");

  THeadlessTerminal loaded;
  ASSERT_TRUE(LoadGlyphFile(loaded, dir / "GOOD.VMG"));
  EXPECT_FALSE(LoadGlyphFile(loaded, dir / "SHORT.VMG"));
  EXPECT_EQ(ShownRow(loaded), "⣿⣿A•⣿ü⣿ü");
}

TEST(ScreenGlyphs, WithoutUnicodeThereIsNoVgaAndNothingLoads) {
  TTempDir dir;
  WriteBytes(dir / "TEXTGRX.VMG", GlyphFontBytes(FullFont()));
  const TCurrentDir current(dir.Path());
  THeadlessTerminal terminal;
  terminal.SetUnicode(false);
  EXPECT_FALSE(HasVGA(terminal));
  EXPECT_FALSE(LoadGlyphFile(terminal, "TEXTGRX.VMG"));
  EXPECT_FALSE(InitScreenGlyphs(terminal, dir.Path()));
  terminal.SetUnicode(true);
  EXPECT_EQ(ShownRow(terminal), "☺☺A•¥ü☺ü");
}

// Without Unicode the line pictures are ASCII outlines with each kind's letter inside; the same
// codes outside the squares keep their look-alikes.
TEST(ScreenGlyphs, WithoutUnicodeTheLinePicturesShowOutlinesWithLetters) {
  THeadlessTerminal terminal;
  terminal.SetUnicode(false);
  InitScreenGlyphs(terminal, "");
  const auto shown = [&](std::uint8_t mode, bool picture) {
    std::vector<TCell> grid(static_cast<std::size_t>(terminal.Columns() * terminal.Rows()));
    const std::uint8_t pieces[] = {pcWhitePawn, pcWhiteKnight, pcWhiteBishop, pcBlackRook, pcBlackQueen, pcBlackKing};
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
      for (int half = 0; half < 2; ++half) {
        const std::string_view text = PieceText(pieces[i], half, mode);
        for (std::size_t x = 0; x < text.size(); ++x)
          grid[static_cast<std::size_t>(half * terminal.Columns()) + 5 * i + x] = {static_cast<std::uint8_t>(text[x]),
                                                                                   kBright, picture};
      }
    }
    terminal.Present(grid);
    return terminal.RowUtf8(0).substr(0, 30) + "|" + terminal.RowUtf8(1).substr(0, 30);
  };
  EXPECT_EQ(shown(kLinePictures, true), R"(  P    /N  /B\  [R]  <Q>  {K} | (_)  (_)  (_)  (_)  \_/  \_/ )");
  EXPECT_EQ(shown(kLineLetters, true), R"(  P    /N  /B\  [R]  <Q>  {K} | (P)  (N)  (B)  (R)  \Q/  \K/ )");
  EXPECT_EQ(shown(kLinePictures, false), "  +    +r  +O+  +++  +++  +++ | +++  +=+  +=+  +=+  +-+  +-+ ");
}

TEST(ScreenGlyphs, StartUpLoadsTheFileOfTheCurrentDirectoryOrElseTheProgramDirectory) {
  TTempDir withFile, withoutFile, programDir;
  TGlyphFont font = FullFont();
  font[0x9D].fill(0xF0);
  WriteBytes(withFile / "TEXTGRX.VMG", GlyphFontBytes(font));
  {
    const TCurrentDir current(withoutFile.Path());
    THeadlessTerminal terminal;
    EXPECT_FALSE(InitScreenGlyphs(terminal, programDir.Path()));  // no pictures anywhere
    EXPECT_EQ(ShownRow(terminal), "☺☺A•¥ü☺ü");
  }
  {
    const TCurrentDir current(withFile.Path());
    THeadlessTerminal terminal;
    EXPECT_TRUE(HasVGA(terminal));
    EXPECT_TRUE(InitScreenGlyphs(terminal, programDir.Path()));
    EXPECT_EQ(ShownRow(terminal), "⣿⣿A•⡇ü⣿ü");
  }
  {
    const TCurrentDir current(withoutFile.Path());
    THeadlessTerminal terminal;
    EXPECT_TRUE(InitScreenGlyphs(terminal, withFile.Path()));  // the program's own file
    EXPECT_EQ(ShownRow(terminal), "⣿⣿A•⡇ü⣿ü");
  }
}

// The two rows of a piece's square in the board's glyph mode as the terminal shows them, and
// how many of its cells show dots.
struct TShownPiece {
  std::string rows;
  int dottedCells = 0;
};

TShownPiece ShownPiece(const platform::TGlyphOverrides& overrides, std::uint8_t piece) {
  TShownPiece shown;
  for (int half = 0; half < 2; ++half) {
    for (const char ch : PieceText(piece, half, kGlyphPictures)) {
      const char32_t glyph = overrides.bright[static_cast<std::uint8_t>(ch)];
      AppendUtf8(shown.rows, glyph != 0 ? glyph : U' ');
      shown.dottedCells += glyph > U'⠀' ? 1 : 0;
    }
    shown.rows += '\n';
  }
  return shown;
}

TEST(ScreenGlyphs, ShippedFileGivesSixDifferentPiecesAndLeavesOtherCodesBlank) {
  const auto font = ReadGlyphFile(std::string(VM_PROGRAM_DIR) + "/TEXTGRX.VMG");
  ASSERT_TRUE(font) << "the build writes TEXTGRX.VMG into the program directory";
  const platform::TGlyphOverrides overrides = PiecePartOverrides(*font);
  std::set<std::string> pictures;
  for (const std::uint8_t piece : {pcWhitePawn, pcWhiteKnight, pcWhiteBishop, pcWhiteRook, pcWhiteQueen, pcWhiteKing}) {
    const TShownPiece shown = ShownPiece(overrides, piece);
    EXPECT_GE(shown.dottedCells, 5) << shown.rows;
    pictures.insert(shown.rows);
  }
  EXPECT_EQ(pictures.size(), 6u);
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    if (!IsPiecePartCode(byte)) {
      EXPECT_EQ((*font)[byte], TGlyph{}) << code;
    }
  }
}

}  // namespace
