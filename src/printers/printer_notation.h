// The readable form of printer descriptions, in which the shipped descriptions are written
// (data/printers/) and vmtool adds, edits and shows them. One "Field = value" line per field:
//
//   ; Epson 9-pin printers in 8-dot single density
//   Name        = Epson FX/LX (9-pin)  60 x 72 dpi
//   Pitch10     = #018#027P
//   AreaWidth   = 8
//   RasterStyle = no
//
// Each "Name" line starts a new description; the fields after it belong to that description until
// the next "Name". Field names are those of TPrinterInfo, in any case. Codes are in the code text
// notation (printers/printer_codes.h); reals are decimal numbers within their ranges
// (printers/printer_ranges.h); RasterStyle is yes or no; Flags, which a new printer need not
// give, is a number (decimal or 0x hexadecimal). Every description gives its four reals (its
// page and resolution, without which it cannot print); other fields not given are empty codes,
// no and 0x7E. Blank lines and lines starting with ';' are ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printers/printer_info.h"

struct TNotationResult {
  std::vector<TPrinterInfo> printers;
  std::string error;  // empty, or what is wrong ("line N: ..." for the first faulty line)

  bool Ok() const { return error.empty(); }
};

// The descriptions of a text, each a new printer record (kNewPrinterFlags unless Flags is given).
// A text without any description, or with any faulty line, gives no printers and the first fault.
TNotationResult ParsePrinterDescriptions(std::string_view text);

// Sets one field from its notation ("Pitch10", "#027P"). Empty when done; otherwise why not, and
// the record is unchanged. A code or name too long for its field is refused, never cut.
std::string SetPrinterField(TPrinterInfo& printer, std::string_view field, std::string_view value);

// The description of a record in the notation, every field on its line, Name first. The Name is
// written as its bytes are, or as `showName` gives it (to make the bytes safe on a terminal).
using TNameShower = std::string (*)(std::string_view name);
std::string FormatPrinterDescription(const TPrinterInfo& printer, TNameShower showName = nullptr);

// A real as the shortest decimal text that gives the same stored bytes back ("8", "10.5").
std::string RealText(const TReal48& real);
