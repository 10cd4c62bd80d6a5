#include "util/folder_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch_dir.h"

namespace {

// Every kind of entry counts, names are compared as the system spells them, and the folder is
// read once.
TEST(FolderNames, HoldsTheEntriesOfTheOneListing) {
  TScratchDir dir;
  dir.Write("GAME0001.VM5", "x");
  dir.Write("M\xC3\xBCller-Tal.VM5", "x");  // the system's UTF-8 of CP437 "Müller"
  std::filesystem::create_directory(dir.Path("GAME0002.VM5"));
  std::filesystem::create_symlink(dir.Path("nowhere"), dir.Path("GAME0003.VM5"));

  const TFolderNames names(dir.Path(""));
  dir.Write("GAME0004.VM5", "made after the listing");
  for (const char* held : {"GAME0001.VM5", "GAME0002.VM5", "GAME0003.VM5", "M\x81ller-Tal.VM5"}) {
    EXPECT_TRUE(names.Holds(held)) << held;
  }
  for (const char* free : {"GAME0004.VM5", "GAME0005.VM5", "game0001.vm5"}) EXPECT_FALSE(names.Holds(free)) << free;
}

// A folder that cannot be listed is asked for each name when it is asked.
TEST(FolderNames, AsksNameByNameWhenTheFolderCannotBeListed) {
  TScratchDir dir;
  const TFolderNames names(dir.Path("later"));
  std::filesystem::create_directory(dir.Path("later"));
  dir.Write("later/GAME0001.VM5", "x");
  EXPECT_TRUE(names.Holds("GAME0001.VM5"));
  EXPECT_FALSE(names.Holds("GAME0002.VM5"));
}

}  // namespace
