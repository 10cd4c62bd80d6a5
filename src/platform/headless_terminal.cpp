/*
 * Keeps a screen and an input queue in memory, so that a test can play both user and display.
 * Injected keys, bytes, clicks and resizes end up in one queue, which WaitInput takes from the
 * front, one input per call, passing each through the mouse tracker. Present copies the cells into
 * the grid, where the cell and row readers look. Time comes from the manual clock alone, so a test
 * must advance it before an automatic mouse event can fall due.
 */
#include "platform/headless_terminal.h"

#include <algorithm>
#include <chrono>

#include "platform/cell_glyph.h"
#include "platform/key_codes.h"
#include "util/utf8.h"

namespace platform {

namespace chrono = std::chrono;

TClock::TLocalTime TManualClock::Now() const {
  const chrono::sys_seconds time{chrono::seconds(wallBaseSeconds_ + static_cast<std::int64_t>(ms_ / 1000))};
  const auto day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date{day};
  const chrono::hh_mm_ss clock{time - day};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

void TManualClock::SetNow(const TLocalTime& now) {
  const chrono::year_month_day date{chrono::year(now.year), chrono::month(static_cast<unsigned>(now.month)),
                                    chrono::day(static_cast<unsigned>(now.day))};
  const auto time = chrono::sys_days(date) + chrono::hours(now.hour) + chrono::minutes(now.minute) +
                    chrono::seconds(now.second);
  // The base is the wall time at monotonic zero, so the seconds already run come off: with ms_ at
  // 5000 it lies 5 seconds before `now`, and Now() adds them back.
  wallBaseSeconds_ = time.time_since_epoch().count() - static_cast<std::int64_t>(ms_ / 1000);
}

THeadlessTerminal::THeadlessTerminal(int columns, int rows)
    : columns_(columns), rows_(rows), grid_(static_cast<std::size_t>(columns * rows)) {}

void THeadlessTerminal::Present(const std::vector<TCell>& cells) {
  ++presentCount_;
  lastChanged_ = 0;
  for (std::size_t i = 0; i < grid_.size(); ++i) {
    // The grid keeps its own size: missing cells become default ones and surplus cells are
    // ignored.
    const TCell cell = i < cells.size() ? cells[i] : TCell{};
    if (repaintAll_ || !(grid_[i] == cell)) ++lastChanged_;
    grid_[i] = cell;
  }
  repaintAll_ = false;
}

void THeadlessTerminal::SetUnicode(bool unicode) {
  unicode_ = unicode;
  decoder_ = TKeyDecoder(unicode);
}

void THeadlessTerminal::SetCursor(int x, int y, TCursorShape shape) {
  cursorX_ = x;
  cursorY_ = y;
  cursorShape_ = shape;
}

void THeadlessTerminal::SetGlyphOverrides(const TGlyphOverrides* overrides) {
  overrides_ = overrides;
  // The same codes may now look different, so the next Present counts every cell as changed. Only
  // the pointer is kept: the overrides must outlive their use here.
  repaintAll_ = true;
}

TInput THeadlessTerminal::WaitInput(int /*timeoutMs*/) {
  const std::uint64_t now = clock_.MonotonicMs();
  if (!inputs_.empty()) {
    TInput input = inputs_.front();
    inputs_.pop_front();
    // A resize takes effect when it is read, not when it is injected; until then Columns() and
    // Rows() give the old size. The grid starts over with default cells.
    if (input.kind == TInputKind::Resize) {
      columns_ = input.x;
      rows_ = input.y;
      grid_.assign(static_cast<std::size_t>(columns_ * rows_), TCell{});
      repaintAll_ = true;
    }
    return mouse_.Track(input, now);
  }
  if (const auto automatic = mouse_.Poll(now)) return *automatic;
  return {};
}

void THeadlessTerminal::Suspend() {
  suspended_ = true;
  ++suspendCount_;
}

void THeadlessTerminal::Resume() {
  suspended_ = false;
  repaintAll_ = true;
}

TCell THeadlessTerminal::CellAt(int x, int y) const {
  // Without the check on x, column 80 of row 0 on an 80-column screen would read the first cell of
  // row 1.
  if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return {};
  return grid_[static_cast<std::size_t>(y * columns_ + x)];
}

std::string THeadlessTerminal::RowText(int y) const {
  std::string text;
  for (int x = 0; x < columns_; ++x) text.push_back(static_cast<char>(CellAt(x, y).ch));
  return text;
}

std::string THeadlessTerminal::RowUtf8(int y) const {
  std::string text;
  // The glyph is chosen at the time of reading, so a later SetUnicode or SetGlyphOverrides can
  // change this text without a new Present.
  for (int x = 0; x < columns_; ++x) AppendUtf8(text, CellGlyph(CellAt(x, y), unicode_, overrides_));
  return text;
}

std::string THeadlessTerminal::RowAttributes(int y) const {
  std::string attributes;
  for (int x = 0; x < columns_; ++x) attributes.push_back(static_cast<char>(CellAt(x, y).attr));
  return attributes;
}

void THeadlessTerminal::Inject(const TInput& input) { inputs_.push_back(input); }

void THeadlessTerminal::InjectKey(std::uint16_t keyCode, std::uint8_t shift) {
  TInput input;
  input.kind = TInputKind::Key;
  input.keyCode = keyCode;
  input.shift = shift;
  Inject(input);
}

void THeadlessTerminal::InjectText(std::string_view cp437) {
  for (const char ch : cp437) InjectKey(KeyForChar(static_cast<std::uint8_t>(ch)));
}

void THeadlessTerminal::InjectBytes(std::string_view bytes) {
  decoder_.Feed(bytes);
  decoder_.Flush();
  while (const auto input = decoder_.Next()) Inject(*input);
}

void THeadlessTerminal::InjectMouse(TInputKind kind, int x, int y, std::uint8_t buttons, std::uint8_t shift) {
  TInput input;
  input.kind = kind;
  input.x = x;
  input.y = y;
  input.buttons = buttons;
  input.shift = shift;
  Inject(input);
}

void THeadlessTerminal::InjectClick(int x, int y, std::uint8_t button, std::uint8_t shift) {
  InjectMouse(TInputKind::MouseDown, x, y, button, shift);
  // The release carries no buttons. A click is two inputs, so it takes two WaitInput calls to
  // read.
  InjectMouse(TInputKind::MouseUp, x, y, 0, shift);
}

void THeadlessTerminal::InjectResize(int columns, int rows) {
  TInput input;
  input.kind = TInputKind::Resize;
  input.x = columns;
  input.y = rows;
  Inject(input);
}

}  // namespace platform
