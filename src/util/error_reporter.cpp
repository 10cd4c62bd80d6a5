/*
 * Prints a fatal error block to a stream and then, if set to, halts the program. InitErrorReporter
 * makes the shared reporter, which has to exist before anything reports through it.
 */
#include "util/error_reporter.h"

#include <cstdlib>
#include <new>
#include <ostream>

#include "util/error_text.h"
#include "util/text.h"

std::unique_ptr<TErrorReporter> ErrorReporter;

TErrorReporter::TErrorReporter(std::ostream& out) : Halt([](int code) { std::exit(code); }), out_(out) {}

void TErrorReporter::Report(std::int16_t code, std::string_view processName, std::string_view dbfFileName,
                            std::string_view indexes) {
  // Code 0 means no error: nothing is printed, and neither BeforeReport nor Halt runs.
  if (code == 0) return;
  if (BeforeReport) BeforeReport();
  out_ << '\n';
  out_ << "FATAL ERROR  : " << Justify(">" + IntText(code), 3) << "  " << ErrorText(code) << '\n';
  out_ << "ProcessName  : " << processName << '\n';
  if (!dbfFileName.empty()) out_ << "DBF FileName : " << dbfFileName << '\n';
  if (!indexes.empty()) out_ << "Indexes      : " << indexes << '\n';
  // Flushed before Halt, which by default ends the process.
  out_.flush();
  if (HaltAfterReport) Halt(0);
}

void InitErrorReporter(std::ostream& out) {
  try {
    ErrorReporter = std::make_unique<TErrorReporter>(out);
  } catch (const std::bad_alloc&) {
    // Written straight to the stream, since there is no reporter to print it.
    out << "Memory Allocation Error Opening Error Object...\n";
    out.flush();
    std::exit(0);
  }
}
