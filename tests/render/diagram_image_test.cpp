// Diagram pictures: the SVG holds the 64 squares in their colours with a vector piece on each
// occupied square, seen from the side asked for and with the coordinates when asked; the PNG has
// the size asked for, the square colours at their places and smooth (anti-aliased) piece edges;
// colours are read as six hexadecimal digits; bad names and sizes are refused with a reason.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <set>

#include "render/diagram_image.h"
#include "render/page_drawing.h"
#include "render_fixture.h"

namespace {

const char* const kMiddlegame = "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5";

int Count(const std::string& text, const std::string& pattern) {
  const std::regex re(pattern);
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// The fill of the square whose top-left corner is at (x, y) in the SVG.
std::string SquareFillAt(const std::string& svg, const std::string& x, const std::string& y) {
  std::smatch found;
  const std::regex re("<rect x=\"" + x + "\" y=\"" + y +
                      "\" width=\"[0-9.]+\" height=\"[0-9.]+\" fill=\"(#[0-9a-f]{6})\"");
  return std::regex_search(svg, found, re) ? found[1].str() : "";
}

TEST(DiagramSvg, SquaresPiecesSideAndCoordinates) {
  TDiagramStyle style;
  style.light = {0x11, 0x22, 0x33};
  style.dark = {0xAA, 0xBB, 0xCC};
  const std::string svg = DiagramSvg(FromFen(kMiddlegame), style);
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 80);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_NE(svg.find("width=\"400\" height=\"400\" viewBox=\"0 0 400 400\""), std::string::npos);
  EXPECT_EQ(Count(svg, "fill=\"#112233\""), 32);
  EXPECT_EQ(Count(svg, "fill=\"#aabbcc\""), 32);
  EXPECT_EQ(Count(svg, "<g transform="), 32);  // the pieces of the position, none taken yet
  EXPECT_EQ(Count(svg, "<g "), Count(svg, "</g>"));
  EXPECT_EQ(Count(svg, "<text"), 0);
  // From White a1 is the dark square at the bottom left, from Black at the top right.
  EXPECT_EQ(SquareFillAt(svg, "0", "350"), "#aabbcc");
  EXPECT_EQ(SquareFillAt(svg, "50", "350"), "#112233");
  style.fromBlack = true;
  style.coordinates = true;
  const std::string turned = DiagramSvg(FromFen(kMiddlegame), style);
  EXPECT_EQ(Count(turned, "<text"), 16);
  EXPECT_NE(turned.find(">h</text>"), std::string::npos);
  // With the coordinates the board is 376 pixels wide, right of a 24-pixel margin: its first
  // file is h (x 24), its first rank 1 (y 0); h1 is light.
  EXPECT_EQ(SquareFillAt(turned, "24", "0"), "#112233");
  EXPECT_LT(turned.find("<text x=\"47.5\""), turned.find(">h</text>"));
}

// The pixels of a PNG read back.
struct TImage {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
  explicit TImage(const std::string& file)
      : surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy) {}
  int Width() const { return cairo_image_surface_get_width(surface.get()); }
  int Height() const { return cairo_image_surface_get_height(surface.get()); }
  std::uint32_t Pixel(int x, int y) const {
    std::uint32_t pixel;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get()) + 4 * x,
                4);
    return pixel & 0xFFFFFF;
  }
};

TEST(DiagramPng, SizeSquareColoursAndSmoothEdges) {
  const std::string file = PreviewDir() + "/diagram.png";
  TDiagramStyle style;
  ASSERT_EQ(WriteDiagramFile(FromFen(kMiddlegame), style, file), "");
  const TImage image(file);
  ASSERT_EQ(image.Width(), 400);
  ASSERT_EQ(image.Height(), 400);
  EXPECT_EQ(image.Pixel(52, 352), 0xEEDDBBu);  // b1, empty, light: its top-left corner
  EXPECT_EQ(image.Pixel(52, 302), 0xBB9966u);  // b2 is dark
  // The king on e8 is drawn smooth: its edges hold many shades between ink, paper and square.
  std::set<std::uint32_t> shades;
  for (int y = 0; y < 50; ++y) {
    for (int x = 200; x < 250; ++x) shades.insert(image.Pixel(x, y));
  }
  EXPECT_GE(shades.size(), 20u);
  style.size = 100;
  style.fromBlack = true;
  ASSERT_EQ(WriteDiagramFile(FromFen(kMiddlegame), style, file), "");
  const TImage small(file);
  EXPECT_EQ(small.Width(), 100);
  EXPECT_EQ(small.Pixel(1, 1), 0xEEDDBBu);   // h1, light, at the top left
  EXPECT_EQ(small.Pixel(98, 1), 0xBB9966u);  // a1, dark, at the top right
  ReleaseDrawingCaches();
}

TEST(DiagramFile, RefusesWhatItCannotWrite) {
  const TDiagramStyle style;
  const std::string dir = PreviewDir();
  EXPECT_EQ(WriteDiagramFile(StartPosition(), style, dir + "/start.gif"),
            dir + "/start.gif: the name must end in .png or .svg");
  TDiagramStyle tiny;
  tiny.size = 8;
  EXPECT_NE(WriteDiagramFile(StartPosition(), tiny, dir + "/start.png").find("16 to 8000 pixels"), std::string::npos);
  EXPECT_NE(WriteDiagramFile(StartPosition(), style, dir + "/no/such/dir/start.SVG"), "");
  EXPECT_NE(WriteDiagramFile(StartPosition(), style, dir + "/no/such/dir/start.png"), "");
  ASSERT_EQ(WriteDiagramFile(StartPosition(), style, dir + "/start.SVG"), "");
  EXPECT_EQ(test_support::FileText(dir + "/start.SVG"), DiagramSvg(StartPosition(), style));
}

TEST(DiagramColour, SixHexadecimalDigits) {
  const struct {
    const char* text;
    std::optional<TRgb> colour;
  } cases[] = {
      {"EEDDBB", TRgb{0xEE, 0xDD, 0xBB}},
      {"#0a1B2c", TRgb{0x0A, 0x1B, 0x2C}},
      {"EEDDB", std::nullopt},
      {"EEDDBBA", std::nullopt},
      {"GG0000", std::nullopt},
      {"", std::nullopt},
      {"#", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColour(c.text), c.colour) << c.text;
}

}  // namespace
