// Drawing dots: a page wider than one dot image is drawn in tiles, with no dot lost or doubled
// at their seams.
#include "render/page_drawing.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace {

TEST(PageDrawing, DotsOfAPageWiderThanATileShowAcrossTheSeams) {
  TRenderedPage page(45.0, 1.0, 100, 100);  // 4500 x 100 dots
  ASSERT_EQ(page.DotColumns(), 4500);
  for (int row = 0; row < page.DotRows(); ++row) {
    for (int column = 4090; column < 4102; ++column) {
      if ((row + column) % 3 != 0) page.SetDot(column, row);
    }
    page.SetDot(0, row);
    page.SetDot(page.DotColumns() - 1, row);
  }
  const TPng png = DrawnPage(page, PreviewDir() + "/wide-page.png", 100, KeepPreviews());
  EXPECT_EQ(png.WrongDots(page, 0, page.DotRows()), 0);
}

}  // namespace
