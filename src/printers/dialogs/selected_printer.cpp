/*
 * The file work is passed to LoadSelected and SaveSelected; saving writes first, so a failed write
 * leaves the copy unchanged.
 */
#include "printers/dialogs/selected_printer.h"

#include "printers/printer_selection.h"
#include "util/io_error.h"

std::int16_t TSelectedPrinter::Load() { return LoadSelected(fileName, printer); }

std::int16_t TSelectedPrinter::Save(const TPrinterInfo& chosen) {
  const std::int16_t error = SaveSelected(fileName, chosen);
  if (error == ioOk) printer = chosen;
  return error;
}
