// The narrow interface between the windowing framework and whatever shows its screen:
// the ncursesw terminal, or the headless screen that tests drive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/curses_style.h"

namespace platform {

// One DOS text-mode cell: a CP437 character byte and an attribute byte
// (bits 0-3 foreground 0-15, bits 4-6 background 0-7, bit 7 blink), and whether the character is
// part of a picture (the board's pieces), which alone may show the loaded glyph pictures. A
// picture cell blinks its colours rather than its character: with the blink bit set it shows in
// turn its attribute and `blinkAttr` (0: its attribute alone), so that its picture stays in view.
struct TCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool picture = false;
  std::uint8_t blinkAttr = 0;
  friend bool operator==(const TCell&, const TCell&) = default;
};

enum class TCursorShape : std::uint8_t { Hidden, Normal, Block };

// Which palette variant the display can honour.
enum class TColorMode : std::uint8_t { Color, BlackWhite, Monochrome };

// Shift-state bits as the BIOS reports them.
enum : std::uint8_t {
  kbRightShift = 0x01,
  kbLeftShift = 0x02,
  kbCtrlShift = 0x04,
  kbAltShift = 0x08,
  kbShift = kbLeftShift | kbRightShift
};

// Mouse button bits.
enum : std::uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04 };

// Quit: Alt-X or Ctrl-C on a terminal too small for the grid, while the program may quit at once.
enum class TInputKind : std::uint8_t {
  None,
  Key,
  MouseDown,
  MouseUp,
  MouseMove,
  MouseAuto,
  MouseWheel,
  Resize,
  Paste,
  Quit
};

// Whether the program could end now without asking anything: it may, or not because a game or
// the film has unsaved changes, or because a dialog is open.
enum class TQuitState : std::uint8_t { MayQuit, UnsavedWork, DialogOpen };

struct TInput {
  TInputKind kind = TInputKind::None;
  std::uint16_t keyCode = 0;  // DOS key code: scan code in the high byte, character in the low byte
  std::uint8_t shift = 0;     // kb*Shift bits held with the key or mouse event
  std::uint8_t buttons = 0;   // mb* bits held (for MouseUp: the buttons still held)
  bool doubleClick = false;   // MouseDown that completes a double click
  int x = 0, y = 0;           // mouse cell, 0-based from the top left; Resize: the new size
  int wheel = 0;              // MouseWheel: -1 up, +1 down
  std::string text;           // Paste: the pasted characters in CP437, on one line
  friend bool operator==(const TInput&, const TInput&) = default;
};

// The time source of the event loop; the headless screen lets tests set it.
class TClock {
 public:
  virtual ~TClock() = default;
  virtual std::uint64_t MonotonicMs() const = 0;
  // Local wall-clock time and date.
  struct TLocalTime {
    int year, month, day, hour, minute, second;
  };
  virtual TLocalTime Now() const = 0;
};

struct TGlyphOverrides;  // platform/cell_glyph.h
class TBlockPictures;    // platform/block_pictures.h

class TTerminal {
 public:
  virtual ~TTerminal() = default;

  // Size of the cell grid in columns and rows. A real terminal gives at least 80 x 25: when it is
  // smaller it shows a notice instead of the grid and passes on no keys or mouse input until it
  // is large enough again, except a Quit input while the program may quit (see SetQuitState).
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  virtual TColorMode ColorMode() const = 0;
  // The colours the display shows (a headless screen: all 256, with the board's own shades) and
  // whether the board's squares take colours of their own (see BoardPairsFit).
  virtual TColorDepth ColorDepth() const { return TColorDepth::Xterm256; }
  virtual bool BoardShades() const { return true; }
  // True when the display shows Unicode (so CP437 codes and glyph pictures can be drawn).
  virtual bool Unicode() const = 0;

  // Shows the grid (Columns() x Rows() cells, row by row); only cells that changed since the
  // last call are sent.
  virtual void Present(const std::vector<TCell>& cells) = 0;
  // Where the cursor shows, and how, from the next Present on.
  virtual void SetCursor(int x, int y, TCursorShape shape) = 0;
  // Pictures to show instead of some bright characters (nullptr: none); the table must outlive
  // its use. The next Present redraws every cell.
  virtual void SetGlyphOverrides(const TGlyphOverrides* overrides) = 0;
  // Images to lay over blocks of picture cells where the display draws images and the cells
  // stand for one (nullptr: none); the pictures must outlive their use. A display that draws no
  // images ignores them.
  virtual void SetBlockPictures(const TBlockPictures* /*pictures*/) {}
  // True when the display draws images over blocks of picture cells.
  virtual bool DrawsImages() const { return false; }

  // Waits at most timeoutMs (0: do not wait, negative: wait forever) for the next input.
  // Returns an input of kind None when the time ran out. A Resize input arrives after Columns()
  // and Rows() give the new size.
  virtual TInput WaitInput(int timeoutMs) = 0;

  // Tells whether the program may quit now; a notice on a terminal too small for the grid says
  // how to quit, or why not yet.
  virtual void SetQuitState(TQuitState state) = 0;
  // Asks the terminal to put the UTF-8 text on the system clipboard; a terminal that does not
  // take the request ignores it without telling.
  virtual void CopyToClipboard(std::string_view utf8) = 0;

  // Gives the real terminal back to the user (for the DOS shell) and takes it again.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  virtual const TClock& Clock() const = 0;
};

}  // namespace platform
