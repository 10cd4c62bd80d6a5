// Any bytes as the printer database, as the selected-printer file and as a text of printer
// descriptions: nothing may crash, hang or read out of bounds; the selected-printer file is always
// repaired to one record; every description read from the text shows and reads back unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "printers/printer_database.h"
#include "printers/printer_notation.h"
#include "printers/printer_selection.h"
#include "printers/record_access.h"

namespace {

// One scratch directory for the whole run, removed when the fuzzer exits.
class TScratchDir {
 public:
  TScratchDir() {
    if (::mkdtemp(path_.data()) == nullptr) std::abort();
  }
  ~TScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_ = (std::filesystem::temp_directory_path() / "vm-fuzz-printers-XXXXXX").string();
};

const std::string& Scratch() {
  static const TScratchDir dir;
  return dir.Path();
}

void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
}

void UseDatabase(const std::string& name) {
  TPrinterDatabase database;
  if (database.Open(name) != 0) std::abort();
  // The four lists of the printer dialogs.
  const std::pair<std::uint16_t, std::uint8_t> lists[] = {{0x21, 0x20}, {0x09, 0x08}, {0x01, 0x00}, {0x01, 0x01}};
  for (const auto& [mask, value] : lists) {
    database.ListMask = mask;
    if (database.ListMatching(value) != 0) std::abort();
    for (int i = 0; i < database.PickList().Count(); ++i) {
      if (database.ReadRecord(database.PickList().At(i).value) != 0) std::abort();
      (void)FormatPrinterDescription(database.Current());
    }
  }
  // Delete the last record, then add a printer where the database puts it.
  if (database.ReadRecord(database.RecordCount()) != 0) std::abort();
  database.Current().Flags |= pfDeleted | pfReusable;
  database.SetModified(true);
  const TSlotResult slot = database.StartNewRecord();
  if (slot.error != 0) std::abort();
  if (slot.number != 0 && database.WriteCurrent() != 0) std::abort();
  if (database.Close() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string database = PrinterFilePath(kPrinterDatabaseFile, Scratch());
  const std::string selected = PrinterFilePath(kSelectedPrinterFile, Scratch());
  WriteFile(database, data, size);
  WriteFile(selected, data, size);

  UseDatabase(database);

  if (EnsureSelectedFile(selected) != 0) std::abort();
  TPrinterInfo printer;
  if (LoadSelected(selected, printer) != 0) std::abort();
  const TFileSizeResult nfo = RegularFileSize(selected);
  if (nfo.error != 0 || nfo.size != TPrinterInfo::kSize) std::abort();
  if (size != TPrinterInfo::kSize && printer.IsPrinter()) std::abort();

  const TNotationResult parsed = ParsePrinterDescriptions({reinterpret_cast<const char*>(data), size});
  for (const TPrinterInfo& description : parsed.printers) {
    const TNotationResult again = ParsePrinterDescriptions(FormatPrinterDescription(description));
    if (!again.Ok() || again.printers.size() != 1 || !(again.printers[0] == description)) std::abort();
  }
  return 0;
}
