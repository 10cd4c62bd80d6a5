// The fatal-error reporter: prints a short report of an error code on standard output and, unless
// told otherwise, ends the program.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>

class TErrorReporter {
 public:
  // Reports go to `out`; ending the program calls `Halt` with the exit code (std::exit by default;
  // tests replace it). The screen is given back before the report through `BeforeReport`.
  explicit TErrorReporter(std::ostream& out);

  // Whether a report ends the program (true after construction).
  bool HaltAfterReport = true;
  std::function<void(int)> Halt;
  // Runs before a report is printed (the application gives the terminal back here, so that the
  // report stays readable on the normal screen). Empty by default.
  std::function<void()> BeforeReport;

  // Prints the report of `code` with the process, DBF file and index names; code 0 prints nothing.
  void Report(std::int16_t code, std::string_view processName, std::string_view dbfFileName = {},
              std::string_view indexes = {});

 private:
  std::ostream& out_;
};

// The program-wide reporter, created at start-up before the application object.
extern std::unique_ptr<TErrorReporter> ErrorReporter;

// Creates ErrorReporter writing to `out`; when even that allocation fails, writes
// "Memory Allocation Error Opening Error Object..." and ends the program with exit code 0.
void InitErrorReporter(std::ostream& out);
