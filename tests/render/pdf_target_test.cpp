// The printer port with a target naming a PDF: jobs appended to the side file, each drawn into
// the PDF with the selected printer when it ends; without a printer selected the job fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "print/printer_port.h"
#include "printers/printer_selection.h"
#include "render/job_interpreter.h"
#include "render/pdf_target.h"
#include "render_fixture.h"
#include "util/program_dir.h"

namespace {

// Runs the print device, the port and the PDF renderer together on real files and judges them by
// what is read back from disk. One test checks the name rules alone; the other prints three jobs
// in sequence through the same device, so each check depends on the jobs before it. Pages are
// counted by searching the PDF's text for page objects.
int PdfPages(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    // The search text also begins "/Type /Pages", the page tree node, so a match whose 12
    // characters spell that adds 0.
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  }
  return pages;
}

TEST(PdfTarget, NamesAndSideFiles) {
  EXPECT_TRUE(IsPdfTarget("/tmp/game.pdf"));
  EXPECT_TRUE(IsPdfTarget("GAME.PDF"));
  // An extension with no name before it does not count.
  EXPECT_FALSE(IsPdfTarget(".pdf"));
  EXPECT_FALSE(IsPdfTarget("PRINTER.OUT"));
  EXPECT_FALSE(IsPdfTarget("/dev/usb/lp0"));
  EXPECT_EQ(PdfSideFile("/tmp/game.pdf"), "/tmp/game.out");
}

TEST(PdfTarget, EveryJobBecomesThePdfAndStaysInTheSideFile) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("vm-render-pdf-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The folders are global to the process, so the old value is kept to be put back after the last
  // check.
  const TProgramFolders savedFolders = ProgramFolders;
  ProgramFolders = TProgramFolders(dir.string());
  const TPrinterInfo epson = ShippedPrinter("9-pin)  60 x 72");
  ASSERT_EQ(SaveSelected(PrinterFilePath(kSelectedPrinterFile), epson), ioOk);

  const std::string pdf = (dir / "game.pdf").string();
  TPrinterPort port(PrinterTargetOf(pdf.c_str()), nullptr);
  port.DrawPdfJobsWith(&RenderPdfJob);
  TPrintDevice device(port);
  device.SetPrinter(epson);
  const auto printJob = [&](int pages) {
    device.StartJob();
    for (int p = 0; p < pages; ++p) {
      // EndPage goes only between pages: two pages take one call, and EndJob finishes the last.
      if (p > 0) device.EndPage();
      device.WriteLine(kStyle10Cpi6Lpi, "Page " + std::to_string(p + 1));
    }
    device.EndJob();
  };
  printJob(2);
  EXPECT_EQ(device.Error(), ioOk);
  EXPECT_EQ(PdfPages(test_support::FileText(pdf)), 2);
  const std::string first = test_support::FileText((dir / "game.out").string());
  printJob(3);
  EXPECT_EQ(device.Error(), ioOk);
  // Three pages, not five: the PDF holds the latest job alone, while the side file holds both.
  EXPECT_EQ(PdfPages(test_support::FileText(pdf)), 3);
  const std::string both = test_support::FileText((dir / "game.out").string());
  // The first job's bytes must still open the file unchanged, which shows that the second was
  // appended.
  EXPECT_EQ(both.substr(0, first.size()), first);
  EXPECT_EQ(InterpretPrinterOutput(both, epson).jobs.size(), 2u);

  ASSERT_EQ(SaveSelected(PrinterFilePath(kSelectedPrinterFile), TPrinterInfo{}), ioOk);
  printJob(1);
  EXPECT_EQ(device.Error(), ioDeviceWriteFault);

  ProgramFolders = savedFolders;
  std::filesystem::remove_all(dir);
}

}  // namespace
