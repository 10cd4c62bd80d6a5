// Graphics bands: columns of pins or raster rows.
#include <cmath>
#include <string>
#include <vector>

#include "print/print_device.h"
#include "util/byte_order.h"

namespace {

// Raster blocks are kept within this many bytes of full-width rows.
constexpr double kRasterBlockBytes = 15360;

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// The graphics state is left to the caller, since SendRasterRows also reopens a block in the
// middle of raster output.
void TPrintDevice::BeginRaster() {
  rasterRows_ = 0;
  Send(printer_.Graphics1.View());
}

void TPrintDevice::EndRaster() { Send(printer_.Graphics4.View()); }

// Rounds down to whole bands: 8 inches at 180 dpi give 180.875 bytes a row, 84 rows fit into 15360
// bytes, and the limit is 80. A limit of 0 makes SendRasterRows renew the block after each band.
int TPrintDevice::RasterBlockLimit() const {
  const double rowBytes = (AreaWidth() * RealDpiH() - 1) / 8 + 1;
  if (!(rowBytes > 0)) return 0;
  const double rows = std::trunc(kRasterBlockBytes / rowBytes);
  return rows >= 8 ? static_cast<int>(rows / 8) * 8 : 0;
}

void TPrintDevice::PrintBand(std::span<const std::uint8_t> band, int rows) {
  if (band.empty() || rows < 1) return;
  if (rows > kBandRows) rows = kBandRows;
  // The paper moves by the rows the band feeds, so a short band takes only its own rows of the page.
  const double bandHeight = rows / RealDpiV();
  // Page break and header come before the raster block is opened, because both close an open one.
  if (AreaLength() - bandHeight < y_) EndPage();
  if (y_ < headerHeight_) PrintHeader();
  if (printer_.IsRaster()) {
    if (graphicsState_ != kGraphicsRasterOpen) BeginRaster();
    graphicsState_ = kGraphicsRasterOpen;
    SendRasterRows(band, rows);
  } else {
    graphicsState_ = kGraphicsColumns;
    SendColumnLine(band, rows);
  }
  y_ += bandHeight;
  x_ = 0;
}

void TPrintDevice::SendColumnLine(std::span<const std::uint8_t> band, int rows) {
  const std::size_t width = band.size();
  Send(printer_.Graphics1.View());
  Send(Le16Bytes(static_cast<std::uint16_t>(width)));
  Send(printer_.Graphics2.View());
  Send(AsText(band));
  Send(printer_.Graphics3.View());
  // One PixDown for each row moves the paper by what PrintBand adds to y_.
  for (int row = 0; row < rows; ++row) Send(printer_.PixDown.View());
  Send("\r");
}

// Turns pixel columns into rows: column 10 goes to byte 1, mask 0x20. The band must not be empty,
// or size() - 1 would wrap; PrintBand sees to that.
void TPrintDevice::SendRasterRows(std::span<const std::uint8_t> band, int rows) {
  const std::size_t rowBytes = (band.size() - 1) / 8 + 1;
  const std::string digits = std::to_string(rowBytes);
  std::vector<std::uint8_t> row(rowBytes);
  for (int r = 0; r < rows; ++r) {
    std::fill(row.begin(), row.end(), std::uint8_t{0});
    const auto bandBit = static_cast<std::uint8_t>(0x80u >> r);
    for (std::size_t c = 0; c < band.size(); ++c) {
      if ((band[c] & bandBit) != 0) row[c / 8] |= static_cast<std::uint8_t>(0x80u >> (c % 8));
    }
    Send(printer_.Graphics2.View());
    Send(digits);
    Send(printer_.Graphics3.View());
    Send(AsText(row));
  }
  rasterRows_ += rows;
  // The new block opens at once, so kGraphicsRasterOpen stays true and EndGraphics has a block to
  // close.
  if (rasterRows_ >= RasterBlockLimit()) {
    EndRaster();
    BeginRaster();
  }
}
