// The printer port: where the bytes of print jobs go.
//
// The target is named by the environment variable VELMARCH_PRINTER:
//   unset or empty  the file PRINTER.OUT in the current directory; each job is appended to it;
//   |command        each job is piped to the command, run by /bin/sh -c (for example
//                   "|lp -o raw"); its output is discarded and a non-zero exit fails the job;
//   anything else   a device or file path ("/dev/usb/lp0"), opened for appending without
//                   blocking; a device that refuses or would block is "not ready".
//   a path NAME.pdf each job is appended to NAME.out and, when it ends, drawn into NAME.pdf
//                   with the selected printer (render/pdf_target.h).
// Every write is checked. A device or command that takes no more bytes for a while (10 seconds by
// default) is not ready either; it is retried for as long as the prompt says so.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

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

  // `prompt` may be null: a printer that is not ready then fails at once. `patience` is how long a
  // write waits for a busy printer before it counts as not ready.
  TPrinterPort(TPrinterTarget target, TNotReadyPrompt* prompt,
               std::chrono::milliseconds patience = kDefaultPatience);
  ~TPrinterPort() override;
  TPrinterPort(const TPrinterPort&) = delete;
  TPrinterPort& operator=(const TPrinterPort&) = delete;

  const TPrinterTarget& Target() const { return target_; }

  std::int16_t Open() override;
  std::int16_t Write(std::string_view bytes) override;
  std::int16_t Close() override;

 private:
  std::int16_t OpenPath();
  std::int16_t StartCommand();
  // Waits for the command and turns a failed exit into an error.
  std::int16_t FinishCommand();
  // True when the user wants another try after `errnoValue`, which is a not-ready error.
  bool RetryAfter(int errnoValue);
  // True when the stream takes bytes again, or has failed, within the patience.
  bool WaitWritable() const;

  TPrinterTarget target_;
  TNotReadyPrompt* prompt_;
  std::chrono::milliseconds patience_;
  int fd_ = -1;
  pid_t child_ = -1;
  off_t jobStart_ = 0;  // of a PDF target: where the job began in its side file
};
