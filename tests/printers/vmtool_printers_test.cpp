/*
 * Runs the printers command of vmtool from outside and checks its exit status, its output lines,
 * its error text and the bytes left in PRINTERS.PRF. Commands that change a database go through
 * TScratch, which passes a temporary directory with --dir; the plain list and show runs read the
 * shipped database instead. The add, edit and delete steps share one scratch database and must
 * stay in order, because later record numbers depend on what earlier steps added or deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "printers/printer_notation.h"
#include "printers_fixture.h"

namespace {

using printers_fixture::FileWithFlags;
using printers_fixture::RecordOf;
using test_support::ReadBytes;
using test_support::RunVmtool;
using test_support::TTempDir;
using test_support::WriteBytes;

// Holds three PCL descriptions, so a single add of this file creates three records.
const std::string kHpSource = std::string(VM_PRINTER_SOURCES) + "/hp-pcl.txt";

// Runs vmtool printers on the database of a scratch directory.
struct TScratch {
  // The arguments are appended as they stand, so a caller must quote a value that contains spaces,
  // as in 'Name=HP LaserJet II'.
  test_support::TToolRun Run(const std::string& arguments) const {
    return RunVmtool("printers --dir " + dir.Path() + " " + arguments);
  }
  // Reads the file anew at each call, so the result reflects the last command run.
  std::vector<std::uint8_t> File() const { return ReadBytes(dir / "PRINTERS.PRF"); }
  TTempDir dir;
};

// Without --dir the command lists the database of the program directory. A line has five fields
// separated by tabs: number, name, deleted or -, column or raster, and resolution.
TEST(VmtoolPrinters, ListsTheShippedDatabaseOfTheProgramDirectory) {
  const auto run = RunVmtool("printers list");
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.out.size(), 9u);
  EXPECT_EQ(run.out[0], "1\tEpson FX/LX (9-pin)  60 x 72 dpi\t-\tcolumn\t60x72");
  EXPECT_EQ(run.out[8], "9\tHP LaserJet (PCL) 300 dpi\t-\traster\t300x300");
}

TEST(VmtoolPrinters, AddEditDeleteAndUndeleteChangeTheDatabase) {
  TScratch scratch;
  auto run = scratch.Run("add " + kHpSource);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            (std::vector<std::string>{"added 1: HP LaserJet (PCL)  75 dpi", "added 2: HP LaserJet (PCL) 150 dpi",
                                      "added 3: HP LaserJet (PCL) 300 dpi"}));

  // Four fields change in one command. #027 is the decimal form of the escape byte 0x1b, so
  // Pitch10 becomes two escape sequences in a row.
  run = scratch.Run("edit 2 'Name=HP LaserJet II' 'Pitch10=#027(s10H#027(s0B' DpiV=100 RasterStyle=no");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, (std::vector<std::string>{"edited 2: HP LaserJet II"}));
  TPrinterInfo edited = RecordOf(scratch.File(), 2);
  EXPECT_EQ(edited.Pitch10.Str(), "\x1b(s10H\x1b(s0B");
  // Resolutions are stored as Real48, so the expected 100 is converted before it is compared.
  EXPECT_EQ(edited.DpiV, DoubleToReal48(100));
  EXPECT_FALSE(edited.IsRaster());

  // DpiV is already 100 from the edit above, so the command reports the record as unchanged.
  run = scratch.Run("edit 2 DpiV=100");
  EXPECT_EQ(run.out, (std::vector<std::string>{"unchanged 2: HP LaserJet II"}));

  run = scratch.Run("delete 1");
  EXPECT_EQ(run.out, (std::vector<std::string>{"deleted 1: HP LaserJet (PCL)  75 dpi"}));
  // Deleting adds a flag and keeps the record in the file, which is what makes undelete possible.
  EXPECT_EQ(RecordOf(scratch.File(), 1).Flags, kNewPrinterFlags | pfDeleted);
  run = scratch.Run("list");
  EXPECT_EQ(run.out.at(0), "1\tHP LaserJet (PCL)  75 dpi\tdeleted\traster\t75x75");

  // The deleted record is reusable: the next printer takes its place.
  run = scratch.Run("add " + kHpSource);
  EXPECT_EQ(run.out.at(0), "added 1: HP LaserJet (PCL)  75 dpi");
  // One slot was free, so the second description goes after record 3 as number 4, and the third
  // becomes number 5.
  EXPECT_EQ(run.out.at(1), "added 4: HP LaserJet (PCL) 150 dpi");

  run = scratch.Run("delete 4");
  run = scratch.Run("undelete 4");
  EXPECT_EQ(run.out, (std::vector<std::string>{"undeleted 4: HP LaserJet (PCL) 150 dpi"}));
  EXPECT_EQ(RecordOf(scratch.File(), 4).Flags, kNewPrinterFlags);
  // Three records from the first add and two appended by the second make five; the reused slot
  // adds nothing, and the file has no bytes besides its records.
  EXPECT_EQ(scratch.File().size(), 5 * TPrinterInfo::kSize);
}

TEST(VmtoolPrinters, ShowPrintsADescriptionThatAddReadsBack) {
  TScratch scratch;
  const auto show = RunVmtool("printers show 7");
  EXPECT_EQ(show.status, 0) << show.err;
  ASSERT_GE(show.out.size(), 2u);
  EXPECT_EQ(show.out[0], "Name        = HP LaserJet (PCL)  75 dpi");
  std::string text;
  // The output was split into lines without their ends, so they are put back to form a description
  // file.
  for (const std::string& line : show.out) text += line + "\n";
  WriteBytes(scratch.dir / "one.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
  // The / binds tighter than the +, so the path is built first and then joined to the command.
  EXPECT_EQ(scratch.Run("add " + scratch.dir / "one.txt").status, 0);
  const TNotationResult source = ParsePrinterDescriptions(text);
  ASSERT_TRUE(source.Ok()) << source.error;
  // The scratch directory had no database, so the printer is record 1 there and must equal the
  // shipped record 7.
  EXPECT_EQ(RecordOf(scratch.File(), 1), RecordOf(ReadBytes(std::string(VM_PROGRAM_DIR) + "/PRINTERS.PRF"), 7));
}

TEST(VmtoolPrinters, BadInputGivesOneLineAndStatus2) {
  TScratch scratch;
  WriteBytes(scratch.dir / "PRINTERS.PRF", FileWithFlags({0x7E, 0x7E}));
  WriteBytes(scratch.dir / "bad.txt", {'N', 'a', 'm', 'e', '\n'});
  const auto before = scratch.File();
  // Each case pairs arguments with the exact error line. In the FormFeed case #012 counts as one
  // byte, so six of them make 6 bytes against a limit of 5.
  const std::pair<std::string, std::string> cases[] = {
      {"",
       "vmtool printers: missing subcommand; usage: vmtool printers [--dir DIR] list | show N | add FILE | "
       "edit N FIELD=VALUE... | delete N | undelete N\n"},
      {"print",
       "vmtool printers: unknown subcommand 'print'; usage: vmtool printers [--dir DIR] list | show N | "
       "add FILE | edit N FIELD=VALUE... | delete N | undelete N\n"},
      {"show", "vmtool printers: missing argument; usage: vmtool printers show N\n"},
      {"delete 1 2", "vmtool printers: too many arguments; usage: vmtool printers delete N\n"},
      {"show 3", "vmtool printers: no printer '3': the database has 2 records\n"},
      {"undelete x", "vmtool printers: no printer 'x': the database has 2 records\n"},
      {"edit 1", "vmtool printers: missing argument; usage: vmtool printers edit N FIELD=VALUE...\n"},
      {"edit 1 DpiH", "vmtool printers: expected FIELD=VALUE, not 'DpiH'\n"},
      {"edit 1 DpiH=60 Colour=red", "vmtool printers: unknown field 'Colour'\n"},
      {"edit 1 FormFeed=#012#012#012#012#012#012", "vmtool printers: FormFeed: 6 bytes, at most 5\n"},
      {"edit 1 DpiH=0", "vmtool printers: DpiH: '0' is not a number from 1 to 1200\n"},
      {"edit 1 AreaLength=99999", "vmtool printers: AreaLength: '99999' is not a number from 1 to 50\n"},
      {"add " + scratch.dir / "bad.txt",
       "vmtool printers: " + scratch.dir / "bad.txt" + ": line 1: expected 'Field = value'\n"},
      {"add " + scratch.dir / "none.txt", "vmtool printers: " + scratch.dir / "none.txt" + ": File Not Found\n"},
  };
  for (const auto& [arguments, error] : cases) {
    const auto run = scratch.Run(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.err, error) << arguments;
    EXPECT_TRUE(run.out.empty()) << arguments;
  }
  // One edit has a good field, DpiH=60, ahead of the unknown Colour: a command that fails on a
  // later field must not save the earlier ones.
  EXPECT_EQ(scratch.File(), before) << "nothing was written";

  const auto noDir = RunVmtool("printers list --dir");
  EXPECT_EQ(noDir.err, "vmtool printers: --dir needs a directory\n");
  TTempDir empty;
  const auto missing = RunVmtool("printers --dir " + empty.Path() + " list");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "vmtool printers: " + empty / "PRINTERS.PRF" + ": File Not Found\n");
  EXPECT_TRUE(empty.Names().empty()) << "listing creates no database";
}

}  // namespace
