// Test-only reading of printer graphics back into pixels: the column lines or raster rows of a
// job, stacked from the top, text and other codes skipped. Good for comparing what two printer
// styles print, and for looking at a diagram as a PGM image.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "printers/printer_info.h"

struct TDecodedPage {
  std::size_t width = 0;
  std::vector<std::vector<std::uint8_t>> rows;  // one byte per pixel: 1 is a dot
  std::vector<int> bandRows;                    // column style: the pixel feeds after each line

  std::size_t cursor = 0;  // the paper's place: the next row to print on

  // Dots of `row` at `cursor + down`, on what may already be printed there.
  void PutRow(const std::vector<std::uint8_t>& row, std::size_t down = 0) {
    width = std::max(width, row.size());
    if (rows.size() <= cursor + down) rows.resize(cursor + down + 1);
    auto& target = rows[cursor + down];
    target.resize(std::max(target.size(), row.size()));
    for (std::size_t x = 0; x < row.size(); ++x) target[x] |= row[x];
  }
  // Black dots on white, 8 bits a pixel.
  void WritePgm(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    out << "P5\n" << width << " " << rows.size() << "\n255\n";
    for (const auto& row : rows) {
      for (std::size_t x = 0; x < width; ++x) out.put(x < row.size() && row[x] != 0 ? '\0' : '\xFF');
    }
  }
};

inline TDecodedPage DecodeGraphics(std::string_view job, const TPrinterInfo& printer) {
  TDecodedPage page;
  const std::string_view g1 = printer.Graphics1.View();
  const std::string_view g2 = printer.Graphics2.View();
  const std::string_view g3 = printer.Graphics3.View();
  const std::string_view down = printer.PixDown.View();
  std::size_t at = 0;
  const auto take = [&](std::string_view code) {
    if (job.substr(at, code.size()) != code) return false;
    at += code.size();
    return true;
  };
  while (at < job.size()) {
    if (!printer.IsRaster() && !g1.empty() && take(g1)) {
      const std::size_t width = static_cast<std::uint8_t>(job[at]) + 256u * static_cast<std::uint8_t>(job[at + 1]);
      at += 2;
      take(g2);
      std::vector<std::vector<std::uint8_t>> band(8, std::vector<std::uint8_t>(width));
      for (std::size_t x = 0; x < width; ++x, ++at) {
        for (int r = 0; r < 8; ++r)
          band[static_cast<std::size_t>(r)][x] = (static_cast<std::uint8_t>(job[at]) >> (7 - r)) & 1;
      }
      take(g3);
      int feeds = 0;
      while (!down.empty() && take(down)) ++feeds;
      page.bandRows.push_back(feeds);
      for (std::size_t r = 0; r < band.size(); ++r) page.PutRow(band[r], r);
      page.cursor += static_cast<std::size_t>(feeds);
    } else if (printer.IsRaster() && !g2.empty() && take(g2)) {
      std::size_t count = 0;
      while (at < job.size() && job[at] >= '0' && job[at] <= '9')
        count = 10 * count + static_cast<std::size_t>(job[at++] - '0');
      take(g3);
      std::vector<std::uint8_t> row(8 * count);
      for (std::size_t x = 0; x < row.size(); ++x)
        row[x] = (static_cast<std::uint8_t>(job[at + x / 8]) >> (7 - x % 8)) & 1;
      at += count;
      page.PutRow(row);
      ++page.cursor;
    } else {
      ++at;
    }
  }
  page.rows.resize(page.cursor);
  return page;
}
