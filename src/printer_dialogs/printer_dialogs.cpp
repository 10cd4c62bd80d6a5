#include "printer_dialogs/printer_dialogs.h"

#include "forms/changed_file_question.h"
#include "framework/message_box.h"
#include "printer_dialogs/edit_printer.h"
#include "printer_dialogs/pick_dialog.h"
#include "printer_dialogs/printer_file_errors.h"

namespace {

// One of the four printer lists: which records it shows (those whose Flags, masked, equal the
// value, and that have pfListed), whether the user may mark several, and what an empty one says.
struct TPrinterList {
  const char* title;
  std::uint8_t mask;
  std::uint8_t value;
  bool marking;
  const char* emptyMessage;
};

constexpr TPrinterList kSelectList{"Select a Printer", 0x21, 0x20, false, "There are no Printers in the Database."};
constexpr TPrinterList kEditList{"Select Printers To Edit", 0x09, 0x08, true, "There are no Active Printers to Edit."};
constexpr TPrinterList kDeleteList{"Select Printers To Delete", 0x01, 0x00, true,
                                   "There are no Active Printers to Delete."};
constexpr TPrinterList kUndeleteList{"Select Printers To Un-Delete", 0x01, 0x01, true,
                                     "There are no Printers to Un-Delete."};

bool Failed(const TPrinterDatabase& database, std::int16_t error) {
  return ShowPrinterFileError({database.FileName(), error});
}

// Fills the database's pick list and lets the user choose: the record number chosen, or
// kPickCancelled (also after an empty list, which is reported, and after a file error, shown).
std::int16_t ChooseFromList(TPrinterDatabase& database, const TPrinterList& list) {
  TPickCollection& entries = database.PickList();
  entries.MarkingAllowed = list.marking;
  database.ListMask = list.mask;
  if (Failed(database, database.ListMatching(list.value))) return kPickCancelled;
  const std::int32_t chosen = PickFromList(list.title, entries);
  if (chosen == kPickEmpty) {
    MessageBox(list.emptyMessage, mfInformation | mfOKButton);
    return kPickCancelled;
  }
  return static_cast<std::int16_t>(chosen);  // a record number
}

// Reads each marked record of the list in list order into the buffer and acts on it there; stops
// at the first file error.
template <class Action>
void ForEachMarked(TPrinterDatabase& database, const TPrinterList& list, Action&& action) {
  if (ChooseFromList(database, list) == kPickCancelled) return;
  const TPickCollection& entries = database.PickList();
  for (int i = 0; i < entries.Count(); ++i) {
    if (!entries.At(i).Marked()) continue;
    if (Failed(database, database.ReadRecord(static_cast<std::int16_t>(entries.At(i).value)))) return;
    action();
  }
}

void SetDeleted(TPrinterDatabase& database, bool deleted) {
  TPrinterInfo& printer = database.Current();
  printer.Flags = static_cast<std::uint8_t>(deleted ? printer.Flags | pfDeleted : printer.Flags & ~pfDeleted);
  database.SetModified(true);
}

}  // namespace

void SelectPrinter(TPrinterDatabase& database, TSelectedPrinter& selected) {
  const std::int16_t chosen = ChooseFromList(database, kSelectList);
  if (chosen == kPickCancelled) return;
  if (Failed(database, database.ReadRecord(chosen))) return;
  std::int16_t saved = selected.Save(database.Current());
  // Another copy of the program selected a printer meanwhile: replaced only when the user says so.
  if (saved == ioChangedElsewhere) {
    if (AskAboutChangedFile("Printer File", selected.fileName, false) != TChangedFileChoice::Overwrite) return;
    saved = selected.Save(database.Current(), true);
  }
  ShowPrinterFileError({selected.fileName, saved});
}

void EditPrinters(TPrinterDatabase& database) {
  ForEachMarked(database, kEditList, [&] { EditPrinter(database); });
}

void DeletePrinters(TPrinterDatabase& database) {
  ForEachMarked(database, kDeleteList, [&] { SetDeleted(database, true); });
}

void UndeletePrinters(TPrinterDatabase& database) {
  ForEachMarked(database, kUndeleteList, [&] { SetDeleted(database, false); });
}

void AddPrinter(TPrinterDatabase& database) {
  const TSlotResult slot = database.StartNewRecord();
  if (Failed(database, slot.error) || slot.number == 0) return;
  EditPrinter(database);
}
