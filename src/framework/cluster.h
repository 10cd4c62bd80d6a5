// TCluster: a group of labelled items in columns; TCheckBoxes (a bit per item) and
// TRadioButtons (the index of the chosen item) are its kinds. Items are chosen with the arrows,
// space, their hot letters and the mouse. The data is a 16-bit word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/view.h"

// A list of item captions, as clusters take them.
struct TSItem {
  std::string value;
  std::unique_ptr<TSItem> next;
};

// A new caption in front of `next`.
std::unique_ptr<TSItem> NewSItem(std::string_view value, std::unique_ptr<TSItem> next = nullptr);
// A list of the captions in this order.
std::unique_ptr<TSItem> SItems(std::initializer_list<std::string_view> values);

class TCluster : public TView {
 public:
  // The cluster takes the captions over. Items run down the rows and continue in further columns
  // when there are more items than rows.
  TCluster(const TRect& bounds, std::unique_ptr<TSItem> strings);

  std::uint16_t Value() const { return value_; }
  // The item with the cursor.
  int Sel() const { return sel_; }
  int ItemCount() const { return static_cast<int>(strings_.size()); }
  const std::string& Item(int index) const { return strings_.at(static_cast<std::size_t>(index)); }

  // Whether item `item` is marked.
  virtual bool Mark(int item) const = 0;
  // The user chose `item` (space, a click, its hot letter).
  virtual void Press(int item) = 0;
  // The cursor moved to `item` with the arrows.
  virtual void MovedTo(int item);

  std::size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // normal, selected, hot letter, selected hot letter, disabled
  TPalette GetPalette() const override;

 protected:
  // Draws every item as `icon` (5 columns, e.g. " [ ] ") with `marker` in its third column when
  // the item is marked, then the caption.
  void DrawBox(std::string_view icon, char marker);
  void SetValue(std::uint16_t value) { value_ = value; }
  void SetSel(int item) { sel_ = item; }

 private:
  int Column(int item) const;
  int Row(int item) const { return item % size.y; }
  // The item under `p` (view coordinates), or -1.
  int FindSel(TPoint p) const;
  void TrackMouse(TEvent& event);
  bool HandleArrow(std::uint16_t key);
  bool HandleHotKey(const TEvent& event);
  void MoveSel(int item);

  std::vector<std::string> strings_;
  std::uint16_t value_ = 0;
  int sel_ = 0;
};

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;

  bool Mark(int item) const override;
  void Press(int item) override;  // toggles the item's bit
  void Draw() override;
};

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;

  bool Mark(int item) const override;
  void Press(int item) override;    // the item becomes the value
  void MovedTo(int item) override;  // so does the item the arrows move to
  void SetData(const void* record) override;
  void Draw() override;
};
