// The error box of a printer file (PRINTERS.PRF or PRINTER.NFO) that could not be read or
// written: it names the file and the error in the words of the error table. The operation that
// met the error ends; the program goes on.
#pragma once

#include <string>

#include "printers/printer_selection.h"

// "Printer File : NAME", a line break, and the error's words.
std::string PrinterFileErrorText(const TPrinterFileError& failure);
// Shows that text in the framework's error box with an OK button; nothing when there was no error.
// True when it showed one.
bool ShowPrinterFileError(const TPrinterFileError& failure);
