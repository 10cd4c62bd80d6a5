/*
 * Stores dots sparsely: a row takes memory only once a dot lands in it, and then spans the full
 * page width, so any column within the page can be indexed.
 */
#include "render/rendered_page.h"

#include <cmath>
#include <utility>

namespace {

int DotsAcross(double inches, int dpi) {
  const double dots = std::ceil(inches * dpi);
  // A partial dot counts as whole: 8.01 inches at 72 dpi is 576.72, giving 577. NaN or a million
  // and more gives 0, and then SetDot drops every dot.
  return dots > 0 && dots < 1e6 ? static_cast<int>(dots) : 0;
}

}  // namespace

TRenderedPage::TRenderedPage(double width, double length, int dpiH, int dpiV)
    : width_(width),
      length_(length),
      dpiH_(dpiH),
      dpiV_(dpiV),
      dotColumns_(DotsAcross(width, dpiH)),
      dotRows_(DotsAcross(length, dpiV)) {}

void TRenderedPage::AddText(TTextRun run) {
  if (!run.text.empty()) texts_.push_back(std::move(run));
}

void TRenderedPage::SetDot(int column, int row) {
  if (column < 0 || column >= dotColumns_ || row < 0 || row >= dotRows_) return;
  // The range check must come first, since this lookup inserts the row and HasMarks counts any row
  // as a mark.
  auto& line = dots_[row];
  if (line.empty()) line.resize(static_cast<std::size_t>(dotColumns_));
  line[static_cast<std::size_t>(column)] = 1;
}

bool TRenderedPage::Dot(int column, int row) const {
  const auto line = dots_.find(row);
  return line != dots_.end() && column >= 0 && column < dotColumns_ &&
         line->second[static_cast<std::size_t>(column)] != 0;
}
