#include "framework/file_list.h"

#include <utility>

#include "framework/group.h"

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar) : TListViewer(bounds, 2, nullptr, scrollBar) {
  SetRange(0);
}

void TFileList::NewEntries(std::vector<TFileEntry> entries) {
  entries_ = std::move(entries);
  SetRange(static_cast<int>(entries_.size()));
  if (entries_.empty())
    Announce(cmFileFocused);
  else
    FocusItem(0);
  DrawView();
}

const TFileEntry* TFileList::FocusedEntry() const {
  if (Focused() < 0 || Focused() >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(Focused())];
}

std::string TFileList::GetText(int item, int maxChars) const {
  if (item < 0 || item >= static_cast<int>(entries_.size()) || maxChars <= 0) return {};
  const TFileEntry& entry = entries_[static_cast<std::size_t>(item)];
  std::string text = entry.directory ? entry.name + "/" : entry.name;
  if (static_cast<int>(text.size()) > maxChars) text.resize(static_cast<std::size_t>(maxChars));
  return text;
}

void TFileList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  Announce(cmFileFocused);
}

void TFileList::SelectItem(int) { Announce(cmFileDoubleClicked); }

void TFileList::SetState(std::uint16_t aState, bool enable) {
  TListViewer::SetState(aState, enable);
  if ((aState & sfFocused) != 0 && enable) Announce(cmFileFocused);
}

void TFileList::Announce(std::uint16_t command) { Message(Owner(), evBroadcast, command, this); }
