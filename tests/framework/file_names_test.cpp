// Reading a directory for the file dialog and reading what the user typed in it.
#include "framework/file_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "file_dialog_screen.h"
#include "framework/file_directory.h"

namespace {

using file_dialog_test::MakeSampleTree;
using file_dialog_test::TTempTree;

// Marks folders with a slash, so that one comparison of strings checks names, order and kind
// together.
std::vector<std::string> Names(const std::vector<TFileEntry>& entries) {
  std::vector<std::string> names;
  for (const TFileEntry& entry : entries) names.push_back(entry.directory ? entry.name + "/" : entry.name);
  return names;
}

class FileNames : public testing::Test {
 protected:
  // Each test gets a fixture and a tree of its own, so one may add or lock folders without
  // touching the others.
  void SetUp() override { MakeSampleTree(tree); }
  TTempTree tree;
};

TEST_F(FileNames, AListingHoldsTheMatchingFilesThenTheFoldersAndNothingElse) {
  const std::vector<std::string> folders = {"../", "link/", "sub/"};
  // Takes the files by value and appends the folders to that copy. The wildcard does not filter
  // folders, so even "*.PGN", which matches no file, yields all three.
  auto with = [&](std::vector<std::string> files) {
    files.insert(files.end(), folders.begin(), folders.end());
    return files;
  };
  struct TCase {
    const char* wildcard;
    std::vector<std::string> names;
  };
  // Not listed, whatever the wildcard: the pipe, the broken and the looping link, hidden names.
  const TCase cases[] = {
      {"*.VM5", with({"GAME1.VM5", "game2.vm5", "x*y.vm5"})},
      {"*.vm5", with({"GAME1.VM5", "game2.vm5", "x*y.vm5"})},
      {"g*", with({"GAME1.VM5", "game2.vm5"})},
      {"GAME?.VM5", with({"GAME1.VM5", "game2.vm5"})},
      {"*.*", with({"GAME1.VM5", "game2.vm5", "Notes.TXT", "README", "x*y.vm5"})},
      {"readme", with({"README"})},
      {"*.PGN", with({})},
      {".*", {".hidden.VM5", "../", ".config/", "link/", "sub/"}},
  };
  for (const TCase& c : cases) {
    const auto entries = ListDirectory(tree.Root(), c.wildcard);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(entries.has_value()) << c.wildcard;
    EXPECT_EQ(Names(*entries), c.names) << c.wildcard;
  }
}

TEST_F(FileNames, TheRootHasNoParentAndAFolderThatCannotBeReadHasNoListing) {
  const auto root = ListDirectory("/", "*.*");
  ASSERT_TRUE(root.has_value());
  EXPECT_TRUE(std::none_of(root->begin(), root->end(), [](const TFileEntry& e) { return e.name == ".."; }));
  // A missing folder, and a path that treats a file as a folder, give no value at all. An empty
  // listing would be indistinguishable from a folder without matches.
  EXPECT_FALSE(ListDirectory(tree.Path("nope/"), "*.*").has_value());
  EXPECT_FALSE(ListDirectory(tree.Path("README/"), "*.*").has_value());
  if (::geteuid() != 0) {  // permissions do not stop the superuser
    tree.Dir("locked");
    std::filesystem::permissions(tree.Path("locked"), std::filesystem::perms::none);
    EXPECT_FALSE(ListDirectory(tree.Path("locked/"), "*.*").has_value());
  }
}

TEST_F(FileNames, DetailsAreTheSizeAndTimeOfWhatALinkPointsTo) {
  const auto file = ReadFileDetails(tree.Path("GAME1.VM5"));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->size, 1234U);
  EXPECT_EQ(file->modified, 1718399100);
  // The link itself is not what is measured: its time is that of the folder behind it. A broken
  // link leads to nothing and so has no details.
  const auto linked = ReadFileDetails(tree.Path("link"));
  ASSERT_TRUE(linked.has_value());
  EXPECT_EQ(linked->modified, file_dialog_test::kSampleTime);
  EXPECT_FALSE(ReadFileDetails(tree.Path("broken.VM5")).has_value());
}

TEST(FileNameText, ATypedNameWithoutExtensionGetsTheWildcards) {
  struct TCase {
    const char* name;
    const char* wildcard;
    const char* result;
  };
  for (const TCase& c :
       {TCase{"GAME", "*.VM5", "GAME.VM5"}, TCase{"game", "*.VM5", "game.VM5"}, TCase{"GAME", "*.*", "GAME"},
        TCase{"GAME", "*", "GAME"}, TCase{"GAME", "*.V?5", "GAME"}, TCase{"GAME", "/games/OLD.CAM", "GAME.CAM"},
        TCase{"GAME", "/dir.x/*", "GAME"}, TCase{"GAME.PGN", "*.VM5", "GAME.PGN"}, TCase{"GAME.", "*.VM5", "GAME"},
        TCase{".profile", "*.VM5", ".profile.VM5"}}) {
    EXPECT_EQ(WithDefaultExtension(c.name, c.wildcard), c.result) << c.name << " " << c.wildcard;
  }
}

