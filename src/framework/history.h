// THistory: the small ↓ icon beside an input line. A click on it, or Down in the input line,
// opens a list of what was entered in input lines of the same history id; choosing an entry puts
// it into the line. The line's text is recorded when it loses the focus and when a button is
// pressed (cmRecordHistory).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/list_viewer.h"
#include "framework/window.h"

class TInputLine;

// The list of a history: the entries of one id, most recent first. Enter or a double click
// chooses the focused entry (cmOK), Esc cancels.
class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, std::uint8_t historyId);

  // The longest entry.
  int HistoryWidth() const;

  std::string GetText(int item, int maxChars) const override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;

 private:
  std::uint8_t historyId_;
};

// The window around a history list, opened under its input line.
class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, std::uint8_t historyId);

  // The focused entry.
  std::string GetSelection() const;

  TPalette GetPalette() const override;

 private:
  THistoryViewer* viewer_ = nullptr;
};

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, std::uint8_t historyId);

  TInputLine* Link() const { return link_; }
  std::uint8_t HistoryId() const { return historyId_; }

  // The window that shows the list (descendants may show another).
  virtual std::unique_ptr<THistoryWindow> InitHistoryWindow(const TRect& bounds);
  // Adds the text to this icon's history.
  virtual void RecordHistory(const std::string& text);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;  // arrow, sides

 private:
  void OpenList();

  TInputLine* link_;
  std::uint8_t historyId_;
};
