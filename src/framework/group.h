// TGroup: a view made of subviews (a window of controls, the desktop of windows, the application
// of desktop, menu bar and status line).
//
// The group owns the subviews inserted into it. Insertion order is both Z-order (a later view
// lies in front of an earlier one) and focus order: SelectNext(false) moves the focus to the next
// selectable view in the order of inserting, wrapping from the last to the first; a view made
// first (MakeFirst, ofTopSelect) moves to the front and so to the end of that order.
//
// Events: key and command events go in three phases, first to the subviews with ofPreProcess,
// then to the current (focused) subview, then to the subviews with ofPostProcess; mouse events go
// to the front-most visible subview under the mouse; broadcasts go to every subview. A subview
// gets an event only when its eventMask has the event's kind and it is not disabled (for key,
// command and mouse events); the event stops at the first view that clears it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/view.h"

enum TPhase : std::uint8_t { phFocused, phPreProcess, phPostProcess };
enum TSelectMode : std::uint8_t { normalSelect, enterSelect, leaveSelect };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // ---- Subviews
  // Inserts `view` in front of every subview and returns it. A view with ofCenterX / ofCenterY is
  // centred first. Visible selectable views become current.
  TView* Insert(std::unique_ptr<TView> view);
  template <class T>
  T* Insert(std::unique_ptr<T> view) {
    T* p = view.get();
    Insert(std::unique_ptr<TView>(std::move(view)));
    return p;
  }
  // Inserts `view` directly in front of `target` (nullptr: behind every subview).
  TView* InsertBefore(std::unique_ptr<TView> view, TView* target);
  // Takes `view` out of the group and hands it back (nullptr when the group did not own it, as
  // for a view that ExecView put in for its run).
  std::unique_ptr<TView> Remove(TView* view);
  // Takes `view` out of the group and destroys it.
  void Delete(TView* view);
  // The current (selected) subview, or nullptr.
  TView* Current() const { return current_; }
  // Subviews in insertion order: 0 is the first inserted (the back), Count() - 1 the front.
  int Count() const { return static_cast<int>(children_.size()); }
  TView* At(int index) const { return children_.at(static_cast<std::size_t>(index)).view; }
  int IndexOf(const TView* view) const;
  // Calls `action` for every subview, front to back. Views may not be inserted or removed meanwhile.
  template <class F>
  void ForEach(F&& action) const {
    for (auto i = children_.size(); i-- > 0;) action(children_[i].view);
  }
  // The front-most subview for which `test` holds, or nullptr.
  template <class F>
  TView* FirstThat(F&& test) const {
    for (auto i = children_.size(); i-- > 0;)
      if (test(children_[i].view)) return children_[i].view;
    return nullptr;
  }
  // The front-most subview whose state has all of `aState` and options all of `aOptions`.
  TView* FirstMatch(std::uint16_t aState, std::uint16_t aOptions) const;

  // ---- Focus
  void SetCurrent(TView* view, TSelectMode mode);
  // Makes the front-most visible selectable subview current.
  void ResetCurrent();
  // The next (forwards false: in insertion order; true: backwards) visible, enabled, selectable
  // subview after the current one, wrapping; nullptr when there is no other.
  TView* FindNext(bool forwards) const;
  void SelectNext(bool forwards);
  // Like SelectNext, through Focus (so the current view's validation can refuse). True when the
  // focus moved or there was nowhere to move.
  bool FocusNext(bool forwards);
  // The phase of the event now being handed to subviews (buttons look at it for hot keys).
  TPhase Phase() const { return phase_; }

  // ---- Drawing
  // Paints the subviews (a buffered group copies its buffer once it is filled).
  void Draw() override;
  // Paints every subview again.
  void Redraw();
  // While locked, a buffered group collects drawing in its buffer and shows it at the last Unlock.
  void Lock();
  void Unlock();

  // ---- Modal runs
  // Runs `view` modally: it becomes current and gets every event until it calls EndModal; a view
  // that is not in a group is inserted for the run and taken out afterwards (its owner keeps it).
  // The command set is restored afterwards. Returns the command that ended the run.
  std::uint16_t ExecView(TView* view);
  // The group's own event loop (used by ExecView): runs until EndModal and Valid(end command).
  std::uint16_t Execute() override;
  void EndModal(std::uint16_t command) override;
  // The command passed to EndModal (0 while running).
  std::uint16_t EndState() const { return endState_; }
  // Called with an event that nobody handled during Execute (default: passes it to the owner).
  virtual void EventError(TEvent& event);

  // ---- Overrides
  void ChangeBounds(const TRect& bounds) override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // cmReleasedFocus: the current subview's answer when it has ofValidate; any other command:
  // true when every subview agrees.
  bool Valid(std::uint16_t command) override;
  // The current subview's context, or the group's own when that is hcNoContext.
  std::uint16_t GetHelpCtx() const override;
  // Data of the subviews, one after the other in insertion order.
  std::size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

 protected:
  // The group's picture when it is buffered (size.x * size.y cells, row by row), else empty.
  const std::vector<TCell>& Buffer() const { return buffer_; }
  // Makes the (blank) buffer of a buffered, exposed group.
  void AllocateBuffer();

 private:
  friend class TView;
  struct TChild {
    TView* view;
    std::unique_ptr<TView> owned;  // empty for a view inserted only for a modal run
  };

  void InsertChild(TChild child, int index);
  TChild TakeChild(TView* view);
  void MoveChild(int from, int to);
  void Forget(TView* view);              // a subview's destructor is running
  std::vector<TView*> Snapshot() const;  // the subviews front to back, for loops that may change them
  bool Holds(const TView* view) const { return IndexOf(view) >= 0; }
  void HandToSubview(TView* view, TEvent& event);
  // Writes a row of cells that `from` (a subview) drew, at (x, y) of this group, cut to the clip
  // rectangle and to what the subviews in front of `from` leave uncovered.
  void PutRow(const TView* from, int x, int y, const TCell* cells, int count);
  // Cells already cut: into the buffer (unless they come from it) and on to the owner.
  void ShowRow(int x, int y, const TCell* cells, int count, bool intoBuffer);
  void RedrawUnder(const TRect& r, const TView* above);
  void FreeBuffer() { buffer_.clear(); }

  std::vector<TChild> children_;
  TView* current_ = nullptr;
  TPhase phase_ = phFocused;
  std::uint16_t endState_ = 0;
  TRect clip_;
  int lockCount_ = 0;
  std::vector<TCell> buffer_;  // while it exists, it holds the group's current picture
};
