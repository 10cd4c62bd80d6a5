// vmtool render JOBFILE [--printer NAME] [--job N] [--dpi N] [--dir DIR] -o OUT.pdf|OUT.png:
// printer output (the port's PRINTER.OUT, or any file of jobs) as the printer would put it on
// paper. The codes are read with a description of PRINTERS.PRF, named (or numbered as in
// vmtool printers list) by --printer; without it the selected printer of PRINTER.NFO. Every job
// is drawn, or job N alone; a PDF holds all the pages, a PNG is written per page, numbered
// OUT-1.png, OUT-2.png... when there are several. --dpi is the PNG's resolution (default 300).
// JOBFILE - reads the jobs from standard input, so that the printer port can pipe every job to
// vmtool render and each one becomes a PDF. Sequences the description does not know are skipped,
// each reported once on standard error: the pages are drawn all the same. Exit status 0 when the
// pages were written; 2 with one line on standard error for bad input or nothing to draw.
#include <charconv>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "command.h"
#include "printers/printer_database.h"
#include "printers/printer_selection.h"
#include "printers/record_access.h"
#include "record_text.h"
#include "render/file_reader.h"
#include "render/job_interpreter.h"
#include "render/page_drawing.h"
#include "util/error_text.h"
#include "util/files.h"
#include "util/io_error.h"
#include "util/text.h"

namespace {

constexpr std::string_view kUsage = "JOBFILE|- [--printer NAME] [--job N] [--dpi N] [--dir DIR] -o OUT.pdf|OUT.png";
constexpr double kDefaultPngDpi = 300;

struct TRenderArgs {
  std::string jobFile;
  std::string printer;  // empty: the selected printer
  std::string output;
  TProgramFolders folders;
  int job = 0;  // 0: every job
  double dpi = kDefaultPngDpi;
};

bool ReadNumber(std::string_view text, int least, int most, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
}

bool ParseArgs(const TCommandCall& call, TRenderArgs& args) {
  args.folders = ToolFolders();
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const std::string_view word = call.args[i];
    if (word != "--printer" && word != "--job" && word != "--dpi" && word != "--dir" && word != "-o") {
      if (!args.jobFile.empty()) {
        call.Fail("more than one job file; usage: vmtool render " + std::string(kUsage));
        return false;
      }
      args.jobFile = std::string(word);
      continue;
    }
    if (i + 1 == call.args.size()) {
      call.Fail(std::string(word) + " needs a value; usage: vmtool render " + std::string(kUsage));
      return false;
    }
    const std::string_view value = call.args[++i];
    int number = 0;
    if (word == "--printer") {
      args.printer = std::string(value);
    } else if (word == "--dir") {
      args.folders = TProgramFolders(std::string(value));
    } else if (word == "-o") {
      args.output = std::string(value);
    } else if (word == "--job") {
      if (!ReadNumber(value, 1, 1000000, number)) {
        call.Fail("bad job number '" + std::string(value) + "'");
        return false;
      }
      args.job = number;
    } else {
      if (!ReadNumber(value, 10, 1200, number)) {
        call.Fail("bad --dpi '" + std::string(value) + "': expected a whole number from 10 to 1200");
        return false;
      }
      args.dpi = number;
    }
  }
  if (args.jobFile.empty() || args.output.empty()) {
    call.Fail(std::string(args.jobFile.empty() ? "missing job file" : "missing -o OUT") + "; usage: vmtool render " +
              std::string(kUsage));
    return false;
  }
  return true;
}

// Reports the message and gives false.
bool Refused(const TCommandCall& call, std::string_view message) {
  call.Fail(message);
  return false;
}

