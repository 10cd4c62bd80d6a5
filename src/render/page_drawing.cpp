#include "render/page_drawing.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "util/cp437_unicode.h"
#include "util/system_names.h"
#include "util/utf8.h"

namespace {

constexpr double kPointsPerInch = 72;
// Baseline below the top of the line, in font sizes.
constexpr double kBaselineDrop = 0.8;

struct TCairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using TContext = std::unique_ptr<cairo_t, TCairoDeleter>;
using TSurface = std::unique_ptr<cairo_surface_t, TCairoDeleter>;
using TPattern = std::unique_ptr<cairo_pattern_t, TCairoDeleter>;

double PaperWidth(const TRenderedPage& page) { return page.Width() + 2 * kPaperMargin; }
double PaperLength(const TRenderedPage& page) { return page.Length() + 2 * kPaperMargin; }

// Dots drawn as one image are at most this many a side; a larger page is drawn in tiles.
constexpr int kTileDots = 4096;

// The dots of the tile from (left, top) as a one-bit image of a pixel per dot.
TSurface DotTile(const TRenderedPage& page, int left, int top, int width, int height) {
  TSurface tile(cairo_image_surface_create(CAIRO_FORMAT_A1, width, height));
  if (cairo_surface_status(tile.get()) != CAIRO_STATUS_SUCCESS) return tile;
  cairo_surface_flush(tile.get());
  unsigned char* data = cairo_image_surface_get_data(tile.get());
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(tile.get()));
  const auto& rows = page.DotRowsInUse();
  for (auto row = rows.lower_bound(top); row != rows.end() && row->first < top + height; ++row) {
    auto* words = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(row->first - top) * stride);
    for (int c = 0; c < width; ++c) {
      if (row->second[static_cast<std::size_t>(left + c)] == 0) continue;
      // A1 packs pixels into 32-bit words, the first pixel in the bit the platform's byte order puts first.
      const int bit = std::endian::native == std::endian::little ? c % 32 : 31 - c % 32;
      words[c / 32] |= std::uint32_t{1} << bit;
    }
  }
  cairo_surface_mark_dirty(tile.get());
  return tile;
}

// Each dot a black box of one dot pitch each way, as images scaled to the page without smoothing.
// In a PDF boxes would be a path operation each, written out as text: hundreds of thousands for a
// page of hatched diagram squares. A viewer shows the images as the boxes.
void DrawDotImages(cairo_t* cr, const TRenderedPage& page) {
  const auto& rows = page.DotRowsInUse();
  cairo_save(cr);
  cairo_scale(cr, 1.0 / page.DpiH(), 1.0 / page.DpiV());
  for (int top = 0; top < page.DotRows(); top += kTileDots) {
    const auto first = rows.lower_bound(top);
    if (first == rows.end() || first->first >= top + kTileDots) continue;
    const int height = std::min(kTileDots, page.DotRows() - top);
    for (int left = 0; left < page.DotColumns(); left += kTileDots) {
      const TSurface tile = DotTile(page, left, top, std::min(kTileDots, page.DotColumns() - left), height);
      if (cairo_surface_status(tile.get()) != CAIRO_STATUS_SUCCESS) continue;
      const TPattern pattern(cairo_pattern_create_for_surface(tile.get()));
      cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);
      cairo_matrix_t place;
      cairo_matrix_init_translate(&place, -left, -top);
      cairo_pattern_set_matrix(pattern.get(), &place);
      cairo_mask(cr, pattern.get());
    }
  }
  cairo_restore(cr);
}

// Each row of dots as boxes, one per run of neighbouring dots: on an image, a pixel is black
// exactly when its centre lies in a dot.
void DrawDotBoxes(cairo_t* cr, const TRenderedPage& page) {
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
      const char32_t character = Cp437ToUnicode(static_cast<std::uint8_t>(run.text[i]));
      if (character == U' ') continue;
      std::string utf8;
      AppendUtf8(utf8, character);
      cairo_move_to(cr, run.CharacterX(i), run.y + kBaselineDrop * size);
      cairo_show_text(cr, utf8.c_str());
    }
  }
}

using TDotDrawing = void (*)(cairo_t*, const TRenderedPage&);

// The page in inches on a context whose user space is already scaled to inches.
void DrawPage(cairo_t* cr, const TRenderedPage& page, TDotDrawing drawDots) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_translate(cr, kPaperMargin, kPaperMargin);
  cairo_rectangle(cr, -kPaperMargin, -kPaperMargin, PaperWidth(page), PaperLength(page));
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  drawDots(cr, page);
  DrawText(cr, page);
}

std::string Failure(cairo_status_t status, const std::string& file) {
  return file + ": " + cairo_status_to_string(status);
}

}  // namespace

struct TPdfWriter::TDocument {
  TSurface pdf;
};

TPdfWriter::TPdfWriter(std::string file) : file_(std::move(file)) {}

TPdfWriter::~TPdfWriter() = default;

void TPdfWriter::AddPage(const TRenderedPage& page) {
  if (!document_) {
    document_ = std::make_unique<TDocument>(TDocument{TSurface(cairo_pdf_surface_create(
        NameToSystem(file_).c_str(), PaperWidth(page) * kPointsPerInch, PaperLength(page) * kPointsPerInch))});
  }
  cairo_surface_t* pdf = document_->pdf.get();
  if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) return;
  cairo_pdf_surface_set_size(pdf, PaperWidth(page) * kPointsPerInch, PaperLength(page) * kPointsPerInch);
  const TContext cr(cairo_create(pdf));
  cairo_scale(cr.get(), kPointsPerInch, kPointsPerInch);
  DrawPage(cr.get(), page, DrawDotImages);
  cairo_show_page(cr.get());
  ++pages_;
}

std::string TPdfWriter::Finish() {
  if (!document_) return file_ + ": no pages to write";
  cairo_surface_t* pdf = document_->pdf.get();
  cairo_surface_finish(pdf);
  const cairo_status_t status = cairo_surface_status(pdf);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : Failure(status, file_);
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
    DrawPage(cr.get(), page, DrawDotBoxes);
  }
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), NameToSystem(file).c_str());
  return status == CAIRO_STATUS_SUCCESS ? std::string() : Failure(status, file);
}

void ReleaseDrawingCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}
