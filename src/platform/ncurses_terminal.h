// The real terminal, through ncursesw for output. Input bytes are read from stdin directly and
// decoded by TKeyDecoder; mouse reporting, bracketed paste and xterm's "meta sends escape" are
// switched on with xterm's own sequences while the program has the screen.
#pragma once

#include <termios.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/curses_style.h"
#include "platform/gathered_output.h"
#include "platform/key_decoder.h"
#include "platform/mouse_tracker.h"
#include "platform/screen_size.h"
#include "platform/system_clock.h"
#include "platform/terminal.h"
#include "platform/terminal_guard.h"
#include "platform/terminal_images.h"

struct screen;

namespace platform {

class TNcursesTerminal final : public TTerminal {
 public:
  // Takes over the terminal on stdin and stdout; throws std::runtime_error when they are not a
  // usable terminal.
  TNcursesTerminal();
  ~TNcursesTerminal() override;
  TNcursesTerminal(const TNcursesTerminal&) = delete;
  TNcursesTerminal& operator=(const TNcursesTerminal&) = delete;

  int Columns() const override { return reported_.columns; }
  int Rows() const override { return reported_.rows; }
  TColorMode ColorMode() const override;
  TColorDepth ColorDepth() const override { return depth_; }
  bool BoardShades() const override { return boardShades_; }
  bool Unicode() const override { return unicode_; }
  void Present(const std::vector<TCell>& cells) override;
  void SetCursor(int x, int y, TCursorShape shape) override;
  void SetGlyphOverrides(const TGlyphOverrides* overrides) override;
  void SetBlockPictures(const TBlockPictures* pictures) override;
  bool DrawsImages() const override { return images_.Protocol() != TImageProtocol::None; }
  TInput WaitInput(int timeoutMs) override;
  void CopyToClipboard(std::string_view utf8) override;
  void Suspend() override;
  void Resume() override;
  void SetQuitState(TQuitState state) override;
  const TClock& Clock() const override { return clock_; }

 private:
  void TakeScreen();
  // Asks the terminal whether it draws images, unless the environment rules them out.
  void DetectImages();
  void ReleaseScreen();
  void SetInputModes(bool on);
  // Takes the terminal's real size; true when the program's grid changed size (a Resize input
  // is then queued).
  bool AdoptSize(TScreenSize real);
  // Looks at the size after a SIGWINCH and redraws.
  void CheckSize();
  void RedrawAll();
  void DrawCell(int x, int y, const TCell& cell);
  void DrawNotice();
  void PlaceCursor();
  // Redraws the blinking picture cells in the blink's next phase when it is due.
  void Blink();
  // Sends what brings the images over the board in step with the cells, after `before`.
  void DrawImages(const std::vector<TCell>& before);
  // Waits up to waitMs for bytes or a resize and feeds what came to the decoder.
  void ReadInput(int waitMs);
  std::optional<TInput> NextReady();

  termios userModes_{};
  TGatheredOutput output_;  // what curses writes, one write() per update
  screen* screen_ = nullptr;
  TTerminalGuard guard_;
  std::string resetBytes_;
  bool unicode_ = false;
  TColorDepth depth_ = TColorDepth::None;
  bool boardShades_ = false;  // the board's squares in shades of their own (see BoardPairsFit)
  TScreenSize real_, reported_;
  std::vector<TCell> grid_;  // the last presented cells, reported_ in size
  bool redrawAll_ = true;
  const TGlyphOverrides* overrides_ = nullptr;
  int cursorX_ = 0, cursorY_ = 0;
  TCursorShape cursorShape_ = TCursorShape::Hidden;
  TSystemClock clock_;
  TKeyDecoder decoder_;
  // When the decoder was last told of input or of quiet time.
  std::uint64_t decoderToldMs_ = clock_.MonotonicMs();
  TMouseTracker mouse_;
  std::deque<TInput> resizes_;
  bool suspended_ = false;
  TQuitState quitState_ = TQuitState::MayQuit;
  TTerminalImages images_;
  // Whether the grid holds blinking picture cells, the phase they show, and when it changes.
  bool blinking_ = false;
  bool blinkSecondPhase_ = false;
  std::uint64_t nextBlinkMs_ = 0;
};

}  // namespace platform
