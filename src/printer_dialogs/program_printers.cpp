/*
 * Opens and closes the program's printer objects, reporting one failure for each step. The file
 * name is set first because Load reads it.
 */
#include "printer_dialogs/program_printers.h"

#include <string>

#include "printers/printer_selection.h"

TPrinterFileError StartPrinters(TProgramPrinters& printers, const TProgramFolders& folders) {
  printers.selected.fileName = PrinterFilePath(kSelectedPrinterFile, folders.settings);
  const TPrinterFileError opened = OpenPrinterFiles(printers.database, folders);
  const std::int16_t loaded = printers.selected.Load();
  // A failure to open takes precedence over one from Load.
  if (opened.Failed()) return opened;
  return {printers.selected.fileName, loaded};
}

TPrinterFileError StopPrinters(TProgramPrinters& printers) {
  return {printers.database.FileName(), printers.database.Close()};
}