// A name compared without regard to case and to runs of blanks.
std::string Comparable(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += LoCaseChar(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The description of PRINTERS.PRF that `wanted` names: its record number, its whole name, or a
// part of the name that only one printer has. Deleted printers are not found by name.
bool FindPrinter(const TCommandCall& call, const TRenderArgs& args, TPrinterInfo& printer) {
  const std::string fileName = PrinterDatabaseToRead(args.folders);
  if (!FileExists(fileName)) return Refused(call, fileName + ": " + ErrorWords(ioFileNotFound));
  TPrinterDatabase database;
  if (const std::int16_t error = database.Open(fileName); error != ioOk) {
    return Refused(call, fileName + ": " + ErrorWords(error));
  }
  int number = 0;
  if (ReadNumber(args.printer, 1, database.RecordCount(), number)) {
    if (const std::int16_t error = database.ReadRecord(number); error != ioOk) {
      return Refused(call, fileName + ": " + ErrorWords(error));
    }
    printer = database.Current();
    return true;
  }
  const std::string wanted = Comparable(args.printer);
  std::vector<TPrinterInfo> partly;
  for (int n = 1; n <= database.RecordCount(); ++n) {
    if (const std::int16_t error = database.ReadRecord(n); error != ioOk) {
      return Refused(call, fileName + ": " + ErrorWords(error));
    }
    const TPrinterInfo& record = database.Current();
    if (record.IsDeleted()) continue;
    const std::string name = Comparable(record.Name.View());
    if (name == wanted) {
      printer = record;
      return true;
    }
    if (!wanted.empty() && name.find(wanted) != std::string::npos) partly.push_back(record);
  }
  if (partly.size() == 1) {
    printer = partly.front();
    return true;
  }
  if (partly.empty()) {
    return Refused(call, "no printer '" + args.printer + "' in " + fileName + "; vmtool printers list shows them");
  }
  std::string names;
  for (const TPrinterInfo& p : partly) names += "\n  " + ShownText(p.Name.View());
  return Refused(call, "'" + args.printer + "' names several printers:" + names);
}

bool SelectedPrinter(const TCommandCall& call, const TRenderArgs& args, TPrinterInfo& printer) {
  const std::string fileName = PrinterFilePath(kSelectedPrinterFile, args.folders.settings);
  if (!FileExists(fileName)) return Refused(call, fileName + ": " + ErrorWords(ioFileNotFound));
  if (const std::int16_t error = LoadSelected(fileName, printer); error != ioOk) {
    return Refused(call, fileName + ": " + ErrorWords(error));
  }
  if (!printer.IsPrinter()) return Refused(call, fileName + ": no printer is selected; name one with --printer");
  return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && Comparable(text.substr(text.size() - end.size())) == end;
}

// OUT.png for a single page; OUT-1.png, OUT-2.png... for several.
std::string PngName(const std::string& output, std::size_t page, std::size_t pages) {
  if (pages == 1) return output;
  return output.substr(0, output.size() - 4) + "-" + std::to_string(page) + output.substr(output.size() - 4);
}

// The pages of the wanted job (0: every job) drawn as they come, into the PDF or as PNG files.
// A PNG's name depends on whether a second page follows, so the first page waits for the next.
class TPageOutput final : public TPageSink {
 public:
  TPageOutput(const TCommandCall& call, const TRenderArgs& args, bool pdf)
      : call_(call), args_(args), pdf_(pdf), pdfWriter_(args.output) {}

  void Page(std::size_t job, const TRenderedPage& page) override {
    if (args_.job > 0 && job + 1 != static_cast<std::size_t>(args_.job)) return;
    ++pages_;
    if (!error_.empty()) return;
    if (pdf_) return pdfWriter_.AddPage(page);
    if (pages_ == 1) {
      first_.emplace(page);
      return;
    }
    if (first_) {
      WritePage(*first_, 1);
      first_.reset();
    }
    WritePage(page, pages_);
  }

  std::size_t Pages() const { return pages_; }

  // Writes what is still held; an empty text, or the error that stopped the output.
  std::string Finish() {
    if (first_) WritePage(*first_, 1);
    first_.reset();
    if (pdf_ && error_.empty()) {
      error_ = pdfWriter_.Finish();
      if (error_.empty()) call_.out << args_.output << ": " << pages_ << (pages_ == 1 ? " page" : " pages") << '\n';
    }
    return error_;
  }

 private:
  void WritePage(const TRenderedPage& page, std::size_t number) {
    if (!error_.empty()) return;
    const std::string name = PngName(args_.output, number, pages_);
    error_ = WritePng(page, name, args_.dpi);
    if (error_.empty()) call_.out << name << '\n';
  }

  const TCommandCall& call_;
  const TRenderArgs& args_;
  bool pdf_;
  TPdfWriter pdfWriter_;
  std::optional<TRenderedPage> first_;
  std::size_t pages_ = 0;
  std::string error_;
};

}  // namespace

namespace {

int RenderJobs(const TCommandCall& call) {
  TRenderArgs args;
  if (!ParseArgs(call, args)) return kExitFailure;
  const bool pdf = EndsWith(args.output, ".pdf");
  if (!pdf && !EndsWith(args.output, ".png")) return call.Fail(args.output + ": the output must end in .pdf or .png");
  TPrinterInfo printer;
  if (!(args.printer.empty() ? SelectedPrinter(call, args, printer) : FindPrinter(call, args, printer))) {
    return kExitFailure;
  }
  // The jobs are read a piece at a time as the pages are drawn.
  std::int16_t readError = ioOk;
  TStreamReader reader;
  if (args.jobFile == "-") {
    reader = [&readError](char* to, std::size_t size) {
      std::cin.read(to, static_cast<std::streamsize>(size));
      if (std::cin.bad()) readError = ioDiskReadError;
      return static_cast<std::size_t>(std::cin.gcount());
    };
  } else {
    if (!FileExists(args.jobFile)) return call.Fail(args.jobFile + ": " + ErrorWords(ioFileNotFound));
    const TFileSizeResult file = RegularFileSize(args.jobFile);
    if (file.error != ioOk) return call.Fail(args.jobFile + ": " + ErrorWords(file.error));
    reader = FileReader(args.jobFile, 0, file.size, readError);
  }

  TPageOutput output(call, args, pdf);
  const TStreamSummary read = InterpretPrinterOutput(reader, printer, output);
  if (readError != ioOk)
    return call.Fail((args.jobFile == "-" ? "standard input" : args.jobFile) + ": " + ErrorWords(readError));
  const std::size_t jobCount = read.jobOffsets.size();
  if (args.job > 0 && static_cast<std::size_t>(args.job) > jobCount) {
    return call.Fail("no job " + std::to_string(args.job) + ": " + args.jobFile + " holds " + std::to_string(jobCount) +
                     (jobCount == 1 ? " job" : " jobs"));
  }
  for (const TStreamProblem& problem : read.problems) {
    call.err << "vmtool render: " << args.jobFile << ": " << ProblemText(problem) << '\n';
  }
  if (output.Pages() == 0) return call.Fail(args.jobFile + ": nothing printed" + (args.job > 0 ? " in that job" : ""));
  if (const std::string error = output.Finish(); !error.empty()) return call.Fail(error);
  return 0;
}

}  // namespace

int RunRender(const TCommandCall& call) {
  const int status = RenderJobs(call);
  ReleaseDrawingCaches();
  return status;
}
