#include "platform/ncurses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <stdexcept>

#include "platform/cell_glyph.h"
#include "platform/clipboard_sequence.h"
#include "platform/image_query.h"
#include "platform/kitty_image.h"
#include "util/cp437_text.h"

namespace platform {
namespace {

// The input modes the program needs while it has the screen: button-event mouse tracking
// (presses, releases, motion with a button held) in SGR form; bracketed paste, so that a paste
// comes as one text and not as keys; and xterm's "meta sends escape", so that Alt keys arrive as
// ESC and the key in a default xterm. The user's setting of the last is saved first; turning the
// modes off sets it off and then back to the saved one where the terminal can restore it.
// Terminals that lack a mode ignore its sequences.
constexpr char kInputModesOn[] = "\x1b[?1036s\x1b[?1036h\x1b[?2004h\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr char kInputModesOff[] = "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?2004l\x1b[?1036l\x1b[?1036r";

// A terminfo string capability, or "" when the terminal has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

TScreenSize RealSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    return {size.ws_col, size.ws_row};
  }
  return {COLS, LINES};
}

attr_t VideoAttributes(const TCursesStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.underline) attributes |= A_UNDERLINE;
  return attributes;
}

// How long each phase of a blinking picture lasts.
constexpr int kBlinkPhaseMs = 500;
// The start-up queries wait no longer than this for a terminal that answers nothing.
constexpr int kImageQueryMs = 25;
// The cell size taken where the terminal does not tell it: images are forced, or kitty scales them.
constexpr int kAssumedCellWidth = 10;
constexpr int kAssumedCellHeight = 20;

}  // namespace

TNcursesTerminal::TNcursesTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  tcgetattr(STDIN_FILENO, &userModes_);
  // Only the character type follows the user's locale; numbers and sorting stay as in C.
  std::setlocale(LC_CTYPE, "");
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  decoder_ = TKeyDecoder(unicode_);

  screen_ = newterm(nullptr, output_.Stream(), stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use this terminal (TERM=") + (term ? term : "") + ")");
  }
  set_term(screen_);
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // never cut an update short because bytes wait on stdin: we read them ourselves

  if (has_colors() && start_color() == OK) {
    depth_ = DepthFor(true, COLORS, COLOR_PAIRS);
    if (depth_ != TColorDepth::None) {
      assume_default_colors(CursesColor(7, depth_), CursesColor(0, depth_));
      for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < ForegroundCount(depth_); ++foreground) {
          const short pair = PairFor(foreground, background, depth_);
          if (pair != 0) init_pair(pair, CursesColor(foreground, depth_), CursesColor(background, depth_));
        }
      }
    }
    boardShades_ = BoardPairsFit(depth_, COLOR_PAIRS);
    for (int background = 0; boardShades_ && background < 8; ++background) {
      for (int foreground = 0; foreground < ForegroundCount(depth_); ++foreground)
        init_pair(BoardPairFor(foreground, background, depth_), BoardCursesColor(foreground, depth_),
                  BoardCursesColor(background, depth_));
    }
  }

  DetectImages();
  resetBytes_ = (images_.Protocol() == TImageProtocol::Kitty ? std::string(kKittyDeleteAll) : std::string()) +
                kInputModesOff + Capability("sgr0") + Capability("cnorm") + Capability("rmcup");
  reported_ = ReportedSize(RealSize());
  grid_.assign(static_cast<std::size_t>(reported_.columns * reported_.rows), TCell{});
  AdoptSize(RealSize());
  TakeScreen();
}

TNcursesTerminal::~TNcursesTerminal() {
  if (!suspended_) ReleaseScreen();
  delscreen(screen_);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &userModes_);
}

