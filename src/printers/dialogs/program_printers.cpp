/*
 * Starts and stops the printer objects for a single directory. StartPrinters sets the selected
 * printer's file name before Load uses it, and loads even when opening failed.
 */
#include "printers/dialogs/program_printers.h"

#include <string>

#include "printers/printer_selection.h"

TPrinterFileError StartPrinters(TProgramPrinters& printers, std::string_view directory) {
  printers.selected.fileName = PrinterFilePath(kSelectedPrinterFile, directory);
  const std::int16_t opened = OpenPrinterFiles(printers.database, directory);
  const std::int16_t loaded = printers.selected.Load();
  // OpenPrinterFiles does not say which of its two files failed: both are named then.
  if (opened != ioOk)
    return {PrinterFilePath(std::string(kPrinterDatabaseFile) + " / " + std::string(kSelectedPrinterFile), directory),
            opened};
  // Reached only when opening succeeded, so the result carries Load's code, which may be ioOk.
  return {printers.selected.fileName, loaded};
}

TPrinterFileError StopPrinters(TProgramPrinters& printers) {
  return {printers.database.FileName(), printers.database.Close()};
}
