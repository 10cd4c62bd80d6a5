// TListViewer: a list of items in one or more columns with a focused item, moved by keys, clicks
// and a linked scroll bar; descendants give the items' texts. TListBox shows a collection of
// strings.
#pragma once

#include <cstdint>
#include <string>

#include "framework/view.h"

class TScrollBar;
class TCollectionBase;

class TListViewer : public TView {
 public:
  // `hScrollBar` scrolls the texts sideways, `vScrollBar` follows the focused item; either may be
  // nullptr. The bars belong to the owner.
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  int TopItem() const { return topItem_; }
  int Focused() const { return focused_; }
  int Range() const { return range_; }
  TScrollBar* VScrollBar() const { return vScrollBar_; }

  // The text of item `item`, at most `maxChars` characters (default: empty).
  virtual std::string GetText(int item, int maxChars) const;
  // Whether `item` shows as selected (default: the focused item).
  virtual bool IsSelected(int item) const;
  // Makes `item` the focused item and scrolls it into sight.
  virtual void FocusItem(int item);
  // The user chose `item` (space, double click): broadcasts cmListItemSelected to the owner
  // with the list as information.
  virtual void SelectItem(int item);
  // The number of items.
  void SetRange(int range);
  // FocusItem with `item` kept within the items; nothing for an empty list.
  void FocusItemNum(int item);

  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // The scroll bars show only while the list is in the active window.
  void SetState(std::uint16_t aState, bool enable) override;
  // active, inactive, focused, selected, divider
  TPalette GetPalette() const override;

 private:
  int ColumnWidth() const { return size.x / numCols_ + 1; }
  // The item under a cell of the view.
  int ItemAt(TPoint local) const;
  void TrackMouse(TEvent& event);
  bool HandleKey(const TEvent& event);

  int numCols_;
  int topItem_ = 0;
  int focused_ = 0;
  int range_ = 0;
  TScrollBar* hScrollBar_;
  TScrollBar* vScrollBar_;
};

// A one-or-more-column list of the strings of a collection (a TCollection<std::string> such as
// TStringCollection). The collection stays its caller's: the list box shows it and never
// destroys it. A descendant showing other items overrides GetText.
class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

  // Shows `list` (nullptr: nothing) from its first item.
  virtual void NewList(TCollectionBase* list);
  TCollectionBase* List() const { return list_; }

  std::string GetText(int item, int maxChars) const override;

 private:
  TCollectionBase* list_ = nullptr;
};
