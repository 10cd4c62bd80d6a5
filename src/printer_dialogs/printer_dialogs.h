// The user's operations on the printer database: choosing the selected printer, and adding,
// editing, deleting and restoring printer descriptions. Each list is a pick list of the database's
// records (sorted by name); the maintenance lists let the user mark several printers with Tab, and
// act on every marked one and on the one chosen with OK. A file error is shown in an error box and
// ends the operation.
#pragma once

#include "printer_dialogs/selected_printer.h"
#include "printers/printer_database.h"

// "Select a Printer": the chosen printer becomes the selected one (PRINTER.NFO is rewritten).
void SelectPrinter(TPrinterDatabase& database, TSelectedPrinter& selected);
// "Select Printers To Edit": each marked printer in turn in the "Edit Printer Information" form.
void EditPrinters(TPrinterDatabase& database);
// "Select Printers To Delete" and "Select Printers To Un-Delete": the marked printers are deleted
// or restored. The change of the last of them reaches the file with the next read of a record or
// when the database is closed.
void DeletePrinters(TPrinterDatabase& database);
void UndeletePrinters(TPrinterDatabase& database);
// A new printer in the "Edit Printer Information" form, in the first deleted record that may be
// reused, else after the last one. It is written only when the user changed something.
void AddPrinter(TPrinterDatabase& database);
