// TPickList: the list box of a pick list. It shows the entries of a TPickCollection, each as its
// mark (the character 240, "≡", and a blank, or two blanks) followed by its text, and answers a
// double click on an entry as the dialog's default button does.
#pragma once

#include <string>

#include "framework/list_viewer.h"
#include "printers/pick_collection.h"

class TPickList : public TListViewer {
 public:
  static constexpr char kMarkChar = '\xF0';  // ≡

  TPickList(const TRect& bounds, TScrollBar* vScrollBar);

  // Shows `list` (which stays its caller's) from its first entry.
  void NewList(TPickCollection* list);
  TPickCollection* List() const { return list_; }

  std::string GetText(int item, int maxChars) const override;
  // Broadcasts cmDefault to the dialog, so that its default button presses itself.
  void SelectItem(int item) override;

 private:
  TPickCollection* list_ = nullptr;
};
