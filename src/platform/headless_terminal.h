// A terminal with no display, for tests: it keeps the last presented grid for inspection, takes
// injected keys, mouse events and resizes, and runs on a clock that the test sets and advances.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/mouse_tracker.h"
#include "platform/terminal.h"

namespace platform {

// Time stands still until the test moves it; the wall clock moves along with the monotonic one.
class TManualClock final : public TClock {
 public:
  std::uint64_t MonotonicMs() const override { return ms_; }
  TLocalTime Now() const override;

  void Advance(std::uint64_t ms) { ms_ += ms; }
  // The wall-clock time at this moment (default 2000-01-01 00:00:00).
  void SetNow(const TLocalTime& now);

 private:
  std::uint64_t ms_ = 0;
  std::int64_t wallBaseSeconds_ = 946684800;  // seconds since 1970 at monotonic time 0
};

class THeadlessTerminal final : public TTerminal {
 public:
  explicit THeadlessTerminal(int columns = 80, int rows = 25);

  // TTerminal
  int Columns() const override { return columns_; }
  int Rows() const override { return rows_; }
  TColorMode ColorMode() const override { return colorMode_; }
  bool Unicode() const override { return unicode_; }
  void Present(const std::vector<TCell>& cells) override;
  void SetCursor(int x, int y, TCursorShape shape) override;
  void SetGlyphOverrides(const TGlyphOverrides* overrides) override;
  // The next injected input (mouse inputs pass the tracker at the clock's time), else a due
  // MouseAuto, else None at once: the test moves time, never the wait.
  TInput WaitInput(int timeoutMs) override;
  void CopyToClipboard(std::string_view utf8) override { clipboard_ = std::string(utf8); }
  void Suspend() override;
  void Resume() override;
  void SetQuitState(TQuitState state) override { quitState_ = state; }
  const TClock& Clock() const override { return clock_; }

  // Settings
  void SetColorMode(TColorMode mode) { colorMode_ = mode; }
  void SetUnicode(bool unicode);
  TManualClock& ManualClock() { return clock_; }

  // The presented screen
  TCell CellAt(int x, int y) const;
  std::string RowText(int y) const;        // the row's CP437 bytes
  std::string RowUtf8(int y) const;        // the row as the display shows it, in UTF-8
  std::string RowAttributes(int y) const;  // the row's attribute bytes
  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  TCursorShape CursorShape() const { return cursorShape_; }
  int PresentCount() const { return presentCount_; }
  int LastChangedCells() const { return lastChanged_; }
  bool Suspended() const { return suspended_; }
  // The text last copied to the clipboard ("" before any).
  const std::string& Clipboard() const { return clipboard_; }
  int SuspendCount() const { return suspendCount_; }
  TQuitState QuitState() const { return quitState_; }

  // Input injection
  void Inject(const TInput& input);
  void InjectKey(std::uint16_t keyCode, std::uint8_t shift = 0);
  void InjectText(std::string_view cp437);  // each byte typed as its key
  // Bytes as a terminal would send them, decoded by the real decoder; what is left incomplete
  // at the end is resolved as if the input then stayed quiet.
  void InjectBytes(std::string_view bytes);
  void InjectMouse(TInputKind kind, int x, int y, std::uint8_t buttons, std::uint8_t shift = 0);
  // Press and release of one button on a cell.
  void InjectClick(int x, int y, std::uint8_t button = mbLeftButton, std::uint8_t shift = 0);
  void InjectResize(int columns, int rows);
  std::size_t PendingInputs() const { return inputs_.size(); }

 private:
  int columns_, rows_;
  TColorMode colorMode_ = TColorMode::Color;
  bool unicode_ = true;
  const TGlyphOverrides* overrides_ = nullptr;
  std::vector<TCell> grid_;
  std::string clipboard_;
  int cursorX_ = 0, cursorY_ = 0;
  TCursorShape cursorShape_ = TCursorShape::Hidden;
  int presentCount_ = 0;
  int lastChanged_ = 0;
  bool repaintAll_ = true;
  bool suspended_ = false;
  int suspendCount_ = 0;
  TQuitState quitState_ = TQuitState::MayQuit;
  std::deque<TInput> inputs_;
  TManualClock clock_;
  TKeyDecoder decoder_;
  TMouseTracker mouse_;
};

}  // namespace platform
