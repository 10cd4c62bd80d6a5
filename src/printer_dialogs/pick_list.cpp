/*
 * Adapts a TPickCollection to the list viewer, which asks GetText for each row; the collection is
 * only pointed to, so it must outlive its use here.
 */
#include "printer_dialogs/pick_list.h"

#include "framework/group.h"

TPickList::TPickList(const TRect& bounds, TScrollBar* vScrollBar) : TListViewer(bounds, 1, nullptr, vScrollBar) {}

void TPickList::NewList(TPickCollection* list) {
  list_ = list;
  SetRange(list_ != nullptr ? list_->Count() : 0);
  if (Range() > 0) FocusItem(0);
  DrawView();
}

std::string TPickList::GetText(int item, int maxChars) const {
  if (list_ == nullptr || item < 0 || item >= list_->Count() || maxChars <= 0) return {};
  const TPickItem& entry = list_->At(item);
  std::string text = entry.Marked() ? std::string{kMarkChar, ' '} : std::string("  ");
  text += entry.text;
  // The limit includes the two mark columns: with maxChars 10, eight characters of the entry's
  // text remain.
  if (static_cast<int>(text.size()) > maxChars) text.resize(static_cast<std::size_t>(maxChars));
  return text;
}

void TPickList::SelectItem(int) { Message(Owner(), evBroadcast, cmDefault, this); }
