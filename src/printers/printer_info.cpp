/*
 * Turns a printer description into its stored bytes and back. One field list drives three
 * visitors: a counter that checks the record size at compile time, a writer and a reader. The
 * writer and the reader keep a running offset, so the order of the list is the file layout, and a
 * field moved there changes what existing files mean.
 */
#include "printers/printer_info.h"

#include <algorithm>

namespace {

// Walks the fields in record order; the one list both directions share.
template <class Info, class Visit>
constexpr void VisitFields(Info& info, Visit&& visit) {
  visit(info.Flags);
  visit(info.Name);
  visit(info.Pitch10);
  visit(info.Pitch12);
  visit(info.Pitch17);
  visit(info.Spacing6);
  visit(info.Spacing8);
  visit(info.Spacing12);
  visit(info.SetUp);
  visit(info.Reset);
  visit(info.FormFeed);
  visit(info.Graphics1);
  visit(info.Graphics2);
  visit(info.Graphics3);
  visit(info.Graphics4);
  visit(info.PixUp);
  visit(info.PixDown);
  visit(info.PixLeft);
  visit(info.PixRight);
  visit(info.AreaWidth);
  visit(info.AreaLength);
  visit(info.DpiH);
  visit(info.DpiV);
  visit(info.RasterStyle);
}

// The stored size of the fields, so that the list above is checked against the record size.
struct TSizeCounter {
  std::size_t size = 0;
  constexpr void operator()(std::uint8_t) { size += 1; }
  template <std::size_t N>
  constexpr void operator()(const TPString<N>&) {
    // A string takes its full N + 1 bytes however short its text is, so every field has a fixed
    // offset: Name takes 51 bytes and Pitch10 starts at byte 52.
    size += N + 1;
  }
  constexpr void operator()(const TReal48& real) { size += real.size(); }
};

constexpr std::size_t StoredSize() {
  const TPrinterInfo info;
  TSizeCounter counter;
  // The visitor is passed by reference, so the total gathered during the walk is still in
  // `counter` afterwards.
  VisitFields(info, counter);
  return counter.size;
}
static_assert(StoredSize() == TPrinterInfo::kSize);

class TFieldWriter {
 public:
  explicit TFieldWriter(TPrinterInfo::TBytes& to) : to_(to) {}
  void operator()(std::uint8_t value) { to_[at_++] = value; }
  template <std::size_t N>
  void operator()(const TPString<N>& text) {
    text.Write(to_.data() + at_);
    at_ += N + 1;
  }
  void operator()(const TReal48& real) {
    std::copy(real.begin(), real.end(), to_.begin() + static_cast<std::ptrdiff_t>(at_));
    at_ += real.size();
  }

 private:
  TPrinterInfo::TBytes& to_;
  std::size_t at_ = 0;
};

// Mirrors TFieldWriter: both must advance by the same amount for a field, or the fields after it
// are read from the wrong place.
class TFieldReader {
 public:
  explicit TFieldReader(const TPrinterInfo::TBytes& from) : from_(from) {}
  void operator()(std::uint8_t& value) { value = from_[at_++]; }
  template <std::size_t N>
  void operator()(TPString<N>& text) {
    text.Read(from_.data() + at_);
    at_ += N + 1;
  }
  void operator()(TReal48& real) {
    std::copy_n(from_.begin() + static_cast<std::ptrdiff_t>(at_), real.size(), real.begin());
    at_ += real.size();
  }

 private:
  const TPrinterInfo::TBytes& from_;
  std::size_t at_ = 0;
};

}  // namespace

TPrinterInfo::TBytes TPrinterInfo::Bytes() const {
  TBytes bytes{};
  TFieldWriter writer(bytes);
  VisitFields(*this, writer);
  return bytes;
}

TPrinterInfo TPrinterInfo::FromBytes(const TBytes& bytes) {
  // No value is checked here, so flags or reals from a damaged file arrive as they are.
  TPrinterInfo info;
  TFieldReader reader(bytes);
  VisitFields(info, reader);
  return info;
}
