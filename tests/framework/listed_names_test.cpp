// Names the system lists in UTF-8 (or in no encoding at all) come back as the program's CP437
// names, and every listed name opens again through the file services.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/file_directory.h"
#include "support/temp_dir.h"
#include "util/files.h"

namespace {

namespace fs = std::filesystem;

class ListedNames : public ::testing::Test {
 protected:
  // A file under its system name, holding the name itself.
  void MakeFile(const std::string& systemName) const { std::ofstream(dir_ + systemName) << systemName; }

  test_support::TTempDir temp_;
  const std::string dir_ = temp_.Path() + "/";  // ASCII, so the same in both forms
};

TEST_F(ListedNames, ListedNamesAreShownInCp437AndOpenAgain) {
  fs::create_directory(dir_ + "Schäfer");
  fs::create_directory(dir_ + "Łódź");
  for (const char* name : {"Müller.VM5", "Élève.VM5", "Żółw.VM5", "bad\xFF.VM5", "NOTE.TXT"}) MakeFile(name);

  const auto listed = ListDirectory(dir_, "*.VM5");
  ASSERT_TRUE(listed);
  const std::vector<TFileEntry> expected = {
      {"bad\x7F"
       "FF.VM5",
       false},
      {"M\x81ller.VM5", false},
      {"\x7F"
       "C5\x7F"
       "BB\xA2\x7F"
       "C5\x7F"
       "82w.VM5",
       false},
      {"\x90l\x8Ave.VM5", false},
      {"..", true},
      {"Sch\x84"
       "fer",
       true},
      {"\x7F"
       "C5\x7F"
       "81\xA2"
       "d\x7F"
       "C5\x7F"
       "BA",
       true},
  };
  EXPECT_EQ(*listed, expected);
  for (const TFileEntry& entry : *listed) {
    if (entry.name == "..") continue;
    const std::string path = dir_ + entry.name;
    EXPECT_TRUE(entry.directory ? DirExists(path) : FileExists(path)) << entry.name;
    if (!entry.directory) {
      EXPECT_TRUE(ReadFileDetails(path)) << entry.name;
    }
  }
}

TEST_F(ListedNames, TypedNamesReachTheSystemInUtf8) {
  fs::create_directory(dir_ + "Schäfer");
  MakeFile("Schäfer/Müller.VM5");
  // What the user typed, in CP437: a folder and a file in it, and a new file.
  EXPECT_TRUE(FileExists(dir_ + "Sch\x84"
                                "fer/M\x81ller.VM5"));
  EXPECT_TRUE(CanCreateFile(dir_ + "J\x81rgen.VM5"));
  EXPECT_TRUE(fs::exists(dir_ + "Jürgen.VM5"));
  EXPECT_TRUE(RenameFile(dir_ + "J\x81rgen.VM5", dir_ + "Sch\x84"
                                                        "fer/Fran\x87"
                                                        "ois.VM5"));
  EXPECT_TRUE(fs::exists(dir_ + "Schäfer/François.VM5"));
  EXPECT_TRUE(CopyFile(dir_ + "Sch\x84"
                              "fer/M\x81ller.VM5",
                       dir_ + "Stra\xE1"
                              "e.VM5"));
  EXPECT_TRUE(fs::exists(dir_ + "Straße.VM5"));
  EXPECT_TRUE(DeleteFile(dir_ + "Stra\xE1"
                                "e.VM5"));
  EXPECT_FALSE(fs::exists(dir_ + "Straße.VM5"));

  // The current directory, entered and read back in the program's form.
  const std::string before = fs::current_path().string();
  ASSERT_TRUE(SetWorkingDirectory(dir_ + "Sch\x84"
                                         "fer"));
  EXPECT_EQ(WorkingDirectory(), dir_ +
                                    "Sch\x84"
                                    "fer/");
  EXPECT_EQ(DirOfPath("M\x81ller.VM5"), dir_ +
                                            "Sch\x84"
                                            "fer/");
  fs::create_directory(dir_ + "Schäfer/Łódź");
  ASSERT_TRUE(
      SetWorkingDirectory("\x7F"
                          "C5\x7F"
                          "81\xA2"
                          "d\x7F"
                          "C5\x7F"
                          "BA"));
  EXPECT_EQ(fs::current_path().filename().string(), "Łódź");
  EXPECT_EQ(WorkingDirectory(), dir_ +
                                    "Sch\x84"
                                    "fer/\x7F"
                                    "C5\x7F"
                                    "81\xA2"
                                    "d\x7F"
                                    "C5\x7F"
                                    "BA/");
  ASSERT_TRUE(SetWorkingDirectory(before));
}

}  // namespace
