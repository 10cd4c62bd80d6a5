// One printer description: the record of 394 bytes that the printer database (PRINTERS.PRF) and
// the selected-printer file (PRINTER.NFO) hold, written byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "util/pstring.h"
#include "util/real48.h"

// Bits of TPrinterInfo::Flags.
inline constexpr std::uint8_t pfDeleted = 0x01;   // left out of every list but "Un-Delete"
inline constexpr std::uint8_t pfReusable = 0x04;  // a deleted record a new printer may overwrite
inline constexpr std::uint8_t pfEditable = 0x08;  // listed by "Select Printers To Edit"
inline constexpr std::uint8_t pfListed = 0x20;    // without it a record is never listed
// Flags of a new printer record: bits 1 to 6.
inline constexpr std::uint8_t kNewPrinterFlags = 0x7E;

// Codes are raw bytes (0 to 255) as they go to the printer; reals are kept as their stored bytes
// so that a record read and written again is unchanged. Flags 0 means "no printer": a cleared
// record (all bytes zero) is how PRINTER.NFO says that none was chosen.
struct TPrinterInfo {
  static constexpr std::size_t kSize = 394;
  using TBytes = std::array<std::uint8_t, kSize>;

  std::uint8_t Flags = 0;
  TPString<50> Name;
  TPString<25> Pitch10;
  TPString<25> Pitch12;
  TPString<25> Pitch17;
  TPString<25> Spacing6;
  TPString<25> Spacing8;
  TPString<25> Spacing12;
  TPString<25> SetUp;  // sent at the start of every job, after Reset
  TPString<25> Reset;  // sent at the start and at the end of every job
  TPString<5> FormFeed;
  TPString<25> Graphics1;  // opens a graphics line (column style) or a raster block
  TPString<10> Graphics2;
  TPString<10> Graphics3;
  TPString<10> Graphics4;  // closes a raster block
  TPString<10> PixUp;
  TPString<10> PixDown;  // advances the paper one pixel row (column style)
  TPString<10> PixLeft;
  TPString<10> PixRight;
  TReal48 AreaWidth{};   // printable width, inches
  TReal48 AreaLength{};  // printable length, inches
  TReal48 DpiH{};        // graphics resolution, dots per inch
  TReal48 DpiV{};
  std::uint8_t RasterStyle = 0;  // 1: graphics go as raster rows; 0: as columns of pins

  // The record as stored, and back; Read takes any bytes.
  TBytes Bytes() const;
  static TPrinterInfo FromBytes(const TBytes& bytes);

  bool IsDeleted() const { return (Flags & pfDeleted) != 0; }
  bool IsRaster() const { return RasterStyle != 0; }
  // False for the cleared record of "no printer selected".
  bool IsPrinter() const { return Flags != 0; }

  // Records are equal when all 394 stored bytes are.
  friend bool operator==(const TPrinterInfo& a, const TPrinterInfo& b) { return a.Bytes() == b.Bytes(); }
};
