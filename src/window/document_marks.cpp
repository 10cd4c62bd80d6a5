/*
 * Formats the position text and writes it with the changed mark over a window's last row.
 */
#include "window/document_marks.h"

#include "framework/view.h"
#include "util/text.h"

namespace {

constexpr int kChangedMarkColumn = 2;
constexpr char kChangedMark = '\x0F';  // a small sun

}  // namespace

std::string PositionMark(int shown, int count) { return "[ " + IntText(shown) + ":" + IntText(count) + " ]"; }

void DrawDocumentMarks(TView& window, int shown, int count, bool changed) {
  const int bottom = window.size.y - 1;
  window.WriteStr(kPositionMarkColumn, bottom, PositionMark(shown, count), kDocumentMarkColor);
  // Nothing is erased when `changed` is false: an earlier mark stays until the row is drawn over.
  if (changed) window.WriteChar(kChangedMarkColumn, bottom, kChangedMark, kDocumentMarkColor, 1);
}
