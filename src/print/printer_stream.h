// The raw byte stream a print job goes to, as the print device sees it: opened when a job starts,
// written piece by piece, closed when the job ends. Errors are the error numbers of
// util/io_error.h (ioOk on success).
#pragma once

#include <cstdint>
#include <string_view>

class TPrinterStream {
 public:
  virtual ~TPrinterStream() = default;
  virtual std::int16_t Open() = 0;
  // Writes every byte, or gives the error that stopped it.
  virtual std::int16_t Write(std::string_view bytes) = 0;
  // Ends the job; for a command, its exit status is checked here.
  virtual std::int16_t Close() = 0;
};

// The question put to the user when the printer is not ready (the device refuses or would block):
// true to try again, false to give up. The application asks it with a ChoiceBox.
class TNotReadyPrompt {
 public:
  virtual ~TNotReadyPrompt() = default;
  virtual bool RetryNotReady() = 0;
};

// The error of a printer that stayed not ready until the user gave up.
inline constexpr std::int16_t ioPrinterNotReady = 152;
// A write that the device or command refused ("Device Write Fault").
inline constexpr std::int16_t ioDeviceWriteFault = 160;
