// The progress box that long operations (loading, saving, printing) run under: three lines of
// text, a percentage bar and a Cancel button. RunWithProgress shows it and calls the worker,
// which updates it and polls it for cancellation:
//
//   RunWithProgress([&](TProgressForm& form) { SaveGame(game, form); }, "Saving Game", ctx);
//
// The worker calls SetPercent (or ProcessEvents) regularly and stops once Cancelled() is true.
// Events reach nothing but the box while the worker runs; a click on Cancel asks "Verify CANCEL
// or choose to RESUME." and only a confirmed Cancel sets Cancelled.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "forms/form_window.h"
#include "util/progress.h"

class TStaticText;

// The progress box's Cancel button.
inline constexpr std::uint16_t cmProgressCancel = 101;

// A 42 x 3 bar: the scale 0, 50 and 100 over a ruler with a tick every fourth column, and a
// bar of 41 cells filled from the left by the percentage it points at.
class TProgressBar : public TView {
 public:
  static constexpr int kWidth = 42;
  static constexpr int kHeight = 3;
  static constexpr int kBarCells = 41;

  // At `at` in its owner, centred horizontally when inserted.
  TProgressBar(TPoint at, const std::uint16_t* percent);

  void Draw() override;
  // Scale, empty bar, filled bar: owner colours 1, 19 and 19 (in a form window black on grey,
  // and bright white on blue).
  TPalette GetPalette() const override;

 private:
  const std::uint16_t* percent_;
  std::array<TCell, kWidth * kHeight> cells_{};
};

class TProgressForm : public TFormWindow, public TProgressSink {
 public:
  static constexpr int kLines = 3;

  // 50 x 12, centred on the desktop, movable only, with the bar on row 5 and Cancel on row 9.
  TProgressForm(std::string_view aTitle, std::uint16_t aHelpCtx);

  std::uint16_t Percent() const { return percent_; }
  // The text shown on line 1, 2 or 3 (nullptr before the first SetLine of it).
  TStaticText* LineView(int line) const;
  TProgressBar* Bar() const { return bar_; }

  // TProgressSink. Line numbers outside 1 to 3 are ignored; a line shows 42 columns of its text.
  void SetLine(int line, std::string_view text) override;
  // Shows `percent` (0 to 100; beyond is clamped) and lets the waiting events through.
  void SetPercent(int percent) override;
  bool Cancelled() override { return cancelled_; }

  // Handles every event waiting, then returns.
  virtual void ProcessEvents();
  // Cancel (cmProgressCancel) is confirmed here: a Resume clears Cancelled again.
  void GetEvent(TEvent& event) override;

 private:
  std::uint16_t percent_ = 0;
  bool cancelled_ = false;
  std::array<TStaticText*, kLines> lines_{};
  TProgressBar* bar_ = nullptr;
};

using TProgressWorker = std::function<void(TProgressForm&)>;

// Shows the progress box titled `title` with help context `helpCtx` on the desktop (it becomes
// the application's help context meanwhile), calls the worker with it, and takes the box away.
// False (and the worker not called) when there is no desktop to show the box on.
bool RunWithProgress(const TProgressWorker& worker, std::string_view title, std::uint16_t helpCtx);

// Runs a worker that takes any progress sink under the progress box, or, when there is no
// desktop to show the box on, with a sink that shows nothing and never cancels; returns what the
// worker returned.
template <class TSinkWorker>
auto RunWithOptionalProgress(std::string_view title, std::uint16_t helpCtx, const TSinkWorker& worker) {
  decltype(worker(std::declval<TProgressSink&>())) result{};
  if (!RunWithProgress([&](TProgressForm& form) { result = worker(form); }, title, helpCtx)) {
    TNoProgress none;
    result = worker(none);
  }
  return result;
}

// Asks "Verify CANCEL or choose to RESUME."; true when the user chose Cancel.
bool ConfirmCancel();
