// vmtool printers [--dir DIR] SUBCOMMAND: the printer database PRINTERS.PRF of the program
// directory (or of DIR), through the same database code as the program.
//   list                  number, name, deleted flag, graphics style and resolution of each record
//   show N                record N in the notation of data/printers/
//   add FILE              adds each description of FILE (same notation), reusing deleted slots
//   edit N FIELD=VALUE... changes fields of record N (codes in the code text notation)
//   delete N, undelete N  sets or clears the deleted flag of record N
// Exit status 0; 2 with one line on standard error for bad input or a file error.
#include <charconv>
#include <ostream>
#include <string>

#include "command.h"
#include "printers/printer_database.h"
#include "printers/printer_notation.h"
#include "printers/printer_selection.h"
#include "printers/record_access.h"
#include "record_text.h"
#include "util/error_text.h"
#include "util/files.h"
#include "util/io_error.h"

namespace {

constexpr std::string_view kUsage =
    "[--dir DIR] list | show N | add FILE | edit N FIELD=VALUE... | delete N | undelete N";

// One run: the call without its --dir option, and the database it works on.
struct TPrintersRun {
  const TCommandCall& call;
  std::vector<std::string_view> words;  // the subcommand and its arguments
  std::string fileName;
  std::string shipped;  // an installed program's shipped database, read until the first change
  TPrinterDatabase database;

  int Fail(std::string_view message) const { return call.Fail(message); }
  int FileFailed(std::int16_t error) const { return Fail(fileName + ": " + ErrorWords(error)); }

  // Opens the database; a command that only reads it needs an existing file.
  bool Open(bool create, int& status) {
    if (!create && !FileExists(fileName) && !FileExists(shipped)) {
      status = FileFailed(ioFileNotFound);
      return false;
    }
    if (const std::int16_t error = database.Open(fileName, shipped); error != ioOk) {
      status = FileFailed(error);
      return false;
    }
    return true;
  }

  // Reads the record of a number argument into the buffer.
  bool ReadNumbered(std::string_view text, int& n, int& status) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > database.RecordCount()) {
      status = Fail("no printer '" + std::string(text) + "': the database has " +
                    std::to_string(database.RecordCount()) + " records");
      return false;
    }
    if (const std::int16_t readError = database.ReadRecord(n); readError != ioOk) {
      status = FileFailed(readError);
      return false;
    }
    return true;
  }

  // Writes the buffer as record n and reports it as `done`.
  int Written(std::string_view done, int n) {
    database.SetModified(true);
    if (const std::int16_t error = database.Close(); error != ioOk) return FileFailed(error);
    call.out << done << ' ' << n << ": " << ShownText(database.Current().Name.View()) << '\n';
    return 0;
  }
};

bool ArgumentsAre(const TPrintersRun& run, std::size_t count, std::string_view usage) {
  if (run.words.size() == count + 1) return true;
  run.Fail(std::string(run.words.size() < count + 1 ? "missing argument" : "too many arguments") +
           "; usage: vmtool printers " + std::string(usage));
  return false;
}

int List(TPrintersRun& run) {
  if (!ArgumentsAre(run, 0, "list")) return kExitFailure;
  int status = 0;
  if (!run.Open(false, status)) return status;
  TPrinterDatabase& database = run.database;
  for (int n = 1; n <= database.RecordCount(); ++n) {
    if (const std::int16_t error = database.ReadRecord(n); error != ioOk) return run.FileFailed(error);
    const TPrinterInfo& printer = database.Current();
    run.call.out << n << '\t' << ShownText(printer.Name.View()) << '\t' << (printer.IsDeleted() ? "deleted" : "-")
                 << '\t' << (printer.IsRaster() ? "raster" : "column") << '\t' << RealText(printer.DpiH) << 'x'
                 << RealText(printer.DpiV) << '\n';
  }
  return 0;
}

int Show(TPrintersRun& run) {
  if (!ArgumentsAre(run, 1, "show N")) return kExitFailure;
  int status = 0;
  int n = 0;
  if (!run.Open(false, status) || !run.ReadNumbered(run.words[1], n, status)) return status;
  run.call.out << FormatPrinterDescription(run.database.Current(), &ShownText);
  return 0;
}

