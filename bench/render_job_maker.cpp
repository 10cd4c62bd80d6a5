// Writes the print job of a long game for the render benchmark: PLIES plies of knights going out
// and back, a diagram every PLY_PER_DIAGRAM plies (0: none), printed with the description of
// PRINTERS.PRF whose name holds PRINTER and the piece images of PROGRAM_DIR.
// Usage: render_job_maker PROGRAM_DIR PRINTER PLIES PLY_PER_DIAGRAM OUT.JOB
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "print/report.h"
#include "printers/printer_database.h"
#include "util/io_error.h"
#include "util/real48.h"

namespace {

struct TFileStream final : TPrinterStream {
  std::ofstream out;
  explicit TFileStream(const std::string& file) : out(file, std::ios::binary) {}
  std::int16_t Open() override { return out ? ioOk : ioDeviceWriteFault; }
  std::int16_t Write(std::string_view piece) override {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    return out ? ioOk : ioDeviceWriteFault;
  }
  std::int16_t Close() override { return out.flush() ? ioOk : ioDeviceWriteFault; }
};

struct TNoQuestions final : TReportQuestions {
  void SelectPrinter() override {}
  bool ConfirmReady() override { return true; }
  void Inform(std::string_view text) override { std::cerr << text << '\n'; }
  void ShowError(std::string_view text) override { std::cerr << text << '\n'; }
};

bool FindPrinter(const std::string& programDir, const std::string& part, TPrinterInfo& printer) {
  TPrinterDatabase database;
  if (database.Open(programDir + "/PRINTERS.PRF") != ioOk) return false;
  for (int n = 1; n <= database.RecordCount(); ++n) {
    if (database.ReadRecord(n) != ioOk) return false;
    if (database.Current().Name.Str().find(part) != std::string::npos) {
      printer = database.Current();
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: render_job_maker PROGRAM_DIR PRINTER PLIES PLY_PER_DIAGRAM OUT.JOB\n";
    return 2;
  }
  TPrinterInfo printer;
  if (!FindPrinter(argv[1], argv[2], printer)) {
    std::cerr << "no printer " << argv[2] << " in " << argv[1] << "/PRINTERS.PRF\n";
    return 2;
  }
  static const char* const kShuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  TGameRecord game;
  for (int ply = 0; ply < std::atoi(argv[3]); ++ply) {
    TStoredMove m;
    m.Text = kShuffle[ply % 4];
    game.PlayMove(m);
  }
  game.Format.PlyPerDiagram = DoubleToReal48(std::atoi(argv[4]));
  TFileStream stream(argv[5]);
  TPrintDevice device(stream);
  device.SetPrinter(printer);
  TPieceImageSet images;
  TNoQuestions questions;
  PrintReport(device, images, argv[1], questions, nullptr, &game);
  return device.Error() == ioOk ? 0 : 1;
}
