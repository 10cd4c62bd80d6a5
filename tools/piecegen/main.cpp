// piecegen PICTURES --printers PRINTERS.PRF -o DIRECTORY [--stamp FILE]
//
// Writes into DIRECTORY one piece image file for every resolution that the printer database uses
// (180H180V.PGF ...), drawn from the piece pictures. Printers that share a resolution get the
// cell size of the narrowest of them, so that four diagrams fit on each. The stamp file, when
// named, is written last, for the build to know the files are up to date.
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/piece_art.h"
#include "cell_images.h"
#include "print/piece_images.h"
#include "printers/printer_info.h"
#include "util/real48.h"

namespace {

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + name);
}

using TResolution = std::pair<int, int>;

// Each resolution of the database's printers with the narrowest printable width that uses it.
std::map<TResolution, double> ResolutionsOf(const std::string& database) {
  const std::string bytes = ReadFile(database);
  std::map<TResolution, double> widths;
  for (std::size_t at = 0; at + TPrinterInfo::kSize <= bytes.size(); at += TPrinterInfo::kSize) {
    TPrinterInfo::TBytes record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), TPrinterInfo::kSize, record.begin());
    const TPrinterInfo printer = TPrinterInfo::FromBytes(record);
    if (!printer.IsPrinter() || printer.IsDeleted()) continue;
    const TResolution resolution{static_cast<int>(std::lround(Real48ToDouble(printer.DpiH))),
                                 static_cast<int>(std::lround(Real48ToDouble(printer.DpiV)))};
    if (resolution.first <= 0 || resolution.second <= 0) continue;
    const double width = Real48ToDouble(printer.AreaWidth);
    const auto [entry, added] = widths.emplace(resolution, width);
    if (!added) entry->second = std::min(entry->second, width);
  }
  return widths;
}

int Run(int argc, char** argv) {
  std::string picturesFile;
  std::string database;
  std::string directory;
  std::string stamp;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--printers" || arg == "-o" || arg == "--stamp") && i + 1 < argc) {
      (arg == "--printers" ? database : arg == "-o" ? directory : stamp) = argv[++i];
    } else if (picturesFile.empty()) {
      picturesFile = arg;
    } else {
      throw std::runtime_error("unexpected argument " + arg);
    }
  }
  if (picturesFile.empty() || database.empty() || directory.empty()) {
    throw std::runtime_error("usage: piecegen PICTURES --printers PRINTERS.PRF -o DIRECTORY [--stamp FILE]");
  }
  const auto pictures = ParsePictures(ReadFile(picturesFile));
  for (const auto& [resolution, width] : ResolutionsOf(database)) {
    const TCellSize size = CellSizeFor(width, resolution.first, resolution.second);
    const std::string name = PieceImageFileName(directory, resolution.first, resolution.second);
    WriteFile(name, EncodeImageFile(DrawCellImages(pictures, size), size));
  }
  if (!stamp.empty()) WriteFile(stamp, "");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "piecegen: " << e.what() << "\n";
    return 1;
  }
}
