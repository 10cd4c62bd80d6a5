// The raw byte stream a print job goes to, as the print device sees it: opened when a job starts,
// written piece by piece, closed when the job ends. Errors are the error numbers of
// util/io_error.h (ioOk on success).
#pragma once

#include <cstdint>
#include <string_view>

#include "util/io_error.h"

class TPrinterStream {
 public:
  virtual ~TPrinterStream() = default;
  virtual std::int16_t Open() = 0;
  // Writes every byte, or gives the error that stopped it.
  virtual std::int16_t Write(std::string_view bytes) = 0;
  // Ends the job; for a command, its exit status is checked here.
  virtual std::int16_t Close() = 0;
};

// The user at the printer, as the port sees them while a job runs. The application answers with
// its boxes.
class TPrinterAttendant {
 public:
  virtual ~TPrinterAttendant() = default;
  // Asked when the printer is not ready (the device refuses, or takes nothing for a while): true
  // to try again, false to give up.
  virtual bool RetryNotReady() = 0;
  // Polled while the port waits for the printer or the command: lets the program run meanwhile
  // (its clock, the progress box), and is true once the user has cancelled the job.
  virtual bool Cancelled() = 0;
};

// The error of a printer that stayed not ready until the user gave up.
inline constexpr std::int16_t ioPrinterNotReady = 152;
// The job was cancelled by the user: it ended early, and there is no error to show.
inline constexpr std::int16_t ioPrintCancelled = 1000;