void TNcursesTerminal::DetectImages() {
  const TPictureSetting setting = PictureSetting(std::getenv("VELMARCH_PICTURES"), std::getenv("TMUX"),
                                                 std::getenv("STY"), std::getenv("TERM"));
  if (setting == TPictureSetting::Text) return;
  const TImageAnswers answers = QueryImageSupport(STDIN_FILENO, STDOUT_FILENO, kImageQueryMs);
  decoder_.Feed(answers.other);
  TImageProtocol protocol = ImageProtocol(setting, answers);
  int width = answers.cellWidth, height = answers.cellHeight;
  if (width == 0) CellPixelsOfWindow(STDOUT_FILENO, width, height);
  if (width == 0 && (setting == TPictureSetting::Sixel || protocol == TImageProtocol::Kitty)) {
    width = kAssumedCellWidth;
    height = kAssumedCellHeight;
  }
  if (width == 0) protocol = TImageProtocol::None;
  images_ = TTerminalImages(protocol, width, height, depth_, boardShades_);
}

void TNcursesTerminal::TakeScreen() {
  curs_set(0);
  RedrawAll();
  SetInputModes(true);
  guard_.Arm(STDIN_FILENO, userModes_, resetBytes_);
  suspended_ = false;
}

void TNcursesTerminal::ReleaseScreen() {
  const std::string dropImages = images_.Release();
  WriteAll(dropImages.data(), dropImages.size());
  SetInputModes(false);
  endwin();
  guard_.Disarm();
  suspended_ = true;
}

void TNcursesTerminal::SetInputModes(bool on) {
  std::fflush(stdout);
  if (on) {
    WriteAll(kInputModesOn, sizeof kInputModesOn - 1);
  } else {
    WriteAll(kInputModesOff, sizeof kInputModesOff - 1);
  }
}

TColorMode TNcursesTerminal::ColorMode() const {
  return depth_ == TColorDepth::None ? TColorMode::Monochrome : TColorMode::Color;
}

void TNcursesTerminal::DrawCell(int x, int y, const TCell& cell) {
  if (x >= real_.columns || y >= real_.rows) return;
  wchar_t glyph = static_cast<wchar_t>(CellGlyph(cell, unicode_, overrides_));
  if (wcwidth(glyph) != 1) glyph = static_cast<wchar_t>(Cp437ToAscii(cell.ch));
  const wchar_t text[2] = {glyph, L'\0'};
  // xterm repaints a row with blinking text on its blink timer, text over any sixel image on the
  // row; there blinking cells stay lit (the picked square keeps its cursor colours).
  const bool sixel = images_.Protocol() == TImageProtocol::Sixel;
  TCursesStyle style = StyleFor(ShownAttribute(cell, !sixel && blinkSecondPhase_), depth_,
                                boardShades_ && cell.picture);
  if (sixel) style.blink = false;
  cchar_t shown;
  setcchar(&shown, text, VideoAttributes(style), style.pair, nullptr);
  mvadd_wch(y, x, &shown);
}

void TNcursesTerminal::DrawNotice() {
  erase();
  const auto lines = SmallScreenNotice(real_, quitState_);
  const int top = std::max((real_.rows - static_cast<int>(lines.size())) / 2, 0);
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < real_.rows; ++i) {
    const int left = std::max((real_.columns - static_cast<int>(lines[i].size())) / 2, 0);
    mvaddnstr(top + static_cast<int>(i), left, lines[i].c_str(), real_.columns);
  }
  curs_set(0);
}

void TNcursesTerminal::RedrawAll() {
  const TGatheredUpdate update(output_);
  clearok(curscr, TRUE);  // what the terminal shows after a resize or a shell is unknown
  if (TooSmall(real_)) {
    DrawNotice();
    redrawAll_ = true;
  } else {
    erase();
    for (int y = 0; y < reported_.rows; ++y) {
      for (int x = 0; x < reported_.columns; ++x) {
        DrawCell(x, y, grid_[static_cast<std::size_t>(y * reported_.columns + x)]);
      }
    }
    redrawAll_ = false;
    PlaceCursor();
  }
  refresh();
  images_.Forget();
  if (!redrawAll_) DrawImages({});
}

