// The selected printer: the file that keeps it (PRINTER.NFO) and the program's copy of it, which
// printing uses.
#pragma once

#include <cstdint>
#include <string>

#include "printers/printer_info.h"
#include "util/file_identity.h"

struct TSelectedPrinter {
  std::string fileName;    // the full name of PRINTER.NFO
  TPrinterInfo printer;    // a cleared record while none is selected
  TFileIdentity identity;  // the file as it was read or last written here

  // The copy takes the file's record (a cleared one when the file cannot be read).
  [[nodiscard]] std::int16_t Load();
  // Writes `chosen` as the whole file; the copy takes it only when that worked. A file another
  // program changed since it was read or written here is left alone (ioChangedElsewhere) unless
  // `overwriteChange`.
  [[nodiscard]] std::int16_t Save(const TPrinterInfo& chosen, bool overwriteChange = false);
};
