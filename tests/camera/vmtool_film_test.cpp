/*
 * Runs the vmtool program's film command and checks its exit status, output lines and error text.
 * Status 0 means the film was read whole, 1 that it was cut or damaged but what could be read is
 * still printed, and 2 that the file was not found and nothing is printed.
 */
#include <gtest/gtest.h>

#include "../game/test_support.h"

namespace {

using test_support::ReadBytes;
using test_support::RunVmtool;
using test_support::TTempDir;
using test_support::WriteBytes;

const std::string kFixtureFilm = std::string(VM_TEST_DATA_DIR) + "/fixture.CAM";

TEST(VmtoolFilm, PrintsTheFlagsAndEveryPhotoLineByLine) {
  const auto run = RunVmtool("film " + kFixtureFilm);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Eight lines describe the film, then four lines follow for each of the three photos, 20 in all.
  // Empty frames are left out.
  const std::vector<std::string> expected = {
      "File: " + kFixtureFilm,
      "Format: 12",
      "Print empty frames: no",
      "Inverted diagrams allowed: no",
      "Print frame numbers: yes",
      "Print move status: yes",
      "Print file names: no",
      "Photos: 3",
      "Frame 1",
      "  Caption: New Game",
      "  Inverted: no",
      "  Status: WHITE to move",
      "Frame 2",
      "  Caption: Game 2",
      "  Inverted: yes",
      "  Status: BLACK to move",
      "Frame 32",
      "  Caption: /games/.../OPEN.VM5",
      "  Inverted: no",
      "  Status: WHITE to move",
  };
  // The sizes must agree before the loop, which would otherwise index past the end of run.out.
  ASSERT_EQ(run.out.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(run.out[i], expected[i]) << "line " << i + 1;
}

TEST(VmtoolFilm, ACutOrDamagedFileWarnsAndAMissingOneFails) {
  TTempDir dir;
  std::vector<std::uint8_t> bytes = ReadBytes(kFixtureFilm);
  // Frame 1 is whole and only 5 bytes of frame 2 remain, so one photo is left.
  bytes.resize(2 + 359 + 5);
  WriteBytes(dir / "CUT.CAM", bytes);
  // The / binds tighter than the +, so the path is built first.
  const auto cut = RunVmtool("film " + dir / "CUT.CAM");
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.err.find("cut short or damaged"), std::string::npos) << cut.err;
  ASSERT_GE(cut.out.size(), 8u);
  EXPECT_EQ(cut.out[7], "Photos: 1");

  bytes = ReadBytes(kFixtureFilm);
  bytes[2 + 359 + 101] = 0;  // frame 2 has no known state
  WriteBytes(dir / "DAMAGED.CAM", bytes);
  const auto damaged = RunVmtool("film " + dir / "DAMAGED.CAM");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.err, "vmtool film: " + dir / "DAMAGED.CAM" +
                             ": the file is damaged; 1 record could not be read and was left out\n");
  // Index 7 below needs at least eight lines.
  ASSERT_GE(damaged.out.size(), 8u);
  EXPECT_EQ(damaged.out[7], "Photos: 2");

  const auto missing = RunVmtool("film " + dir / "NONE.CAM");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "vmtool film: " + dir / "NONE.CAM" + ": File Not Found\n");
  EXPECT_TRUE(missing.out.empty());
}

}  // namespace
