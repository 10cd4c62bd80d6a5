// The printer port: where the bytes of print jobs go.
//
// The target is named by the environment variable VELMARCH_PRINTER:
//   unset or empty  the file PRINTER.OUT in the current directory; each job is appended to it;
//   |command        each job is piped to the command, run by /bin/sh -c (for example
//                   "|lp -o raw", see print/print_command.h); a non-zero exit fails the job;
//   anything else   a device or file path ("/dev/usb/lp0"), opened for appending without
//                   blocking; a device that refuses or would block is "not ready".
//   a path NAME.pdf each job is appended to NAME.out and, when it ends, drawn into NAME.pdf
//                   with the selected printer by the drawer given to the port (print/pdf_target.h);
//                   without one the jobs stay in NAME.out.
// Every write is checked. Waiting never holds the program up: while the port waits for a busy
// printer, or for the command at the end of a job, it polls the attendant, which lets the program
// run and tells of the user's Cancel. A device or command that takes no bytes for the patience
// (10 seconds by default) is not ready either; it is retried for as long as the attendant says so.
// Once a job is given up (the user cancelled it, or a write failed) the port waits only while the
// printer still takes bytes, so that a working printer gets the end of the job; one that takes
// nothing for the grace (a second by default) is left: a command then gets end of input and, when
// it has not ended, is ended (SIGTERM, then SIGKILL). Close gives ioPrintCancelled for a job the
// user cancelled.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "print/pdf_target.h"
#include "print/print_command.h"
#include "print/printer_stream.h"

inline constexpr std::string_view kPrinterTargetVariable = "VELMARCH_PRINTER";
inline constexpr std::string_view kDefaultPrinterFile = "PRINTER.OUT";

struct TPrinterTarget {
  enum class TKind { File, Command };
  TKind kind = TKind::File;
  std::string name;  // the path, or the command without its '|' (the program's CP437 form)
};

// The target that a value of VELMARCH_PRINTER names (nullptr or empty: the default file).
TPrinterTarget PrinterTargetOf(const char* variable);
// The target of the environment at start-up.
TPrinterTarget PrinterTargetFromEnvironment();

class TPrinterPort final : public TPrinterStream {
 public:
  static constexpr std::chrono::milliseconds kDefaultPatience{10000};
  static constexpr std::chrono::milliseconds kDefaultGrace{1000};

  // `attendant` may be null: a printer that is not ready then fails at once, and nothing cancels.
  // `patience` is how long the port waits for a busy printer before it asks whether to go on;
  // `grace` how long a job given up still waits for a printer that takes nothing.
  TPrinterPort(TPrinterTarget target, TPrinterAttendant* attendant,
               std::chrono::milliseconds patience = kDefaultPatience, std::chrono::milliseconds grace = kDefaultGrace);
  ~TPrinterPort() override;
  TPrinterPort(const TPrinterPort&) = delete;
  TPrinterPort& operator=(const TPrinterPort&) = delete;

  // The drawer of a PDF target's jobs into its PDF.
  void DrawPdfJobsWith(TPdfJobDrawer drawer) { drawPdf_ = drawer; }

  std::int16_t Open() override;
  std::int16_t Write(std::string_view bytes) override;
  std::int16_t Close() override;

 private:
  using TClock = std::chrono::steady_clock;

  std::int16_t OpenPath();
  // True when the user wants another try after `errnoValue`, which is a not-ready error.
  bool RetryAfter(int errnoValue);
  // Polls the attendant; a Cancel gives the job up.
  void NoteCancel();
  // From now on the job ends: the printer has the grace to take bytes.
  void GiveUp();
  // The printer took bytes: a job given up gets its grace again.
  void NoteProgress();
  // How long the port waits for a printer that has taken nothing since `busySince`.
  TClock::time_point WaitLimit(TClock::time_point busySince) const;
  // After a wait in which the printer took nothing since `busySince`: ioOk to wait on, or the
  // error that ends the wait (the patience ran out and the user gave up; the grace ran out).
  std::int16_t KeepWaiting(TClock::time_point& busySince);
  // Waits until the stream takes bytes again (or has failed: the next write tells which).
  std::int16_t WaitWritable();
  // Lets the command read what its pipe still holds before it gets end of input.
  std::int16_t Drain();
  // Waits for the command to end; one that outlives the grace of a job given up is ended.
  std::int16_t FinishCommand();

  TPrinterTarget target_;
  TPrinterAttendant* attendant_;
  std::chrono::milliseconds patience_;
  std::chrono::milliseconds grace_;
  int fd_ = -1;
  TPrintCommand command_;
  TPdfJobDrawer drawPdf_ = nullptr;
  off_t jobStart_ = 0;                          // of a PDF target: where the job began in its side file
  bool cancelled_ = false;                      // the user cancelled this job
  std::optional<TClock::time_point> giveUpAt_;  // of a job given up: when to stop waiting
};