void TNcursesTerminal::Present(const std::vector<TCell>& cells) {
  const TGatheredUpdate update(output_);
  const bool drawAll = redrawAll_;
  const bool visible = !TooSmall(real_) && !suspended_;
  std::vector<TCell> before;
  if (visible && !drawAll && images_.Drawing()) before = grid_;
  // A blink that starts now starts lit. Over sixel images nothing blinks (see DrawCell).
  const bool blinking = BlinksPictures(cells) && images_.Protocol() != TImageProtocol::Sixel;
  if (blinking && !blinking_) {
    blinkSecondPhase_ = false;
    nextBlinkMs_ = clock_.MonotonicMs() + kBlinkPhaseMs;
  }
  blinking_ = blinking;
  for (std::size_t i = 0; i < grid_.size(); ++i) {
    const TCell cell = i < cells.size() ? cells[i] : TCell{};
    if (visible && (drawAll || !(cell == grid_[i]))) {
      const int columns = reported_.columns;
      DrawCell(static_cast<int>(i) % columns, static_cast<int>(i) / columns, cell);
    }
    grid_[i] = cell;
  }
  if (!visible) return;
  redrawAll_ = false;
  PlaceCursor();
  refresh();
  if (drawAll) images_.Forget();
  DrawImages(before);
}

void TNcursesTerminal::Blink() {
  const std::uint64_t now = clock_.MonotonicMs();
  if (now < nextBlinkMs_) return;
  nextBlinkMs_ = now + kBlinkPhaseMs;
  blinkSecondPhase_ = !blinkSecondPhase_;
  if (!blinking_ || TooSmall(real_) || suspended_) return;
  const TGatheredUpdate update(output_);
  for (std::size_t i = 0; i < grid_.size(); ++i) {
    const TCell& cell = grid_[i];
    if (ShownAttribute(cell, false) != ShownAttribute(cell, true)) {
      DrawCell(static_cast<int>(i) % reported_.columns, static_cast<int>(i) / reported_.columns, cell);
    }
  }
  PlaceCursor();
  refresh();
}

void TNcursesTerminal::DrawImages(const std::vector<TCell>& before) {
  // After the text: curses has sent what it had at the refresh.
  const std::string bytes = images_.Update(before, grid_, reported_.columns, real_.columns, real_.rows);
  output_.Write(bytes);
}

void TNcursesTerminal::PlaceCursor() {
  const bool inside = cursorX_ >= 0 && cursorY_ >= 0 && cursorX_ < real_.columns && cursorY_ < real_.rows;
  if (cursorShape_ == TCursorShape::Hidden || !inside) {
    curs_set(0);
    return;
  }
  move(cursorY_, cursorX_);
  if (cursorShape_ != TCursorShape::Block) {
    curs_set(1);
    return;
  }
  // The block cursor where the terminal has one, else the normal one. Where "very visible" only
  // changes the look of a shown cursor (tmux and screen), a hidden cursor is shown first.
  const int before = curs_set(2);
  if (before == ERR) {
    curs_set(1);
  } else if (before == 0) {
    curs_set(1);
    curs_set(2);
  }
}

void TNcursesTerminal::SetCursor(int x, int y, TCursorShape shape) {
  // Placed by the next Present, in the same write as the cells.
  cursorX_ = x;
  cursorY_ = y;
  cursorShape_ = shape;
}

void TNcursesTerminal::SetGlyphOverrides(const TGlyphOverrides* overrides) {
  overrides_ = overrides;
  redrawAll_ = true;
}

void TNcursesTerminal::SetBlockPictures(const TBlockPictures* pictures) {
  images_.SetPictures(pictures);
  redrawAll_ = true;
}

bool TNcursesTerminal::AdoptSize(TScreenSize real) {
  real_ = real;
  resize_term(real_.rows, real_.columns);
  const TScreenSize reported = ReportedSize(real_);
  if (reported == reported_) return false;
  reported_ = reported;
  grid_.assign(static_cast<std::size_t>(reported_.columns * reported_.rows), TCell{});
  TInput resize;
  resize.kind = TInputKind::Resize;
  resize.x = reported_.columns;
  resize.y = reported_.rows;
  resizes_.push_back(resize);
  return true;
}

