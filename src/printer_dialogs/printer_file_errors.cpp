/*
 * Turns a printer file failure into a message and shows it, telling the caller through the result
 * whether to stop.
 */
#include "printer_dialogs/printer_file_errors.h"

#include "framework/message_box.h"
#include "util/error_text.h"
#include "util/text.h"

std::string PrinterFileErrorText(const TPrinterFileError& failure) {
  std::string words = ErrorWords(failure.error);
  // Without words for error 250, the second line would read "Error 250".
  if (words.empty()) words = "Error " + IntText(failure.error);
  return "Printer File : " + failure.fileName + "\r" + words;
}

bool ShowPrinterFileError(const TPrinterFileError& failure) {
  if (!failure.Failed()) return false;
  MessageBox(PrinterFileErrorText(failure), mfError | mfOKButton);
  return true;
}
