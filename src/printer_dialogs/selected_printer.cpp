#include "printer_dialogs/selected_printer.h"

#include "printers/printer_selection.h"
#include "util/io_error.h"

std::int16_t TSelectedPrinter::Load() {
  // Taken before the reading, so that a change made meanwhile counts as one.
  identity = TFileIdentity::Capture(fileName);
  return LoadSelected(fileName, printer);
}

std::int16_t TSelectedPrinter::Save(const TPrinterInfo& chosen, bool overwriteChange) {
  const std::int16_t error = SaveSelected(fileName, chosen, overwriteChange ? TFileIdentity() : identity, &identity);
  if (error == ioOk) printer = chosen;
  return error;
}
