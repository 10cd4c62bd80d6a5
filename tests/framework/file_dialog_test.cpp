// Screen tests of the file dialog: what it shows, browsing, choosing a file by keys, clicks and
// typing, wildcards, refusals, big folders and its buttons.
#include "framework/file_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_dialog_screen.h"
#include "framework/button.h"
#include "framework/file_info_pane.h"
#include "framework/history_list.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/scroll_bar.h"
#include "util/files.h"
#include "util/pstring.h"

namespace {

using file_dialog_test::FileDialogScreen;
using file_dialog_test::TProbeDialog;

// Cancel has no flag in this set: the dialog adds it whatever the options are, as the options test
// shows with its case of 0.
constexpr std::uint16_t kOKAndHelp = fdOKButton | fdHelpButton;

// The pane's second line for an entry: the name, then size, date and time at the right.
std::string EntryLine(const std::string& name, const char* details) {
  std::string line = " " + name;
  // Pads a short name and would cut one longer than 23 characters, so the details begin in column
  // 24 either way. With their 33 characters the row comes to 57, the full text the pane is
  // compared with.
  line.resize(24, ' ');
  return line + details;
}
constexpr char kGame1Details[] = "      1234  Jun 14, 2024   9:05pm";
constexpr char kSubDetails[] = " Directory  Jan  2, 2023   9:07am";

// Collects the buttons in the order of the dialog's child index, from 0 up. The tests compare this
// order with the titles and rows they expect, so a change in the order of insertion shows up
// there.
std::vector<TButton*> Buttons(const TFileDialog& dialog) {
  std::vector<TButton*> buttons;
  for (int i = 0; i < dialog.Count(); ++i)
    if (auto* button = dynamic_cast<TButton*>(dialog.At(i))) buttons.push_back(button);
  return buttons;
}

// The title is compared with its tildes, so OK must be asked for as "O~K~". No match gives null,
// and the callers dereference the result at once, so they may ask only for buttons their options
// bring in.
TButton* ButtonTitled(const TFileDialog& dialog, std::string_view title) {
  for (TButton* button : Buttons(dialog))
    if (button->Title() == title) return button;
  return nullptr;
}

class FileDialog : public FileDialogScreen {
 protected:
  // Returns only when the modal run ends. The steps must therefore be queued before this call, and
  // one of them has to end the dialog.
  std::uint16_t Run(TFileDialog& dialog) { return TProgram::deskTop->ExecView(&dialog); }
  std::string Root() const { return tree.Root(); }
};

TEST_F(FileDialog, ShowsTheNameLineTheListThePaneAndTheButtons) {
  TFileDialog dialog("*.VM5", "Select a Game File", "File ~N~ame", kOKAndHelp, 0);
  Step([&] {
    EXPECT_EQ(dialog.GetTitle(80), "Select a Game File");
    EXPECT_EQ(Text(dialog, 2, 2, 11), " File Name ");
    EXPECT_EQ(Text(*dialog.NameLine(), 0), " *.VM5" + std::string(33, ' '));
    EXPECT_EQ(Text(dialog, 5, 2, 7), " Files ");
    // Files first, then the folders with ".." first; hidden names, the pipe and bad links are
    // left out. One column shows eight entries.
    EXPECT_EQ(
        Rows(*dialog.FileList()),
        (std::vector<std::string>{" GAME1.VM5           \xB3", " game2.vm5           \xB3", " x*y.vm5             \xB3",
                                  " ../                 \xB3", " link/               \xB3", " sub/                \xB3",
                                  "                     \xB3", "                     \xB3"}));
    // The pane follows the list even while the name line has the focus: its second row describes
    // the first entry, GAME1.VM5.
    EXPECT_EQ(Rows(*dialog.InfoPane()),
              (std::vector<std::string>{" " + Root() + "*.VM5", EntryLine("GAME1.VM5", kGame1Details)}));
    std::vector<std::string> titles;
    for (TButton* button : Buttons(dialog)) titles.push_back(button->Title());
    EXPECT_EQ(titles, (std::vector<std::string>{"O~K~", "Cancel", "Help"}));
    EXPECT_TRUE(ButtonTitled(dialog, "O~K~")->AmDefault());
    EXPECT_EQ(dialog.Current(), dialog.NameLine());
    Press(kbEsc);
  });
  EXPECT_EQ(Run(dialog), cmCancel);
}

TEST_F(FileDialog, BrowsesIntoAFolderAndBackUp) {
  TFileDialog dialog("*.VM5", "Open", "File ~N~ame", kOKAndHelp, 0);
  // The text typed replaces the wildcard in the name line. Enter on a folder's name changes the
  // listing and leaves the dialog running.
  Step([&] {
    Type("sub");
    Press(kbEnter);
  });
  // The checks stand in a step of their own, after the keys of the previous step have been
  // handled.
  Step([&] {
    EXPECT_EQ(dialog.Directory(), Root() + "sub/");
    EXPECT_EQ(Names(*dialog.FileList()), (std::vector<std::string>{"INNER.VM5", "../", "deeper/"}));
    EXPECT_EQ(dialog.NameLine()->Text(), "*.VM5");  // the line still has the focus and the wildcard
    EXPECT_EQ(Rows(*dialog.InfoPane())[0], " " + Root() + "sub/*.VM5");
    // Tab moves from the name line to the list, at INNER.VM5, and Down goes on to "../". The name
    // line copies each focused entry, and for a folder it adds the wildcard, so Enter there can
    // both change folder and keep the filter.
    Press(kbTab);
    Press(kbDown);
  });
  Step([&] {
    EXPECT_EQ(dialog.NameLine()->Text(), "../*.VM5");
    Press(kbEnter);
  });
  Step([&] {
    EXPECT_EQ(dialog.Directory(), Root());
    EXPECT_EQ(dialog.Current(), dialog.FileList());
    EXPECT_EQ(dialog.NameLine()->Text(), "GAME1.VM5");  // the list kept the focus: its first entry
    // Row 5 counts from 0 through GAME1.VM5, game2.vm5, x*y.vm5, ../ and link/. A single click
    // only focuses the folder, as the next step finds; entering it takes Enter or a double click.
    ClickOn(*dialog.FileList(), 3, 5);                  // sub/
  });
  Step([&] {
    EXPECT_EQ(dialog.NameLine()->Text(), "sub/*.VM5");
    EXPECT_EQ(Rows(*dialog.InfoPane())[1], EntryLine("sub", kSubDetails));
    Press(kbUp);  // link/
    Press(kbEnter);
  });
  Step([&] {
    // The directory keeps the link's own name instead of the folder it points to, though the
    // entries are the same as those in sub/.
    EXPECT_EQ(dialog.Directory(), Root() + "link/");
    EXPECT_EQ(Names(*dialog.FileList()), (std::vector<std::string>{"INNER.VM5", "../", "deeper/"}));
    Press(kbEsc);
  });
  EXPECT_EQ(Run(dialog), cmCancel);
  // An expectation inside a step that was never played would pass unnoticed. An empty queue proves
  // that every step had its turn.
  EXPECT_TRUE(app.steps.empty());
}

TEST_F(FileDialog, TypingInTheListGoesToTheFirstEntryStartingWithIt) {
  TFileDialog dialog("*.VM5", "Open", "File ~N~ame", kOKAndHelp, 0);
  TFileList& list = *dialog.FileList();
  struct TStep {
    const char* keys;
    int focused;
    const char* search;
  };
  // GAME1.VM5, game2.vm5, x*y.vm5, ../, link/, sub/
  const TStep steps[] = {
      {"\t", 0, ""},         {"gAmE2", 1, "gAmE2"}, {"z", 1, "gAmE2"},  // no such entry: nothing moves
      {"\b\b\b\b\b", 1, ""}, {"s", 5, "s"},         {"\bl", 4, "l"},
      {"n", 4, "l"},  // letters go to the list, not to the labels and buttons they name
  };
  // All rows act on one dialog, so each starts from the search and focus the row before left.
  // After "s" the search is "s"; "\bl" first deletes that letter and then finds link/ at index 4.
  // Deleting the whole search, as the five backspaces do, leaves the focus on entry 1.
  for (const TStep& step : steps) {
    // The queued lambdas refer to elements of the array `steps`, not to a copy. The array has to
    // outlive Run, which plays them after this loop is over.
    Step([&] { Type(step.keys); });
    Step([&] {
      EXPECT_EQ(list.Focused(), step.focused) << step.keys;
      EXPECT_EQ(list.Search(), step.search) << step.keys;
      EXPECT_EQ(dialog.Current(), &list);
    });
  }
  Step([&] {
    EXPECT_EQ(dialog.NameLine()->Text(), "link/*.VM5");
    Press(kbDown);  // moving otherwise starts a new search
  });
  Step([&] {
    EXPECT_EQ(list.Search(), "");
    Press(kbEsc);
  });
  EXPECT_EQ(Run(dialog), cmCancel);
}

TEST_F(FileDialog, ChoosesAFileByKeysClicksOrTyping) {
  using TAction = std::function<void(TFileDialog&)>;
  // One way of leaving the dialog. Each action becomes a step of its own and is handed the dialog,
  // because that is built only later, in the loop. An empty path goes with cmCancel and is not
  // compared.
  struct TCase {
    const char* what;
    std::vector<TAction> steps;
    std::uint16_t result;
    std::string path;
  };
  auto typed = [this](std::string text) {
    // Captures the text by copy, since the action is called long after typed() has returned.
    return [this, text](TFileDialog&) {
      Type(text);
      Press(kbEnter);
    };
  };
  const std::vector<TCase> cases = {
      {"Enter on a file focused with the arrows",
       {[this](TFileDialog&) {
         Press(kbTab);
         Press(kbDown);
         Press(kbEnter);
       }},
       cmFileOpen,
       Root() + "game2.vm5"},
      {"a double click on a file",
       {[this](TFileDialog& d) { DoubleClickOn(*d.FileList(), 3, 1); }},
       cmFileOpen,
       Root() + "game2.vm5"},
      {"a double click on a folder, then on a file in it",
       {[this](TFileDialog& d) { DoubleClickOn(*d.FileList(), 3, 5); },
        [this](TFileDialog& d) { DoubleClickOn(*d.FileList(), 3, 0); }},
       cmFileOpen,
       Root() + "sub/INNER.VM5"},
      {"a new name gets the wildcard's extension", {typed("fresh")}, cmFileOpen, Root() + "fresh.VM5"},
      {"a name with an extension keeps it", {typed("fresh.pgn")}, cmFileOpen, Root() + "fresh.pgn"},
      {"a name in a subfolder", {typed("sub/deeper/new")}, cmFileOpen, Root() + "sub/deeper/new.VM5"},
      {"a full path", {typed(Root() + "sub/x")}, cmFileOpen, Root() + "sub/x.VM5"},
      {"a name pasted from the terminal",
       {[this](TFileDialog&) {
         // The two escape sequences are the terminal's bracketed paste marks, so "pasted" arrives
         // as one block of text. Enter is pressed separately and is not part of the paste.
         terminal.InjectBytes("\x1b[200~pasted\x1b[201~");
         Press(kbEnter);
       }},
       cmFileOpen,
       Root() + "pasted.VM5"},
      {"a wildcard lists other files, then Enter takes the first",
       {typed("*.txt"),
        [this](TFileDialog& d) {
          // The match ignores case: "*.txt" finds Notes.TXT. Folders are listed whatever the
          // wildcard, so the user can always browse on.
          EXPECT_EQ(Names(*d.FileList()), (std::vector<std::string>{"Notes.TXT", "../", "link/", "sub/"}));
          EXPECT_EQ(Rows(*d.InfoPane())[0], " " + Root() + "*.txt");
          // Moving to the list puts its first entry, Notes.TXT, in the name line, and the second
          // Enter then chooses that file.
          Press(kbTab);
          Press(kbEnter);
        }},
       cmFileOpen,
       Root() + "Notes.TXT"},
      {"the OK button",
       {[this](TFileDialog& d) {
         Type("game2.vm5");
         ClickOn(*ButtonTitled(d, "O~K~"), 3, 0);
       }},
       cmFileOpen,
       Root() + "game2.vm5"},
      {"Esc", {[this](TFileDialog&) { Press(kbEsc); }}, cmCancel, ""},
      {"the Cancel button", {[this](TFileDialog& d) { ClickOn(*ButtonTitled(d, "Cancel"), 3, 0); }}, cmCancel, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TFileDialog dialog("*.VM5", "Open", "File ~N~ame", kOKAndHelp, 0);
    // Copies the action but refers to the dialog, which lives until the end of this round and so
    // through Run.
    for (const TAction& step : c.steps) Step([&dialog, step] { step(dialog); });
    EXPECT_EQ(Run(dialog), c.result);
    EXPECT_TRUE(app.steps.empty());
    if (c.result == cmCancel) continue;
    EXPECT_EQ(dialog.FileName(), c.path);
    TPString<255> data;
    // Must come before GetData, which writes through a bare pointer: a fatal failure here stops
    // the test before a dialog with a larger record could write past `data`.
    ASSERT_EQ(dialog.DataSize(), sizeof data);
    dialog.GetData(&data);
    EXPECT_EQ(data.Str(), c.path);
  }
}

TEST_F(FileDialog, ATypedNameGoesIntoTheNameLinesHistory) {
  TFileDialog dialog("*.VM5", "Open", "File ~N~ame", kOKAndHelp, 7);
  Step([&] {
    Type("fresh");
    Press(kbEnter);
  });
  EXPECT_EQ(Run(dialog), cmFileOpen);
  // Index 0 is the latest entry. It holds the text as typed, without the .VM5 that the chosen file
  // name gets.
  EXPECT_EQ(HistoryStr(7, 0), "fresh");
}

TEST_F(FileDialog, ANameThatCannotBeAFilesIsRefusedWithAMessage) {
  struct TCase {
    std::string typed;
    const char* message;
  };
  // The first three fail on the folder part: "nope" does not exist and GAME1.VM5 is a file. The
  // last would have 259 bytes with .VM5 added, over the 255 a name may have.
  const TCase cases[] = {
      {"nope/new", "Invalid directory"},
      {"nope/*.VM5", "Invalid directory"},
      {"GAME1.VM5/x", "Invalid directory"},
      {std::string(255, 'a'), "Invalid file name"},  // too long a path
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TFileDialog dialog("*.VM5", "Open", "File ~N~ame", kOKAndHelp, 0);
    Step([&] {
      Type(c.typed);
      Press(kbEnter);
    });
    Step([&] {
      EXPECT_TRUE(ScreenShows(c.message));
      // This Enter closes the message and not the dialog. The next step checks that the refusal
      // left the folder and the focus as they were, and only its Esc ends the run.
      Press(kbEnter);
    });
    Step([&] {
      EXPECT_FALSE(ScreenShows(c.message));
      EXPECT_EQ(dialog.Current(), dialog.NameLine());
      EXPECT_EQ(dialog.Directory(), Root());
      Press(kbEsc);
    });
    EXPECT_EQ(Run(dialog), cmCancel);
  }
}

TEST_F(FileDialog, AFolderThatCannotBeReadIsRefusedButStillLeftByItsParent) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  tree.Dir("locked");
  // Execute without read permission lets a path lead through the folder but not list it. The
  // dialog can therefore start there, with "../" as its only entry and way out.
  std::filesystem::permissions(tree.Path("locked"), std::filesystem::perms::owner_exec);
  TFileDialog dialog("locked/*.VM5", "Open", "File ~N~ame", kOKAndHelp, 0);
  EXPECT_EQ(dialog.Directory(), Root() + "locked/");
  EXPECT_EQ(Names(*dialog.FileList()), (std::vector<std::string>{"../"}));
  Step([&] {
    // The full path is needed because the dialog is already in locked/, where a plain "locked"
    // would be looked up inside that folder.
    Type(Root() + "locked");
    Press(kbEnter);
  });
  Step([&] {
    EXPECT_TRUE(ScreenShows("Permission denied: "));
    Press(kbEnter);
    Press(kbEsc);
  });
  EXPECT_EQ(Run(dialog), cmCancel);
}

TEST_F(FileDialog, ListsAFolderOfHundredsOfFilesWithOnlyTheMatchingOnes) {
  tree.Dir("many");
  for (int i = 0; i < 300; ++i) {
    char name[16];
    // Even numbers give upper case names and odd ones lower case, so sorting and matching must
    // both ignore case. The longest name, "many/F298.VM5", takes 14 bytes with its terminator and
    // fits the buffer. Each number also gets a .TXT file that the wildcard has to leave out.
    std::snprintf(name, sizeof name, i % 2 == 0 ? "many/F%03d.VM5" : "many/f%03d.vm5", i);
    tree.File(name);
    std::snprintf(name, sizeof name, "many/F%03d.TXT", i);
    tree.File(name);
  }
  TFileDialog dialog(Root() + "many/*.VM5", "Open", "File ~N~ame", kOKAndHelp, 0);
  TFileList& list = *dialog.FileList();
  // 300 matching files and "..". The failure is fatal because the checks below use back() and
  // end() - 1, which need a list that is not empty.
  ASSERT_EQ(list.Range(), 301);
  EXPECT_TRUE(std::is_sorted(list.Entries().begin(), list.Entries().end(), ListsBefore));
  EXPECT_TRUE(std::all_of(list.Entries().begin(), list.Entries().end() - 1,
                          [](const TFileEntry& e) { return !e.directory && MatchesWildcard(e.name, "*.VM5"); }));
  EXPECT_EQ(list.Entries().back().name, "..");
  // The bar's maximum is the last index, not the count: 301 entries run from 0 to 300.
  EXPECT_EQ(list.VScrollBar()->MaxVal(), 300);
  Step([&] {
    Press(kbTab);
    Press(kbCtrlPgDn);
  });
  Step([&] {
    // The last page: two columns of eight, items 288 to 300.
    EXPECT_EQ(Text(list, 0), " F288.VM5            \xB3 F296.VM5           ");
    // Row 4 shows items 288 + 4 = 292 and 296 + 4 = 300, the latter being "..", which has the
    // focus.
    EXPECT_EQ(Text(list, 4), " F292.VM5            \xB3 ../                ");
    EXPECT_EQ(dialog.NameLine()->Text(), "../*.VM5");
    // Goes from item 300 to item 299, whose odd number gave it the lower case name f299.vm5.
    Press(kbUp);
    Press(kbEnter);
  });
  EXPECT_EQ(Run(dialog), cmFileOpen);
  EXPECT_EQ(dialog.FileName(), Root() + "many/f299.vm5");
}

TEST_F(FileDialog, TheOptionsChooseTheButtonsAndTheirCommandsEndTheRun) {
  struct TCase {
    std::uint16_t options;
    std::vector<std::string> titles;
    std::vector<int> rows;
  };
  const TCase cases[] = {
      {kOKAndHelp, {"O~K~", "Cancel", "Help"}, {3, 6, 9}},
      {0, {"O~K~", "Cancel"}, {3, 6}},
      {fdOpenButton | fdReplaceButton | fdClearButton, {"~O~pen", "~R~eplace", "~C~lear", "Cancel"}, {3, 6, 9, 12}},
      {fdOpenButton | fdOKButton | fdReplaceButton | fdClearButton | fdHelpButton,
       {"~O~pen", "O~K~", "~R~eplace", "~C~lear", "Cancel", "Help"},
       {3, 5, 7, 9, 11, 13}},
  };
  // These dialogs are only built, never run: the buttons are there once the constructor is done.
  // Up to four stand three rows apart, while six move to two rows apart to fit.
  for (const TCase& c : cases) {
    TFileDialog dialog("*.VM5", "Open", "File ~N~ame", c.options, 0);
    std::vector<std::string> titles;
    std::vector<int> rows;
    for (TButton* button : Buttons(dialog)) {
      titles.push_back(button->Title());
      rows.push_back(button->origin.y);
    }
    EXPECT_EQ(titles, c.titles) << c.options;
    EXPECT_EQ(rows, c.rows) << c.options;
    // The first button is the default whichever it is: Open where that was asked for, otherwise
    // OK.
    EXPECT_TRUE(Buttons(dialog).front()->AmDefault());
  }

  struct TEnd {
    std::uint16_t key;
    std::uint16_t result;
  };
  // Each key is Alt with the letter marked in a button's title. All three commands end the run and
  // deliver the file name, so the caller can tell what to do with the same file.
  for (const TEnd end : {TEnd{kbAltO, cmFileOpen}, TEnd{kbAltR, cmFileReplace}, TEnd{kbAltC, cmFileClear}}) {
    TFileDialog dialog("*.VM5", "Open", "File ~N~ame", fdOpenButton | fdReplaceButton | fdClearButton, 0);
    Step([&] {
      Type("game2.vm5");
      Press(end.key);
    });
    EXPECT_EQ(Run(dialog), end.result);
    EXPECT_EQ(dialog.FileName(), Root() + "game2.vm5");
  }
}

TEST_F(FileDialog, TheHelpButtonAsksForHelpAndTheDialogStays) {
  TProbeDialog dialog("*.VM5", "Open", "File ~N~ame", kOKAndHelp, 0);
  Step([&] { ClickOn(*ButtonTitled(dialog, "Help"), 3, 0); });
  Step([&] {
    // The probe dialog keeps the commands it received. Exactly one cmHelp must arrive, and the
    // dialog must still be the modal view, so help does not end the run as the other buttons do.
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), cmHelp), 1);
    EXPECT_EQ(app.ModalView(), &dialog);
    Press(kbEsc);
  });
  EXPECT_EQ(Run(dialog), cmCancel);
}

}  // namespace
