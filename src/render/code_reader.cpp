/*
 * Splits a printer's byte stream into codes. The constructor turns the description's codes into a
 * list sorted by length; Read tries that list first, then the control bytes, escape sequences and
 * text. The caller moves on by the returned length, which is at least 1, so it gets to the end of
 * the stream. The list does not change after construction, so a result depends only on it and the
 * arguments.
 */
#include "render/code_reader.h"

#include <algorithm>

namespace {

constexpr char kEscape = 27;
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kFormFeed = 12;
// Longest unknown parameterised escape sequence taken as one.
constexpr std::size_t kMaxEscapeLength = 40;

// Bytes 128 to 255 count as text too.
bool IsTextByte(unsigned char byte) { return byte >= 32 && byte != 127; }

}  // namespace

TCodeReader::TCodeReader(const TPrinterInfo& printer) {
  // Graphics2 and Graphics3 of a column printer, and Graphics3 of a raster printer, only mean
  // something inside a graphics command, where the interpreter reads them itself.
  const std::pair<std::string_view, TCodeKind> fields[] = {
      {printer.Reset.View(), TCodeKind::Reset},
      {printer.SetUp.View(), TCodeKind::SetUp},
      {printer.FormFeed.View(), TCodeKind::FormFeed},
      {printer.Pitch10.View(), TCodeKind::Pitch10},
      {printer.Pitch12.View(), TCodeKind::Pitch12},
      {printer.Pitch17.View(), TCodeKind::Pitch17},
      {printer.Spacing6.View(), TCodeKind::Spacing6},
      {printer.Spacing8.View(), TCodeKind::Spacing8},
      {printer.Spacing12.View(), TCodeKind::Spacing12},
      {printer.Graphics1.View(), TCodeKind::Graphics},
      {printer.IsRaster() ? printer.Graphics2.View() : std::string_view(), TCodeKind::RasterRow},
      {printer.IsRaster() ? printer.Graphics4.View() : std::string_view(), TCodeKind::RasterEnd},
      {printer.PixDown.View(), TCodeKind::PixelDown},
      {printer.PixUp.View(), TCodeKind::PixelUp},
  };
  // An empty code would match everywhere with length 0, and the caller would never move on.
  for (const auto& [code, kind] : fields) {
    if (!code.empty()) entries_.push_back({std::string(code), kind});
  }
  // Longest first, so that a code which begins another one does not hide it. The sort is stable
  // because Reset and SetUp codes with equal bytes must be read as Reset, which the interpreter's
  // OnReset counts on.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const TEntry& a, const TEntry& b) { return a.bytes.size() > b.bytes.size(); });
}

TCode TCodeReader::Read(std::string_view bytes, std::size_t at) const {
  const std::string_view rest = bytes.substr(at);
  for (const TEntry& entry : entries_) {
    if (rest.starts_with(entry.bytes)) return {entry.kind, entry.bytes.size()};
  }
  switch (rest.front()) {
    case kCarriageReturn: return {TCodeKind::CarriageReturn, 1};
    case kLineFeed: return {TCodeKind::LineFeed, 1};
    case kFormFeed: return {TCodeKind::FormFeed, 1};
    case kEscape: return {TCodeKind::Unknown, UnknownEscapeLength(bytes, at)};
    default: break;
  }
  if (IsTextByte(static_cast<unsigned char>(rest.front()))) return {TCodeKind::Text, 1};
  return {TCodeKind::Unknown, 1};
}

// ESC & l 0 O gives 5: & is 38, so the loop runs, passes l and 0 and ends at O (79). ESC E gives
// 2, and an ESC that is the last byte gives 1.
std::size_t UnknownEscapeLength(std::string_view bytes, std::size_t at) {
  const std::size_t end = std::min(bytes.size(), at + kMaxEscapeLength);
  if (at + 1 >= bytes.size()) return 1;
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (byteAt(at + 1) < 33 || byteAt(at + 1) > 47) return 2;
  for (std::size_t i = at + 2; i < end; ++i) {
    const unsigned char byte = byteAt(i);
    if (byte >= 64 && byte <= 94) return i + 1 - at;  // upper-case letter: the sequence ends
    const bool value = (byte >= '0' && byte <= '9') || byte == '.' || byte == '+' || byte == '-';
    // The foreign byte is left for the next Read: ESC ( CR takes 2 bytes, and the CR is still read
    // as a carriage return.
    if (!value && !(byte >= 96 && byte <= 126)) return i - at;  // not part of such a sequence
  }
  return end - at;
}