void TNcursesTerminal::CheckSize() {
  const TScreenSize real = RealSize();
  if (real == real_) return;
  AdoptSize(real);
  int cellWidth = 0, cellHeight = 0;
  CellPixelsOfWindow(STDOUT_FILENO, cellWidth, cellHeight);
  images_.SetCellPixels(cellWidth, cellHeight);
  RedrawAll();
}

void TNcursesTerminal::ReadInput(int waitMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {guard_.ResizeFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, waitMs);
  if (ready < 0) return;  // interrupted: the caller looks again
  if (fds[1].revents & POLLIN) {
    if (guard_.TakeResize()) CheckSize();
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char bytes[256];
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    if (got > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(got)));
      decoderToldMs_ = clock_.MonotonicMs();
      return;
    }
    if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      raise(SIGHUP);  // the terminal is gone: end as on a hang-up
      return;
    }
  }
  // The quiet time since the decoder was last told, not only this poll's: a program that polls
  // for input without waiting (a progress box's worker) must still see a lone Esc resolved.
  const std::uint64_t now = clock_.MonotonicMs();
  decoder_.Elapse(static_cast<int>(std::min<std::uint64_t>(now - decoderToldMs_, TKeyDecoder::kSequenceTimeoutMs)));
  decoderToldMs_ = now;
}

std::optional<TInput> TNcursesTerminal::NextReady() {
  if (!resizes_.empty()) {
    const TInput resize = resizes_.front();
    resizes_.pop_front();
    return resize;
  }
  const std::uint64_t now = clock_.MonotonicMs();
  const auto next = [&]() -> std::optional<TInput> {
    if (const auto input = decoder_.Next()) return mouse_.Track(*input, now);
    return mouse_.Poll(now);
  };
  auto input = next();
  // While the notice hides the grid, keys and the mouse would act on nothing the user can see;
  // only the quit keys act, and only when quitting asks nothing.
  for (; input && TooSmall(real_); input = next()) {
    if (quitState_ == TQuitState::MayQuit && IsNoticeQuitKey(*input)) {
      TInput quit;
      quit.kind = TInputKind::Quit;
      return quit;
    }
  }
  return input;
}

TInput TNcursesTerminal::WaitInput(int timeoutMs) {
  const std::uint64_t start = clock_.MonotonicMs();
  for (bool first = true;; first = false) {
    if (const auto input = NextReady()) return *input;
    const std::uint64_t now = clock_.MonotonicMs();
    int wait = -1;
    if (timeoutMs >= 0) {
      const std::uint64_t passed = now - start;
      if (!first && passed >= static_cast<std::uint64_t>(timeoutMs)) return {};
      wait = static_cast<int>(static_cast<std::uint64_t>(timeoutMs) - std::min<std::uint64_t>(passed, timeoutMs));
    }
    const int blinkDue = blinking_ ? static_cast<int>(nextBlinkMs_ - std::min(now, nextBlinkMs_)) : -1;
    for (const int due : {decoder_.MsUntilTimeout(), mouse_.MsUntilAuto(now), blinkDue}) {
      if (due >= 0 && (wait < 0 || due < wait)) wait = due;
    }
    ReadInput(wait);
    if (blinking_) Blink();
  }
}

void TNcursesTerminal::SetQuitState(TQuitState state) {
  if (state == quitState_) return;
  quitState_ = state;
  if (suspended_ || !TooSmall(real_)) return;
  DrawNotice();
  refresh();
}

void TNcursesTerminal::CopyToClipboard(std::string_view utf8) {
  // Straight to the terminal: curses has sent what it had at the last refresh.
  const std::string sequence = ClipboardSequence(utf8);
  WriteAll(sequence.data(), sequence.size());
}

void TNcursesTerminal::Suspend() {
  if (suspended_) return;
  ReleaseScreen();
}

void TNcursesTerminal::Resume() {
  if (!suspended_) return;
  reset_prog_mode();
  AdoptSize(RealSize());
  TakeScreen();
}

}  // namespace platform
