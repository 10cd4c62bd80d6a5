// printergen SOURCE... -o PRINTERS.PRF: the printer database from readable descriptions
// (printers/printer_notation.h), one record per description in the order of the sources. Names
// must differ, so that every entry of a pick list can be told apart. Exit status 2, with one line
// naming the file and line, on any fault; the output is then left as it was.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "printers/printer_database.h"
#include "printers/printer_notation.h"
#include "printers/record_access.h"
#include "util/error_text.h"

namespace {

constexpr int kExitFailure = 2;

int Fail(const std::string& message) {
  std::fprintf(stderr, "printergen: %s\n", message.c_str());
  return kExitFailure;
}

// Writes the records into a new database file; 0 or the error number.
std::int16_t WriteDatabase(const std::string& fileName, const std::vector<TPrinterInfo>& printers) {
  TPrinterDatabase database;
  if (const std::int16_t error = database.Open(fileName); error != 0) return error;
  for (const TPrinterInfo& printer : printers) {
    const TSlotResult slot = database.StartNewRecord();
    if (slot.error != 0) return slot.error;
    database.Current() = printer;
    if (const std::int16_t error = database.WriteCurrent(); error != 0) return error;
  }
  return database.Close();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> sources;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else {
      sources.emplace_back(word);
    }
  }
  if (sources.empty() || output.empty()) return Fail("usage: printergen SOURCE... -o PRINTERS.PRF");

  std::vector<TPrinterInfo> printers;
  std::set<std::string> names;
  for (const std::string& source : sources) {
    std::string text;
    if (const std::int16_t error = ReadWholeFile(source, text); error != 0) {
      return Fail(source + ": " + ErrorWords(error));
    }
    const TNotationResult parsed = ParsePrinterDescriptions(text);
    if (!parsed.Ok()) return Fail(source + ": " + parsed.error);
    for (const TPrinterInfo& printer : parsed.printers) {
      if (!names.insert(printer.Name.Str()).second)
        return Fail(source + ": the name '" + printer.Name.Str() + "' is used twice");
      printers.push_back(printer);
    }
  }

  // The new file takes the place of the old one only when complete.
  const std::string partial = output + ".new";
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  if (const std::int16_t error = WriteDatabase(partial, printers); error != 0) {
    std::filesystem::remove(partial, ignored);
    return Fail(partial + ": " + ErrorWords(error));
  }
  std::error_code renamed;
  std::filesystem::rename(partial, output, renamed);
  if (renamed) {
    std::filesystem::remove(partial, ignored);
    return Fail(output + ": " + renamed.message());
  }
  return 0;
}
