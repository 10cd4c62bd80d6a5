// The printer objects of the running program, from the start-up step to the exit step: the
// printer database and the selected printer. The application's printer commands and printing
// reach them through ProgramPrinters.
#pragma once

#include "printer_dialogs/printer_file_errors.h"
#include "printer_dialogs/selected_printer.h"
#include "printers/printer_database.h"
#include "util/program_dir.h"

struct TProgramPrinters {
  TPrinterDatabase database;
  TSelectedPrinter selected;
};

// The running program's printer objects; nullptr before the start-up step and after the exit step.
inline TProgramPrinters* ProgramPrinters = nullptr;

// The start-up step in the program's folders: the database is opened (an empty
// PRINTERS.PRF is created when there is none), PRINTER.NFO is repaired to one record when its size
// is wrong, and the selected printer is loaded from it. Every step runs whatever the ones before
// gave; the first failure comes back, to be shown once the screen is up.
[[nodiscard]] TPrinterFileError StartPrinters(TProgramPrinters& printers, const TProgramFolders& folders);
// The exit step: a pending change of the database's buffer is written.
[[nodiscard]] TPrinterFileError StopPrinters(TProgramPrinters& printers);
