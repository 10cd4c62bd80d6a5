/*
 * Filters a dialog's entries into a temporary collection, runs a second pick dialog on it and
 * carries the outcome back. Each match's value is its index in the source, which must therefore
 * not change meanwhile.
 */
#include "printer_dialogs/pick_search.h"

#include "forms/input_box.h"
#include "framework/message_box.h"
#include "printer_dialogs/pick_dialog.h"
#include "printer_dialogs/pick_list.h"
#include "util/text.h"

namespace {

// Room for this many matches before the list of them first grows.
constexpr int kMatchListRoom = 10;

}  // namespace

std::string NoMatchText(std::string_view answer) {
  return "There were no matches to the search for \"" + std::string(answer) + "\"";
}

void SearchList(TPickDialog& dialog) {
  const std::string answer = InputBox("", "Enter Search String");
  if (answer.empty()) return;
  TPickCollection& source = dialog.Entries();
  // Each match holds the index of the entry it stands for as its value.
  TPickCollection matches(kMatchListRoom);
  matches.MarkingAllowed = source.MarkingAllowed;
  const std::string wanted = UpperText(answer);
  for (int i = 0; i < source.Count(); ++i) {
    const TPickItem& entry = source.At(i);
    if (UpperText(entry.text).find(wanted) == std::string::npos &&
        UpperText(entry.more).find(wanted) == std::string::npos) {
      continue;
    }
    const int at = matches.Insert(entry.text, entry.key, i);
    // Insert starts an entry with cleared flags, so existing marks are copied in; otherwise the
    // copy back would erase them.
    matches.At(at).flags = entry.flags;
  }

  const std::int32_t chosen = PickFromList("Search : " + answer, matches);
  if (chosen == kPickEmpty) MessageBox(NoMatchText(answer), mfInformation | mfOKButton);
  // Runs after a cancel too, so marks changed in the search dialog are kept either way.
  for (int i = 0; i < matches.Count(); ++i) source.At(matches.At(i).value).flags = matches.At(i).flags;
  if (chosen >= 0) dialog.List()->FocusItemNum(chosen);
  dialog.ListChanged();
}
