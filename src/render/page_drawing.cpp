#include "render/page_drawing.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>

#include "platform/cp437.h"
#include "platform/system_names.h"
#include "platform/utf8.h"

namespace {

constexpr double kPointsPerInch = 72;
// Baseline below the top of the line, in font sizes.
constexpr double kBaselineDrop = 0.8;

struct TCairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using TContext = std::unique_ptr<cairo_t, TCairoDeleter>;
using TSurface = std::unique_ptr<cairo_surface_t, TCairoDeleter>;

double PaperWidth(const TRenderedPage& page) { return page.Width() + 2 * kPaperMargin; }
double PaperLength(const TRenderedPage& page) { return page.Length() + 2 * kPaperMargin; }

// Each row of dots as boxes, one per run of neighbouring dots.
void DrawDots(cairo_t* cr, const TRenderedPage& page) {
  const double dotWidth = 1.0 / page.DpiH();
  const double dotHeight = 1.0 / page.DpiV();
  for (const auto& [row, dots] : page.DotRowsInUse()) {
    std::size_t c = 0;
    while (c < dots.size()) {
      if (dots[c] == 0) {
        ++c;
        continue;
      }
      const std::size_t first = c;
      while (c < dots.size() && dots[c] != 0) ++c;
      cairo_rectangle(cr, static_cast<double>(first) * dotWidth, row * dotHeight,
                      static_cast<double>(c - first) * dotWidth, dotHeight);
    }
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_fill(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

void DrawText(cairo_t* cr, const TRenderedPage& page) {
  cairo_select_font_face(cr, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 1);
  cairo_text_extents_t unit;
  cairo_text_extents(cr, "M", &unit);
  const double advancePerSize = unit.x_advance > 0 ? unit.x_advance : 0.6;
  for (const TTextRun& run : page.Texts()) {
    const double size = 1.0 / run.pitch / advancePerSize;
    cairo_set_font_size(cr, size);
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      const char32_t character = platform::Cp437ToUnicode(static_cast<std::uint8_t>(run.text[i]));
      if (character == U' ') continue;
      std::string utf8;
      platform::AppendUtf8(utf8, character);
      cairo_move_to(cr, run.CharacterX(i), run.y + kBaselineDrop * size);
      cairo_show_text(cr, utf8.c_str());
    }
  }
}

// The page in inches on a context whose user space is already scaled to inches.
void DrawPage(cairo_t* cr, const TRenderedPage& page) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_translate(cr, kPaperMargin, kPaperMargin);
  cairo_rectangle(cr, -kPaperMargin, -kPaperMargin, PaperWidth(page), PaperLength(page));
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  DrawDots(cr, page);
  DrawText(cr, page);
}

std::string Failure(cairo_status_t status, const std::string& file) {
  return file + ": " + cairo_status_to_string(status);
}

}  // namespace

std::string WritePdf(std::span<const TRenderedPage* const> pages, const std::string& file) {
  if (pages.empty()) return file + ": no pages to write";
  const TRenderedPage& first = *pages.front();
  TSurface surface(cairo_pdf_surface_create(platform::NameToSystem(file).c_str(), PaperWidth(first) * kPointsPerInch,
                                            PaperLength(first) * kPointsPerInch));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return Failure(cairo_surface_status(surface.get()), file);
  }
  for (const TRenderedPage* page : pages) {
    cairo_pdf_surface_set_size(surface.get(), PaperWidth(*page) * kPointsPerInch, PaperLength(*page) * kPointsPerInch);
    const TContext cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), kPointsPerInch, kPointsPerInch);
    DrawPage(cr.get(), *page);
    cairo_show_page(cr.get());
  }
  cairo_surface_finish(surface.get());
  const cairo_status_t status = cairo_surface_status(surface.get());
  return status == CAIRO_STATUS_SUCCESS ? std::string() : Failure(status, file);
}

std::string WritePng(const TRenderedPage& page, const std::string& file, double pixelsPerInch) {
  const double width = std::ceil(PaperWidth(page) * pixelsPerInch);
  const double height = std::ceil(PaperLength(page) * pixelsPerInch);
  if (!(width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide)) {
    return file + ": an image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large";
  }
  TSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height)));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return Failure(cairo_surface_status(surface.get()), file);
  }
  {
    const TContext cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), pixelsPerInch, pixelsPerInch);
    DrawPage(cr.get(), page);
  }
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), platform::NameToSystem(file).c_str());
  return status == CAIRO_STATUS_SUCCESS ? std::string() : Failure(status, file);
}

void ReleaseDrawingCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}
