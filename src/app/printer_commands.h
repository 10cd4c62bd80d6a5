// The application's printer commands: Select a Printer and Show Printer Info of the Printer menu,
// and the four printer database commands (add, edit, delete and un-delete printers), which no
// menu item or key of the program posts. They work on the program's printer objects
// (ProgramPrinters).
#pragma once

#include <cstdint>
#include <string>

#include "framework/geometry.h"
#include "printers/printer_info.h"

// Where the "Active Print Device :" box stands on the desktop.
inline const TRect kPrinterInfoBounds{11, 11, 68, 19};

// The text of the box: "Active Print Device :", a line break and the printer's name.
std::string PrinterInfoText(const TPrinterInfo& printer);
// Shows it in the framework's information box with an OK button.
void ShowPrinterInfo(const TPrinterInfo& printer);

// Carries out `command` when it is one of the printer commands; false for any other, and while
// the program has no printer objects.
bool HandlePrinterCommand(std::uint16_t command);
