/*
 * Shows text lines in a modal list and turns the command that ended the dialog, with the focused
 * row, into a TVariationChoice. The list reports a chosen line as a broadcast, which the dialog
 * turns into the command of its Step In button, so both ways meet in the same switch. The dialog
 * and its views live for one call.
 */
#include "window/variation_list.h"

#include <algorithm>
#include <memory>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/list_viewer.h"
#include "framework/program.h"
#include "framework/scroll_bar.h"

namespace {

constexpr int kWidth = 70;
constexpr int kHeight = 15;
constexpr int kListTop = 2;
// A TRect ends before its lower bound, so the list covers rows 2 to 9, eight lines, and row 10
// stays free above the buttons.
constexpr int kListBottom = 10;
constexpr int kButtonRow = 11;

// The lines, one an item.
class TLineList : public TListViewer {
 public:
  TLineList(const TRect& bounds, TScrollBar* bar, const std::vector<std::string>& lines)
      : TListViewer(bounds, 1, nullptr, bar), lines_(lines) {
    SetRange(static_cast<int>(lines.size()));
  }
  std::string GetText(int item, int maxChars) const override {
    // Cast to size_t, a negative width would become huge and return the whole line, so it is
    // raised to 0 first.
    return lines_[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(std::max(maxChars, 0)));
  }

 private:
  // Refers to the caller's vector without copying it, so the vector must outlive the list.
  const std::vector<std::string>& lines_;
};

// A double click or Space on a line steps into it, as Step In does.
class TVariationDialog : public TDialog {
 public:
  using TDialog::TDialog;
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
      ClearEvent(event);
      EndModal(cmOK);
      return;
    }
    TDialog::HandleEvent(event);
  }
};

}  // namespace

TVariationChoice ChooseVariation(std::string_view title, const std::vector<std::string>& lines, std::size_t focused,
                                 bool editable) {
  if (TProgram::deskTop == nullptr || lines.empty()) return {};
  const TPoint desk = TProgram::deskTop->size;
  const int left = (desk.x - kWidth) / 2;
  const int top = (desk.y - kHeight) / 2;
  TVariationDialog dialog(TRect(left, top, left + kWidth, top + kHeight), title);
  dialog.helpCtx = hcVariations;
  // Made before the list, which takes a pointer to it; it stands in column 66, directly right of
  // the list's columns 3 to 65.
  auto* bar = dialog.Insert(std::make_unique<TScrollBar>(TRect(kWidth - 4, kListTop, kWidth - 3, kListBottom)));
  auto* list = dialog.Insert(std::make_unique<TLineList>(TRect(3, kListTop, kWidth - 4, kListBottom), bar, lines));
  list->FocusItemNum(static_cast<int>(focused));
  struct TButtonAt {
    int x;
    std::string_view caption;
    std::uint16_t command;
    std::uint8_t flags;
  };
  constexpr TButtonAt kButtons[] = {{5, "~S~tep In", cmOK, bfDefault},
                                    {20, "~P~romote", cmYes, bfNormal},
                                    {35, "~D~elete", cmNo, bfNormal},
                                    {50, "Cancel", cmCancel, bfNormal}};
  for (const TButtonAt& b : kButtons) {
    // A skipped button leaves a gap, as the columns are fixed.
    if (!editable && (b.command == cmYes || b.command == cmNo)) continue;
    dialog.Insert(
        std::make_unique<TButton>(TRect(b.x, kButtonRow, b.x + 13, kButtonRow + 2), b.caption, b.command, b.flags));
  }
  list->Select();
  const std::uint16_t answer = TProgram::deskTop->ExecView(&dialog);
  const auto index = static_cast<std::size_t>(list->Focused());
  switch (answer) {
    case cmOK: return {TVariationAction::StepIn, index};
    case cmYes: return {TVariationAction::Promote, index};
    case cmNo: return {TVariationAction::Delete, index};
    // Any other command that ends the dialog counts as Cancel.
    default: return {TVariationAction::Cancel, index};
  }
}
