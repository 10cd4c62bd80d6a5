/*
 * Owns the entries shown and links them to the base list, which handles items by index. Changes of
 * focus pass through FocusItem, which announces them to the owner; the owner can then ask
 * FocusedEntry what is under the focus. Keys are offered to the incremental search first, and go
 * to the base list only when the search declines them.
 */
#include "framework/file_list.h"

#include <utility>

#include "framework/group.h"
#include "util/text.h"

namespace {

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  return prefix.size() <= text.size() && SameFolded(text.substr(0, prefix.size()), prefix);
}

}  // namespace

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar) : TListViewer(bounds, 2, nullptr, scrollBar) {
  SetRange(0);
}

void TFileList::NewEntries(std::vector<TFileEntry> entries) {
  entries_ = std::move(entries);
  search_.clear();
  // The entries and the range must be in place before anything is announced, since a listener may
  // call FocusedEntry at once. An empty list has nothing to focus, so it announces directly
  // instead of through FocusItem.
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
  // SearchKey also moves the focus through here, and searching_ tells its moves from the others;
  // without it each letter found would wipe the text typed so far.
  if (!searching_) search_.clear();
  TListViewer::FocusItem(item);
  Announce(cmFileFocused);
}

void TFileList::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && (state & sfSelected) != 0 && SearchKey(event)) {
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
}

bool TFileList::SearchKey(const TEvent& event) {
  if (event.keyDown.keyCode == kbBack) {
    // Backspace shortens the text but leaves the focus where it is. With no text to shorten, the
    // key goes on to the base list.
    if (search_.empty()) return false;
    search_.pop_back();
    return true;
  }
  const char c = static_cast<char>(event.keyDown.CharCode());
  // Space chooses the entry; Alt and Ctrl keys are left to others.
  if (static_cast<unsigned char>(c) <= ' ' || (event.keyDown.controlKeyState & (kbAltShift | kbCtrlShift)) != 0)
    return false;
  const std::string wanted = search_ + c;
  const int found = FindPrefix(wanted);
  // A letter that matches nothing is dropped but still consumed: with "re" typed and no name
  // starting with "rex", an 'x' leaves both text and focus unchanged.
  if (found >= 0) {
    search_ = wanted;
    searching_ = true;
    FocusItem(found);
    searching_ = false;
    DrawView();
  }
  return true;
}

int TFileList::FindPrefix(std::string_view prefix) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (StartsWithFolded(entries_[i].name, prefix)) return static_cast<int>(i);
  return -1;
}

void TFileList::SelectItem(int) { Announce(cmFileDoubleClicked); }

void TFileList::SetState(std::uint16_t aState, bool enable) {
  // The base class changes the state first, so listeners find the list already focused.
  TListViewer::SetState(aState, enable);
  if ((aState & sfFocused) != 0 && enable) Announce(cmFileFocused);
}

void TFileList::Announce(std::uint16_t command) { Message(Owner(), evBroadcast, command, this); }
