// The PRINTERS.PRF that the build writes into the program directory, against its sources in
// data/printers/ and against the printer facts its descriptions rest on.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "printers/printer_codes.h"
#include "printers/printer_database.h"
#include "printers/printer_notation.h"
#include "printers/printer_selection.h"
#include "printers/record_access.h"
#include "printers_fixture.h"
#include "util/io_error.h"

namespace {

using printers_fixture::RecordOf;
using test_support::ReadBytes;

const std::string kShipped = PrinterFilePath(kPrinterDatabaseFile, VM_PROGRAM_DIR);
// The order counts: records are expected in the database file by source, in this order, and within
// a source as they stand there.
const std::vector<std::string> kSources = {"epson-9pin.txt", "epson-24pin.txt", "ibm-proprinter.txt", "hp-pcl.txt"};

// The checks here are EXPECT because the fatal ASSERT works only in functions that return void. A
// source that cannot be read or parsed is therefore reported and the list goes on without its full
// share, which the size check in the test below then catches.
std::vector<TPrinterInfo> SourceDescriptions() {
  std::vector<TPrinterInfo> printers;
  for (const std::string& source : kSources) {
    std::string text;
    EXPECT_EQ(ReadWholeFile(std::string(VM_PRINTER_SOURCES) + "/" + source, text), ioOk) << source;
    const TNotationResult parsed = ParsePrinterDescriptions(text);
    EXPECT_TRUE(parsed.Ok()) << source << ": " << parsed.error;
    printers.insert(printers.end(), parsed.printers.begin(), parsed.printers.end());
  }
  return printers;
}

TEST(ShippedPrinters, TheFileHoldsTheSourcesDescriptionsInOrder) {
  const std::vector<TPrinterInfo> sources = SourceDescriptions();
  const std::vector<std::uint8_t> file = ReadBytes(kShipped);
  // Stops the test if the sizes differ, because RecordOf would otherwise reach past the end of the
  // file's bytes in the loop.
  ASSERT_EQ(file.size(), sources.size() * TPrinterInfo::kSize);
  // Keeps an empty database built from empty sources from passing as equal.
  ASSERT_GE(sources.size(), 9u);
  std::set<std::string> names;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const TPrinterInfo record = RecordOf(file, static_cast<int>(i + 1));
    EXPECT_EQ(record, sources[i]) << "record " << i + 1;
    EXPECT_EQ(record.Flags, kNewPrinterFlags);
    // The insertion's second value is false for a name already in the set. Names must be unique
    // because the next test, like a user at the list, tells the printers apart by name alone.
    EXPECT_TRUE(names.insert(record.Name.Str()).second) << record.Name.Str();
  }
}

