// Reading a printer byte stream as the codes of one printer description: at each place the
// longest code of the description that the bytes start with, else a text character, one of the
// control bytes every printer knows (CR, LF, FF), or a sequence the description does not know.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "printers/printer_info.h"

enum class TCodeKind {
  Text,  // one character byte
  CarriageReturn,
  LineFeed,
  FormFeed,
  Pitch10,
  Pitch12,
  Pitch17,
  Spacing6,
  Spacing8,
  Spacing12,
  SetUp,
  Reset,
  Graphics,   // Graphics1: a column line (column style) or a raster block opens
  RasterRow,  // Graphics2 of a raster printer: a row's byte count, Graphics3 and the bytes follow
  RasterEnd,  // Graphics4 of a raster printer
  PixelDown,
  PixelUp,
  Unknown,
};

struct TCode {
  TCodeKind kind = TCodeKind::Unknown;
  std::size_t length = 0;  // bytes taken, at least 1
};

class TCodeReader {
 public:
  explicit TCodeReader(const TPrinterInfo& printer);

  // The code at `at` (which is inside `bytes`).
  TCode Read(std::string_view bytes, std::size_t at) const;

 private:
  struct TEntry {
    std::string bytes;
    TCodeKind kind;
  };
  std::vector<TEntry> entries_;  // longest first; among equal codes the first field wins
};

// How many bytes an escape sequence at `at` that no description names is taken to have: the
// parameterised form (ESC, a byte 33 to 47, then values and parameter letters up to an upper-case
// letter) as a whole, otherwise ESC and the byte after it.
std::size_t UnknownEscapeLength(std::string_view bytes, std::size_t at);