TEST_F(FileNames, TheNameLineNamesAFolderAWildcardOrAFile) {
  const std::string root = tree.Root();
  // The root ends in a slash, so the first parent_path() removes only that and the second goes up:
  // "/a/b/" becomes "/a/b" and then "/a".
  const std::string parent = std::filesystem::path(root).parent_path().parent_path().string() + "/";
  struct TCase {
    std::string typed;
    TNameKind kind;
    std::string path;  // directory and name (the wildcard for a listing)
  };
  // What exists decides first: "sub" is a folder without its slash, and x*y.vm5 a file despite the
  // star. Other names need not exist, only their folder must. The longest name allowed is 251
  // letters plus the 4 of .VM5, 255 bytes.
  const TCase cases[] = {
      {"", TNameKind::Wildcard, root + "*.VM5"},
      {"sub", TNameKind::Directory, root + "sub/*.VM5"},
      {"sub/", TNameKind::Directory, root + "sub/*.VM5"},
      {"link", TNameKind::Directory, root + "link/*.VM5"},
      {"..", TNameKind::Directory, parent + "*.VM5"},
      {"*.TXT", TNameKind::Wildcard, root + "*.TXT"},
      {"sub/deeper/../*.txt", TNameKind::Wildcard, root + "sub/*.txt"},
      {"game", TNameKind::File, root + "game.VM5"},
      {"  GAME1.VM5  ", TNameKind::File, root + "GAME1.VM5"},
      {"game.", TNameKind::File, root + "game"},
      {"notes.txt", TNameKind::File, root + "notes.txt"},
      {"x*y.vm5", TNameKind::File, root + "x*y.vm5"},  // an existing name, not a wildcard
      {root + "sub/deeper/new", TNameKind::File, root + "sub/deeper/new.VM5"},
      {"nope/new", TNameKind::NoDirectory, ""},
      {"nope/*.VM5", TNameKind::NoDirectory, ""},
      {"GAME1.VM5/x", TNameKind::NoDirectory, ""},
      // A name of 255 bytes, the extension included, is a file's; one byte more is none.
      {std::string(251, 'a'), TNameKind::File, root + std::string(251, 'a') + ".VM5"},
      {std::string(252, 'a'), TNameKind::Invalid, ""},
  };
  for (const TCase& c : cases) {
    const TNameChoice choice = InterpretFileName(c.typed, root, "*.VM5");
    EXPECT_EQ(choice.kind, c.kind) << '"' << c.typed << '"';
    // An empty path marks the refused kinds, where only the kind is checked.
    if (!c.path.empty()) {
      EXPECT_EQ(choice.Path(), c.path) << '"' << c.typed << '"';
    }
  }
}

TEST_F(FileNames, TheDialogStartsInTheWildcardsFolder) {
  // The current directory belongs to the whole process, and relative wildcards are resolved
  // against it. It is restored at the end so that later tests do not start in this tree.
  const std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(tree.Root());
  const std::string root = tree.Root();
  struct TCase {
    std::string wildcard;
    std::string directory, name;
  };
  // A folder alone or an empty text lists "*.*". When the folder does not exist, the current one
  // is used and the wildcard is kept.
  const TCase cases[] = {
      {"*.VM5", root, "*.VM5"},
      {"", root, "*.*"},
      {"sub", root + "sub/", "*.*"},
      {root + "sub/*.PGN", root + "sub/", "*.PGN"},
      {root + "sub/INNER.VM5", root + "sub/", "INNER.VM5"},  // a file name: the dialog opens with it
      {"nope/*.VM5", root, "*.VM5"},
  };
  for (const TCase& c : cases) {
    const TNameChoice start = InitialListing(c.wildcard);
    // The kind is Wildcard even for a plain file name such as INNER.VM5, which then serves as the
    // filter of the first listing.
    EXPECT_EQ(start.kind, TNameKind::Wildcard) << c.wildcard;
    EXPECT_EQ(start.directory, c.directory) << c.wildcard;
    EXPECT_EQ(start.name, c.name) << c.wildcard;
  }
  std::filesystem::current_path(saved);
}

}  // namespace