// The values each description must carry, in the code text notation.
TEST(ShippedPrinters, DescriptionsCarryTheirPrintersCodes) {
  // The codes are held as text and converted with TextToCode before the comparison. An empty
  // string means that the field must be empty, as graphics2 to graphics4 are for the printers that
  // are not raster ones.
  struct TFacts {
    std::string name;
    bool raster;
    double dpiH, dpiV, width, length;
    std::string graphics1, graphics2, graphics3, graphics4, pixDown, pitch17, spacing12, reset;
  };
  // Read as bytes this is 27, 'P', 15. In the same way "#0273#018" below is 27, '3', 18, since a
  // number takes three digits at most and the 3 after 027 is a character.
  const std::string epsonPitch17 = "#027P#015";
  const TFacts facts[] = {
      {"Epson FX/LX (9-pin)  60 x 72 dpi", false, 60, 72, 8, 11, "#027K", "", "", "", "#027J#003", epsonPitch17,
       "#0273#018", "#027@"},
      {"Epson FX/LX (9-pin) 120 x 72 dpi", false, 120, 72, 8, 11, "#027L", "", "", "", "#027J#003", epsonPitch17,
       "#0273#018", "#027@"},
      {"Epson FX-86e (9-pin) 72 x 72 dpi", false, 72, 72, 8, 11, "#027*#005", "", "", "", "#027J#003", epsonPitch17,
       "#0273#018", "#027@"},
      {"Epson LQ (24-pin)  60 x 60 dpi", false, 60, 60, 8, 11, "#027*#000", "", "", "", "#027J#003", epsonPitch17,
       "#0273#015", "#027@"},
      {"Epson LQ (24-pin) 120 x 60 dpi", false, 120, 60, 8, 11, "#027*#001", "", "", "", "#027J#003", epsonPitch17,
       "#0273#015", "#027@"},
      {"IBM Proprinter 120 x 72 dpi", false, 120, 72, 8, 11, "#027L", "", "", "", "#027J#003", "#018#015", "#0273#018",
       "#018#0272"},
      {"HP LaserJet (PCL)  75 dpi", true, 75, 75, 8, 10, "#027*t75R#027*r1A", "#027*b", "W", "#027*rB", "",
       "#027(s16.67H", "#027&l12D", "#027E"},
      {"HP LaserJet (PCL) 150 dpi", true, 150, 150, 8, 10, "#027*t150R#027*r1A", "#027*b", "W", "#027*rB", "",
       "#027(s16.67H", "#027&l12D", "#027E"},
      {"HP LaserJet (PCL) 300 dpi", true, 300, 300, 8, 10, "#027*t300R#027*r1A", "#027*b", "W", "#027*rB", "",
       "#027(s16.67H", "#027&l12D", "#027E"},
  };
  TPrinterDatabase database;
  ASSERT_EQ(database.Open(kShipped), ioOk);
  for (const TFacts& f : facts) {
    int found = 0;
    // The search stops before another record is read, so Current() still holds the match after the
    // loop.
    for (int n = 1; n <= database.RecordCount() && found == 0; ++n) {
      ASSERT_EQ(database.ReadRecord(n), ioOk);
      if (database.Current().Name.Str() == f.name) found = n;
    }
    // Must end the test here: without a match the buffer holds the last record read, and the
    // checks below would compare the wrong printer.
    ASSERT_NE(found, 0) << f.name;
    const TPrinterInfo& p = database.Current();
    EXPECT_EQ(p.IsRaster(), f.raster) << f.name;
    // Exact comparison is right here, since small whole numbers have exact values both in Real48
    // and in double.
    EXPECT_EQ(Real48ToDouble(p.DpiH), f.dpiH) << f.name;
    EXPECT_EQ(Real48ToDouble(p.DpiV), f.dpiV) << f.name;
    EXPECT_EQ(Real48ToDouble(p.AreaWidth), f.width) << f.name;
    EXPECT_EQ(Real48ToDouble(p.AreaLength), f.length) << f.name;
    EXPECT_EQ(p.Graphics1.Str(), TextToCode(f.graphics1)) << f.name;
    EXPECT_EQ(p.Graphics2.Str(), TextToCode(f.graphics2)) << f.name;
    EXPECT_EQ(p.Graphics3.Str(), TextToCode(f.graphics3)) << f.name;
    EXPECT_EQ(p.Graphics4.Str(), TextToCode(f.graphics4)) << f.name;
    EXPECT_EQ(p.PixDown.Str(), TextToCode(f.pixDown)) << f.name;
    EXPECT_EQ(p.Pitch17.Str(), TextToCode(f.pitch17)) << f.name;
    EXPECT_EQ(p.Spacing12.Str(), TextToCode(f.spacing12)) << f.name;
    EXPECT_EQ(p.Reset.Str(), TextToCode(f.reset)) << f.name;
    EXPECT_EQ(p.SetUp.Str(), p.Reset.Str()) << f.name;
    EXPECT_EQ(p.FormFeed.Str(), "\f") << f.name;
  }
}

TEST(ShippedPrinters, TheSelectListReadsInAUsefulOrder) {
  TPrinterDatabase database;
  ASSERT_EQ(database.Open(kShipped), ioOk);
  // This mask and value pick the records that are listed and not deleted, as the list for
  // selecting a printer does.
  database.ListMask = 0x21;
  ASSERT_EQ(database.ListMatching(0x20), ioOk);
  std::vector<std::string> names;
  for (int i = 0; i < database.PickList().Count(); ++i) names.push_back(database.PickList().At(i).text);
  // The order comes from the keys, compared byte by byte. The second blank before "75" and "60" is
  // what puts them ahead of "150" and "120", as a blank sorts before '1'; with one blank, "150"
  // would come before "75". "FX-86e" precedes "FX/LX" because '-' sorts before '/'.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Epson FX-86e (9-pin) 72 x 72 dpi",
                       "Epson FX/LX (9-pin)  60 x 72 dpi",
                       "Epson FX/LX (9-pin) 120 x 72 dpi",
                       "Epson LQ (24-pin)  60 x 60 dpi",
                       "Epson LQ (24-pin) 120 x 60 dpi",
                       "HP LaserJet (PCL)  75 dpi",
                       "HP LaserJet (PCL) 150 dpi",
                       "HP LaserJet (PCL) 300 dpi",
                       "IBM Proprinter 120 x 72 dpi",
                   }));
}

}  // namespace
