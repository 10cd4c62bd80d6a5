#include "printer_dialogs/program_printers.h"

#include <string>

#include "printers/printer_selection.h"

TPrinterFileError StartPrinters(TProgramPrinters& printers, std::string_view directory) {
  printers.selected.fileName = PrinterFilePath(kSelectedPrinterFile, directory);
  const TPrinterFileError opened = OpenPrinterFiles(printers.database, directory);
  const std::int16_t loaded = printers.selected.Load();
  if (opened.Failed()) return opened;
  return {printers.selected.fileName, loaded};
}

TPrinterFileError StopPrinters(TProgramPrinters& printers) {
  return {printers.database.FileName(), printers.database.Close()};
}
