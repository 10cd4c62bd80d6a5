// Helpers of the printer tests: records with given flags and names, database files built from
// them, and the flags byte of a record as it lies in a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../game/test_support.h"
#include "printers/printer_info.h"

namespace printers_fixture {

using Bytes = std::vector<std::uint8_t>;

inline TPrinterInfo Printer(std::string_view name, std::uint8_t flags = kNewPrinterFlags) {
  TPrinterInfo printer;
  printer.Flags = flags;
  printer.Name = name;
  return printer;
}

inline Bytes FileOf(const std::vector<TPrinterInfo>& printers) {
  Bytes bytes;
  for (const TPrinterInfo& printer : printers) {
    const TPrinterInfo::TBytes record = printer.Bytes();
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// A database file of records with the given flags, named "P1", "P2", ...
inline Bytes FileWithFlags(const std::vector<std::uint8_t>& flags) {
  std::vector<TPrinterInfo> printers;
  for (std::size_t i = 0; i < flags.size(); ++i) printers.push_back(Printer("P" + std::to_string(i + 1), flags[i]));
  return FileOf(printers);
}

// Record n (from 1) of a file's bytes, and its flags byte.
inline TPrinterInfo RecordOf(const Bytes& file, int n) {
  TPrinterInfo::TBytes record{};
  const std::size_t start = static_cast<std::size_t>(n - 1) * TPrinterInfo::kSize;
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = file.at(start + i);
  return TPrinterInfo::FromBytes(record);
}
inline std::uint8_t FlagsOf(const Bytes& file, int n) { return RecordOf(file, n).Flags; }

}  // namespace printers_fixture
