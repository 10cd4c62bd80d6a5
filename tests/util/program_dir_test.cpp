/*
 * Checks how the program finds its own executable and, from that folder, the places for its data
 * and settings. FindProgramFolders is handed the two configuration paths as arguments, so the
 * cases need not change the environment. MakeSettingsFolder then acts on the folders found,
 * creating something only for an installed layout.
 */
#include "util/program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(ProgramDir, FindsThisProgram) {
  const std::filesystem::path path = ExecutablePath();
  // Ties the test to the name of its executable; renaming that target means changing this line.
  EXPECT_EQ(path.filename(), "util_tests");
  EXPECT_TRUE(std::filesystem::exists(path));
}

// A prefix with bin/ and share/velmarch/, the data file beside the executable or not.
TEST(ProgramFolders, DataBesideTheExecutableOrNoShareFolderIsAProgramDirectory) {
  test_support::TTempDir dir;
  const std::string bin = dir / "bin";
  std::filesystem::create_directories(bin);
  const std::string shared = dir / "share/velmarch";
  struct TCase {
    bool dataBeside;
    bool shareFolder;
    const char* configHome;
    const char* home;
    TProgramFolders expected;
  };
  // An empty config home counts as unset, like a null one, and falls back to .config under the
  // home. A slash at the end of the home is not doubled.
  const TCase cases[] = {
      {true, true, "/cfg", "/home/u", TProgramFolders(bin)},
      {false, false, "/cfg", "/home/u", TProgramFolders(bin)},
      {false, true, "/cfg", "/home/u", {shared, "/cfg/velmarch"}},
      {false, true, nullptr, "/home/u", {shared, "/home/u/.config/velmarch"}},
      {false, true, "", "/home/u/", {shared, "/home/u/.config/velmarch"}},
      // A relative XDG_CONFIG_HOME is ignored, as the base directory rules say.
      {false, true, "cfg", "/home/u", {shared, "/home/u/.config/velmarch"}},
  };
  for (const TCase& c : cases) {
    // What an earlier case left would decide the next one: the data file of the first case would
    // make the third look like a program directory.
    std::filesystem::remove_all(dir / "share");
    std::filesystem::remove(bin + "/PRINTERS.PRF");
    if (c.shareFolder) std::filesystem::create_directories(shared);
    if (c.dataBeside) std::ofstream(bin + "/PRINTERS.PRF") << "x";
    const TProgramFolders found = FindProgramFolders(bin, "PRINTERS.PRF", c.configHome, c.home);
    EXPECT_EQ(found.data, c.expected.data) << c.dataBeside << c.shareFolder;
    EXPECT_EQ(found.settings, c.expected.settings) << (c.configHome ? c.configHome : "unset");
    EXPECT_EQ(found.Installed(), c.expected.Installed());
  }
  // The root is its own parent, so a program lying there has no prefix with bin and share to
  // belong to.
  EXPECT_FALSE(FindProgramFolders("/", "PRINTERS.PRF", "/cfg", "/h").Installed());
}

TEST(ProgramFolders, OnlyAnInstalledProgramMakesItsSettingsFolder) {
  test_support::TTempDir dir;
  // Having nothing to make counts as success, so 0 alone does not mean that a folder was created.
  EXPECT_EQ(MakeSettingsFolder(TProgramFolders(dir / "program")), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "program"));
  EXPECT_EQ(MakeSettingsFolder({dir / "share", dir / "config/velmarch"}), 0);
  // The parent folder config did not exist either and was made along the way.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "config/velmarch"));
  // A plain file in the place of a parent folder makes the creation fail even for root, whom
  // missing permissions would not stop.
  std::ofstream(dir / "file") << "x";
  EXPECT_NE(MakeSettingsFolder({dir / "share", dir / "file/velmarch"}), 0);
}

}  // namespace
