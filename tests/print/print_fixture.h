// A printer of readable codes ("[p12]", "[g1]" ...) and a stream that records what is sent to it,
// so that tests compare print jobs as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "print/printer_stream.h"
#include "printers/printer_info.h"
#include "util/io_error.h"
#include "util/real48.h"

struct TRecordingStream final : TPrinterStream {
  std::string bytes;
  int opens = 0;
  int closes = 0;
  int writesBeforeFailure = -1;               // -1: never fails
  std::int16_t failure = ioDeviceWriteFault;  // what the failing write gives

  std::int16_t Open() override {
    ++opens;
    return ioOk;
  }
  std::int16_t Write(std::string_view piece) override {
    if (writesBeforeFailure == 0) return failure;
    if (writesBeforeFailure > 0) --writesBeforeFailure;
    bytes += piece;
    return ioOk;
  }
  std::int16_t Close() override {
    ++closes;
    return ioOk;
  }
  // What was sent since the last call.
  std::string Take() {
    std::string taken;
    taken.swap(bytes);
    return taken;
  }
};

inline TPrinterInfo TestPrinter(bool raster, double width, double length, double dpiH, double dpiV) {
  TPrinterInfo p;
  p.Flags = kNewPrinterFlags;
  p.Name = "Test printer";
  p.Pitch10 = "[p10]";
  p.Pitch12 = "[p12]";
  p.Pitch17 = "[p17]";
  p.Spacing6 = "[s6]";
  p.Spacing8 = "[s8]";
  p.Spacing12 = "[s12]";
  p.SetUp = "[setup]";
  p.Reset = "[reset]";
  p.FormFeed = "[ff]";
  p.Graphics1 = "[g1]";
  p.Graphics2 = "[g2]";
  p.Graphics3 = "[g3]";
  p.Graphics4 = "[g4]";
  p.PixDown = "[pd]";
  p.AreaWidth = DoubleToReal48(width);
  p.AreaLength = DoubleToReal48(length);
  p.DpiH = DoubleToReal48(dpiH);
  p.DpiV = DoubleToReal48(dpiV);
  p.RasterStyle = raster ? 1 : 0;
  return p;
}

inline std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}
