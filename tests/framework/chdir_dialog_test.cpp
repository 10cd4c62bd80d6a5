/*
 * Checks the directory listing, the resolving of typed names, and the dialog that lets the user
 * browse with both. The tests work on real directories in a temporary tree, and the dialog tests
 * also move the process's current directory. Browsing changes only what the dialog lists; the
 * current directory changes when Valid is called with cmOK. The dialog's paths end in a slash, so
 * comparisons with Cwd add one.
 */
#include "framework/chdir_dialog.h"

#include <unistd.h>

#include <filesystem>

#include "file_dialog_screen.h"
#include "framework/input_line.h"

namespace {

using file_dialog_test::TTempTree;

std::string Cwd() { return std::filesystem::current_path().string(); }

TEST(DirectoryTree, ThePathStepByStepThenTheSubdirectoriesInOrder) {
  TTempTree tree;
  // Made in reverse order, so the expected A before b comes from sorting.
  tree.Dir("games/b");
  tree.Dir("games/A");
  tree.Dir("games/.hidden");
  tree.File("games/file.vm5");
  const std::string games = tree.Path("games/");
  const std::vector<TDirEntry> entries = DirectoryTree(games);
  ASSERT_GE(entries.size(), 4u);
  EXPECT_EQ(entries.front(), (TDirEntry{"/", "/"}));
  // The last three entries are games, A and b; the hidden directory and the file are left out.
  // With the root at index 0, an entry's index is also its depth: games at index 3 would be
  // indented 2 * (3 - 1) = 4 spaces.
  const std::size_t own = entries.size() - 3;
  const std::string indent(2 * (own - 1), ' ');
  EXPECT_EQ(entries[own], (TDirEntry{indent + "\xC0\xC4\xC2games", games}));
  // The literal is split because A and b are hex digits and would otherwise be read as part of the
  // escape before them.
  EXPECT_EQ(entries[own + 1], (TDirEntry{indent + "  \xC3\xC4\xC4"
                                                  "A",
                                         games + "A/"}));
  EXPECT_EQ(entries[own + 2], (TDirEntry{indent + "  \xC0\xC4\xC4"
                                                  "b",
                                         games + "b/"}));
  EXPECT_EQ(DirectoryTree("/").front(), (TDirEntry{"/", "/"}));
  // A directory without subdirectories ends the list with itself. Its sibling b is not listed, so
  // A now has the corner instead of the tee.
  const std::vector<TDirEntry> leaf = DirectoryTree(games + "A/");
  EXPECT_EQ(leaf.back(), (TDirEntry{indent + "  \xC0\xC4\xC4"
                                             "A",
                                    games + "A/"}));
}

TEST(ResolveDirectory, TypedNamesTakenFromTheListedDirectory) {
  TTempTree tree;
  tree.Dir("a/b");
  tree.File("a/file");
  const std::string a = tree.Path("a/");
  // Blanks around a name are dropped, and ".." steps are worked out from a/. An empty result means
  // no directory: a missing name, a plain file or nothing typed.
  const std::pair<std::string, std::string> cases[] = {
      {"b", a + "b/"}, {" b/ ", a + "b/"}, {"..", tree.Root()}, {"b/../.", a}, {tree.Root(), tree.Root()},
      {"/", "/"},      {"none", ""},       {"file", ""},        {"", ""},      {"   ", ""},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(ResolveDirectory(typed, a), expected) << typed;
}

class ChDirDialogScreen : public core_test::CoreScreen {
 protected:
  void SetUp() override {
    CoreScreen::SetUp();
    tree.Dir("start/sub");
    tree.Dir("other");
    // Must come before the dialog is built, as it opens on the current directory.
    ASSERT_EQ(::chdir(tree.Path("start").c_str()), 0);
    dialog = app.deskTop->Insert(std::make_unique<TChDirDialog>(0, 250));
    Pump();
  }
  // The current directory belongs to the whole process, so later tests would otherwise start in
  // this one's tree.
  void TearDown() override { ASSERT_EQ(::chdir(saved.c_str()), 0); }

  // Initialised when the fixture is constructed, before SetUp changes the directory.
  const std::string saved = Cwd();
  TTempTree tree;
  TChDirDialog* dialog = nullptr;
};

TEST_F(ChDirDialogScreen, OpensOnTheCurrentDirectoryWithItsTree) {
  EXPECT_EQ(dialog->Directory(), tree.Path("start/"));
  EXPECT_EQ(dialog->NameLine()->Text(), tree.Path("start/"));
  const auto& entries = dialog->Tree()->Entries();
  EXPECT_EQ(entries.at(static_cast<std::size_t>(dialog->Tree()->Focused())).path, tree.Path("start/"));
  EXPECT_EQ(entries.back().path, tree.Path("start/sub/"));
  EXPECT_NE(Row(dialog->origin.y + 1, dialog->origin.x, 48).find("Change Directory"), std::string::npos);
}

TEST_F(ChDirDialogScreen, ChdirAndRevertListWithoutChangingTheCurrentDirectory) {
  terminal.InjectText("../other");
  Key(kbAltC);
  EXPECT_EQ(dialog->Directory(), tree.Path("other/"));
  EXPECT_EQ(dialog->NameLine()->Text(), tree.Path("other/"));
  Key(kbAltR);
  EXPECT_EQ(dialog->Directory(), tree.Path("start/"));
  // In the tree: Down to the subdirectory, Enter goes into it.
  Key(kbAltT);
  Key(kbDown);
  Key(kbEnter);
  EXPECT_EQ(dialog->Directory(), tree.Path("start/sub/"));
  EXPECT_EQ(Cwd() + "/", tree.Path("start/"));
}

TEST_F(ChDirDialogScreen, OkMakesTheNameLinesDirectoryCurrent) {
  dialog->NameLine()->SetText("../other");
  // Valid does the change itself, taking the relative name from the listed start/, with no Chdir
  // pressed first.
  EXPECT_TRUE(dialog->Valid(cmOK));
  EXPECT_EQ(Cwd() + "/", tree.Path("other/"));
  EXPECT_EQ(dialog->Directory(), tree.Path("other/"));
  EXPECT_TRUE(dialog->Valid(cmCancel));
}

}  // namespace
