// A test program for the real terminal backend: shows every colour and every CP437 code,
// echoes each decoded input on the bottom row, runs the DOS shell on Alt-D, quits on Alt-X and
// aborts on Alt-A (to test that a crash gives the terminal back).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/ncurses_terminal.h"
#include "platform/shell.h"

namespace {

using platform::TCell;
using platform::TInput;
using platform::TInputKind;

std::string Describe(const TInput& input) {
  char text[128];
  switch (input.kind) {
    case TInputKind::Key:
      std::snprintf(text, sizeof text, "Key %s 0x%04X shift=%02X", platform::KeyName(input.keyCode).c_str(),
                    input.keyCode, input.shift);
      return text;
    case TInputKind::Resize: std::snprintf(text, sizeof text, "Resize %d x %d", input.x, input.y); return text;
    // Pasted text can be of any length, so it is joined as a string instead of going through the
    // fixed buffer, which would cut it.
    case TInputKind::Paste: return "Paste \"" + input.text + "\"";
    case TInputKind::Quit: return "Quit";
    default: {
      // The table is indexed by the value of the kind, so it must keep the order of TInputKind; a
      // new kind needs a name here or a case of its own above.
      static constexpr const char* kKinds[] = {"None",      "Key",       "MouseDown",  "MouseUp",
                                               "MouseMove", "MouseAuto", "MouseWheel", "Resize"};
      std::snprintf(text, sizeof text, "%s x=%d y=%d buttons=%d wheel=%d shift=%02X%s",
                    kKinds[static_cast<int>(input.kind)], input.x, input.y, input.buttons, input.wheel, input.shift,
                    input.doubleClick ? " double" : "");
      return text;
    }
  }
}

class TProbeScreen {
 public:
  TProbeScreen(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  // Clips each character by itself and still advances x, so text running off an edge loses only
  // its hidden part and does not spill into the next row. The bytes are taken as CP437 codes, not
  // UTF-8.
  void Put(int x, int y, std::string_view text, std::uint8_t attr) {
    for (const char ch : text) {
      if (x >= 0 && x < columns_ && y >= 0 && y < rows_) {
        cells_[static_cast<std::size_t>(y * columns_ + x)] = {static_cast<std::uint8_t>(ch), attr};
      }
      ++x;
    }
  }
  const std::vector<TCell>& Cells() const { return cells_; }

 private:
  int columns_, rows_;
  std::vector<TCell> cells_;
};

// Builds the whole grid anew at the terminal's present size, so a resize needs no handling of its
// own.
TProbeScreen Draw(const platform::TTerminal& terminal, const std::string& status) {
  TProbeScreen screen(terminal.Columns(), terminal.Rows());
  screen.Put(0, 0,
             std::string("Velmarch terminal probe   Alt-X quits   Alt-A aborts   Alt-D shell") + std::string(40, ' '),
             0x70);
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      const char digit = "0123456789ABCDEF"[foreground];
      // The background stops at 7 because the top bit means blink: 1 << 4 | 15 gives 0x1F, bright
      // white on blue.
      screen.Put(2 + foreground * 3, 2 + background, std::string{' ', digit, ' '},
                 static_cast<std::uint8_t>(background << 4 | foreground));
    }
  }
  screen.Put(52, 2, "Blinking", 0x8E);
  for (int code = 0; code < 256; ++code) {
    // Each row holds 32 codes, two cells apart: code 200 is 6 * 32 + 8, so it lands at x = 2 + 16
    // = 18, y = 11 + 6 = 17.
    screen.Put(2 + (code % 32) * 2, 11 + code / 32, std::string(1, static_cast<char>(code)), 0x07);
  }
  char facts[96];
  std::snprintf(facts, sizeof facts, "Size: %d x %d   Unicode: %s   Colour: %s", terminal.Columns(), terminal.Rows(),
                terminal.Unicode() ? "yes" : "no", terminal.ColorMode() == platform::TColorMode::Color ? "yes" : "no");
  screen.Put(2, 20, facts, 0x07);
  // The trailing spaces carry the bar's colour past the text, and Put drops those beyond the right
  // edge.
  screen.Put(0, terminal.Rows() - 1, status + std::string(80, ' '), 0x1F);
  return screen;
}

int RunProbe() {
  platform::TNcursesTerminal terminal;
  std::string status = "Input: (none yet)";
  int count = 0;
  for (;;) {
    // The temporary screen lives until the end of this statement, so the cells it returns by
    // reference stay valid throughout Present.
    terminal.Present(Draw(terminal, status).Cells());
    terminal.SetCursor(static_cast<int>(status.size()), terminal.Rows() - 1, platform::TCursorShape::Normal);
    const TInput input = terminal.WaitInput(-1);
    if (input.kind == TInputKind::None) continue;
    if (input.kind == TInputKind::Quit || (input.kind == TInputKind::Key && input.keyCode == platform::kbAltX))
      return 0;
    // abort runs no destructors, so the terminal object cannot do the restoring here.
    if (input.kind == TInputKind::Key && input.keyCode == platform::kbAltA) std::abort();
    if (input.kind == TInputKind::Key && input.keyCode == platform::kbAltD) {
      const platform::TShellResult shell = platform::RunShell(terminal);
      status = "Shell " + shell.program + (shell.started ? " ran" : ": " + shell.error);
      // Going straight back to the top keeps the shell's result on the status row; otherwise the
      // description of Alt-D would overwrite it.
      continue;
    }
    status = "Input " + std::to_string(++count) + ": " + Describe(input);
  }
}

}  // namespace

int main() {
  // The terminal object lives inside RunProbe, so an exception destroys it before the message
  // below is printed. Without this handler the stack might not be unwound at all.
  try {
    return RunProbe();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "terminal_probe: %s\n", error.what());
    return 1;
  }
}
