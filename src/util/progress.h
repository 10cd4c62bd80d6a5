// What a long file operation tells the user while it runs (three lines of text and a percentage)
// and how it learns that the user asked to cancel. The progress box implements it; workers that
// run without a box use TNoProgress.
#pragma once

#include <string_view>

class TProgressSink {
 public:
  virtual ~TProgressSink() = default;
  // Shows `text` on progress line 1, 2 or 3.
  virtual void SetLine(int line, std::string_view text) = 0;
  // Sets the bar to `percent` (0 to 100).
  virtual void SetPercent(int percent) = 0;
  // True once the user has asked to cancel.
  virtual bool Cancelled() = 0;
};

// No box: no texts, no bar, never cancelled.
class TNoProgress final : public TProgressSink {
 public:
  void SetLine(int, std::string_view) override {}
  void SetPercent(int) override {}
  bool Cancelled() override { return false; }
};
