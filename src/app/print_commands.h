// The print commands of the program: Print Game (F7 in a Chess Window), Print 4 Games and Print
// Film, each a report run under a progress box; and the program-wide print objects they use,
// created at start-up: the printer port, which gets the device's output in blocks, the print
// device holding the selected printer and the piece image set.
#pragma once

#include <cstdint>

#include "print/block_stream.h"
#include "print/piece_images.h"
#include "print/print_device.h"
#include "print/printer_port.h"
#include "printers/printer_info.h"
#include "util/progress.h"

class TCameraWindow;

// The user at the printer: "Printer not ready..." is asked with Retry and Cancel, and while the
// port waits, the progress box of the running report lets events through and tells of its Cancel.
class TBoxAttendant final : public TPrinterAttendant {
 public:
  bool RetryNotReady() override;
  bool Cancelled() override { return progress_ != nullptr && progress_->Cancelled(); }
  // The progress of the running report; nullptr between reports.
  void Attend(TProgressSink* progress) { progress_ = progress; }

 private:
  TProgressSink* progress_ = nullptr;
};

struct TProgramPrinting {
  // The port at the target of the environment; the device takes `selected`; the images are empty.
  explicit TProgramPrinting(const TPrinterInfo& selected);

  TBoxAttendant attendant;
  TPrinterPort port;
  TBlockStream blocks;
  TPrintDevice device;
  TPieceImageSet images;
};

// The running program's print objects; nullptr before start-up and after exit.
inline TProgramPrinting* ProgramPrinting = nullptr;

// Carries out cmPrintGame (on the focused Chess Window), cmPrintDesktop and cmPrintFilm (on the
// camera's film); false for any other command. Without print objects the commands do nothing.
bool HandlePrintCommand(std::uint16_t command, TCameraWindow* camera);
