// The printer dialogs' screen tests: the form toolkit's headless application, with steps that
// look at the modal view the code under test is waiting in and then type into it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../forms/form_screen.h"
#include "../printers/printers_fixture.h"
#include "printer_dialogs/pick_dialog.h"
#include "printer_dialogs/pick_list.h"
#include "printer_dialogs/selected_printer.h"
#include "printers/printer_database.h"
#include "util/io_error.h"

namespace dialogs_test {

using form_test::K;
using form_test::Keys;

class DialogScreen : public form_test::FormScreen {
 protected:
  // When a modal run next waits for input: `look` sees the modal view, then `keys` are typed.
  void When(std::function<void(TView&)> look, const Keys& keys) {
    app.steps.push_back([this, look = std::move(look), keys] {
      TView* modal = app.ModalView();
      ASSERT_NE(modal, nullptr);
      if (look) look(*modal);
      Inject(keys);
    });
  }
  void When(const Keys& keys) { When(nullptr, keys); }
  // The same, for a pick dialog.
  void WhenPicking(std::function<void(TPickDialog&)> look, const Keys& keys) {
    When(
        [look = std::move(look)](TView& modal) {
          auto* dialog = dynamic_cast<TPickDialog*>(&modal);
          ASSERT_NE(dialog, nullptr) << "not a pick dialog";
          look(*dialog);
        },
        keys);
  }
  // When the next box waits: its text is noted in `seen` (see BoxText), then `keys` are typed.
  void NoteBox(std::string& seen, const Keys& keys = {kbEnter}) {
    When([this, &seen](TView& box) { seen = BoxText(box); }, keys);
  }
  // The message of a message box: its non-blank rows above the buttons, each without its outer
  // blanks, joined with line breaks.
  std::string BoxText(const TView& box) {
    std::string text;
    for (int y = 1; y + 3 < box.size.y; ++y) {
      std::string row = Text(box, y).substr(1, static_cast<std::size_t>(box.size.x - 2));
      row.erase(row.find_last_not_of(' ') + 1);
      row.erase(0, row.find_first_not_of(' '));
      if (!row.empty()) text += (text.empty() ? "" : "\n") + row;
    }
    return text;
  }
  // Every step was used.
  void ExpectAllStepsTaken() { EXPECT_TRUE(app.steps.empty()) << app.steps.size() << " steps left"; }

  // The rows of a view as the screen shows them, trailing blanks cut.
  std::vector<std::string> Rows(const TView& view) {
    std::vector<std::string> rows;
    for (int y = 0; y < view.size.y; ++y) {
      std::string row = Text(view, y);
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }
  // The rows joined with line breaks, to look for texts in.
  std::string Joined(const TView& view) {
    std::string all;
    for (const std::string& row : Rows(view)) all += row + "\n";
    return all;
  }
  // The text of the focused entry.
  static std::string Focused(const TPickDialog& dialog) {
    const TPickCollection& entries = dialog.Entries();
    return entries.At(dialog.List()->Focused()).text;
  }
};

// A database of given records in a scratch directory, opened, and a selected-printer file there.
class PrinterDialogScreen : public DialogScreen {
 protected:
  void Open(const std::vector<TPrinterInfo>& printers) {
    test_support::WriteBytes(Path(), printers_fixture::FileOf(printers));
    ASSERT_EQ(database.Open(Path()), ioOk);
    selected.fileName = dir / "PRINTER.NFO";
  }
  std::string Path() const { return dir / "PRINTERS.PRF"; }
  printers_fixture::Bytes File() const { return test_support::ReadBytes(Path()); }
  TPrinterInfo Record(int n) const { return printers_fixture::RecordOf(File(), n); }
  // The entries of the pick dialog that the next modal run shows, then `keys`.
  void NoteList(std::vector<std::string>& texts, const Keys& keys) {
    WhenPicking(
        [&texts](TPickDialog& d) {
          texts.clear();
          for (int i = 0; i < d.Entries().Count(); ++i) texts.push_back(d.Entries().At(i).text);
        },
        keys);
  }

  test_support::TTempDir dir;
  TPrinterDatabase database;
  TSelectedPrinter selected;
};

// A collection of entries with their text upper-cased as the key and their number (from 1) as
// the value.
inline void Fill(TPickCollection& list, const std::vector<std::string>& texts) {
  std::int16_t value = 1;
  for (const std::string& text : texts) list.Insert(text, PrinterKey(text), value++);
}

// A box's text with its line breaks made blanks, to find a sentence that wraps.
inline std::string Flat(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// The marked entries' texts, in list order.
inline std::vector<std::string> MarkedTexts(const TPickCollection& list) {
  std::vector<std::string> marked;
  for (int i = 0; i < list.Count(); ++i)
    if (list.At(i).Marked()) marked.push_back(list.At(i).text);
  return marked;
}

}  // namespace dialogs_test
