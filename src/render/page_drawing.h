// Rendered pages drawn with cairo: a PDF of any number of pages, or a PNG of one page. The paper
// is white, with a margin round the printable area; dots are black boxes of one dot pitch each
// way (in a PDF, images that show as those boxes), text is set in DejaVu Sans Mono with each
// character at its place in the line's pitch.
#pragma once

#include <memory>
#include <string>

#include "render/rendered_page.h"

// Paper on each side of the printable area, inches.
inline constexpr double kPaperMargin = 0.25;
// The family of the printed text: fonts-dejavu-core's monospaced face.
inline constexpr const char* kTextFont = "DejaVu Sans Mono";
// Largest PNG side drawn, pixels.
inline constexpr int kMaxImageSide = 30000;

// A PDF written a page at a time, so that no more than the page at hand is held. The file is made
// at the first page; each page takes its own paper size.
class TPdfWriter {
 public:
  explicit TPdfWriter(std::string file);
  ~TPdfWriter();
  TPdfWriter(const TPdfWriter&) = delete;
  TPdfWriter& operator=(const TPdfWriter&) = delete;

  // Draws the page as the next one; once the file has failed, pages are no longer drawn.
  void AddPage(const TRenderedPage& page);
  int Pages() const { return pages_; }
  // Completes the file: an empty text when it was written, otherwise what went wrong.
  std::string Finish();

 private:
  struct TDocument;
  std::string file_;
  std::unique_ptr<TDocument> document_;
  int pages_ = 0;
};

// An empty text when the file was written, otherwise what went wrong.
std::string WritePng(const TRenderedPage& page, const std::string& file, double pixelsPerInch);

// Frees the font and drawing caches that cairo and fontconfig keep for the whole run. Call it once,
// when nothing drawn is left and nothing more will be drawn, so that a leak checker finds every
// allocation returned.
void ReleaseDrawingCaches();
