/*
 * Runs the printer commands on the program's shared printer database and selected printer.
 * HandlePrinterCommand returns whether the command was one of its own.
 */
#include "app/printer_commands.h"

#include "app/app_commands.h"
#include "framework/message_box.h"
#include "printer_dialogs/printer_dialogs.h"
#include "printer_dialogs/program_printers.h"
#include "printers/printer_commands.h"

std::string PrinterInfoText(const TPrinterInfo& printer) { return "Active Print Device :\r" + printer.Name.Str(); }

void ShowPrinterInfo(const TPrinterInfo& printer) {
  MessageBoxRect(kPrinterInfoBounds, PrinterInfoText(printer), mfInformation | mfOKButton);
}

bool HandlePrinterCommand(std::uint16_t command) {
  TProgramPrinters* printers = ProgramPrinters;
  // Without printer objects even a printer command counts as not handled.
  if (printers == nullptr) return false;
  TPrinterDatabase& database = printers->database;
  switch (command) {
    // Only this command is given the selection to change; the four database commands get the
    // database alone.
    case cmSelectPrinter: SelectPrinter(database, printers->selected); break;
    case cmShowPrinterInfo: ShowPrinterInfo(printers->selected.printer); break;
    case cmAddPrinter: AddPrinter(database); break;
    case cmEditPrinters: EditPrinters(database); break;
    case cmDeletePrinters: DeletePrinters(database); break;
    case cmUndeletePrinters: UndeletePrinters(database); break;
    default: return false;
  }
  return true;
}