int Add(TPrintersRun& run) {
  if (!ArgumentsAre(run, 1, "add FILE")) return kExitFailure;
  const std::string source(run.words[1]);
  std::string text;
  if (const std::int16_t error = ReadWholeFile(source, text); error != ioOk) {
    return run.Fail(source + ": " + ErrorWords(error));
  }
  const TNotationResult parsed = ParsePrinterDescriptions(text);
  if (!parsed.Ok()) return run.Fail(source + ": " + parsed.error);
  int status = 0;
  if (!run.Open(true, status)) return status;
  TPrinterDatabase& database = run.database;
  for (const TPrinterInfo& printer : parsed.printers) {
    const TSlotResult slot = database.StartNewRecord();
    if (slot.error != ioOk) return run.FileFailed(slot.error);
    if (slot.number == 0) return run.Fail(run.fileName + ": the database is full");
    database.Current() = printer;
    if (const int written = run.Written("added", slot.number); written != 0) return written;
  }
  return 0;
}

int Edit(TPrintersRun& run) {
  if (run.words.size() < 3) {
    return run.Fail("missing argument; usage: vmtool printers edit N FIELD=VALUE...");
  }
  int status = 0;
  int n = 0;
  if (!run.Open(false, status) || !run.ReadNumbered(run.words[1], n, status)) return status;
  TPrinterInfo changed = run.database.Current();
  for (std::size_t i = 2; i < run.words.size(); ++i) {
    const std::string_view assignment = run.words[i];
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
      return run.Fail("expected FIELD=VALUE, not '" + std::string(assignment) + "'");
    }
    const std::string error = SetPrinterField(changed, assignment.substr(0, equals), assignment.substr(equals + 1));
    if (!error.empty()) return run.Fail(error);
  }
  if (changed == run.database.Current()) {
    run.call.out << "unchanged " << n << ": " << ShownText(changed.Name.View()) << '\n';
    return 0;
  }
  run.database.Current() = changed;
  return run.Written("edited", n);
}

int SetDeleted(TPrintersRun& run, bool deleted) {
  if (!ArgumentsAre(run, 1, deleted ? "delete N" : "undelete N")) return kExitFailure;
  int status = 0;
  int n = 0;
  if (!run.Open(false, status) || !run.ReadNumbered(run.words[1], n, status)) return status;
  TPrinterInfo& printer = run.database.Current();
  printer.Flags = static_cast<std::uint8_t>(deleted ? printer.Flags | pfDeleted : printer.Flags & ~pfDeleted);
  return run.Written(deleted ? "deleted" : "undeleted", n);
}

}  // namespace

int RunPrinters(const TCommandCall& call) {
  TPrintersRun run{call, {}, {}, {}, {}};
  TProgramFolders folders = ToolFolders();
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    if (call.args[i] != "--dir") {
      run.words.push_back(call.args[i]);
    } else if (i + 1 < call.args.size()) {
      folders = TProgramFolders(std::string(call.args[++i]));
    } else {
      return call.Fail("--dir needs a directory");
    }
  }
  if (run.words.empty()) return call.Fail("missing subcommand; usage: vmtool printers " + std::string(kUsage));
  run.fileName = PrinterFilePath(kPrinterDatabaseFile, folders.settings);
  if (folders.Installed()) run.shipped = PrinterFilePath(kPrinterDatabaseFile, folders.data);

  const std::string_view subcommand = run.words[0];
  if (subcommand == "list") return List(run);
  if (subcommand == "show") return Show(run);
  // The commands that change the database write it to the settings folder.
  if (const std::int16_t error = MakeSettingsFolder(folders); error != ioOk) {
    return call.Fail(folders.settings + ": " + ErrorWords(error));
  }
  if (subcommand == "add") return Add(run);
  if (subcommand == "edit") return Edit(run);
  if (subcommand == "delete") return SetDeleted(run, true);
  if (subcommand == "undelete") return SetDeleted(run, false);
  return call.Fail("unknown subcommand '" + std::string(subcommand) + "'; usage: vmtool printers " +
                   std::string(kUsage));
}
