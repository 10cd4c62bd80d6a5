/*
 * Draws a one-row list of keys with an optional hint, and turns key presses and clicks into
 * commands. FindItems points current_ at the definition that fits helpCtx, and drawing, hit
 * testing and key lookup all read that pointer. Update moves it along when the application's help
 * context changes. Painting goes through DrawSelect, where a non-empty notice_ takes the place of
 * items and hint until a key clears it.
 */
#include "framework/status_line.h"

#include "framework/program.h"

namespace {

constexpr std::uint8_t cpStatusLine[] = {2, 3, 4, 5, 6, 7};
constexpr std::string_view kHintSeparator = "\xB3 ";

}  // namespace

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs) : TView(bounds), defs_(std::move(defs)) {
  // The line must see keys ahead of the focused view, and the default event mask lacks broadcasts,
  // which cmCommandSetChanged needs.
  options |= ofPreProcess;
  eventMask |= evBroadcast;
  // Both Y edges move by the same amount, so the line keeps its height and stays at the bottom,
  // while only the right edge moves across.
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  FindItems();
}

TStatusLine::~TStatusLine() {
  // Clears the global only when it still refers to this line, so ShowStatusNotice cannot reach a
  // destroyed one and another line stays registered.
  if (TProgram::statusLine == this) TProgram::statusLine = nullptr;
}

TPalette TStatusLine::GetPalette() const { return cpStatusLine; }

std::string TStatusLine::Hint(std::uint16_t) { return {}; }

// Leaves current_ null when no range fits; then no item is drawn, hit or matched by a key. The
// pointer goes into defs_, so a change to that vector would need a new search.
void TStatusLine::FindItems() {
  current_ = nullptr;
  for (const TStatusDef& def : defs_) {
    if (helpCtx >= def.min && helpCtx <= def.max) {
      current_ = &def;
      return;
    }
  }
}

void TStatusLine::Update() {
  const std::uint16_t context = TProgram::application != nullptr ? TProgram::application->CurrentHelpCtx()
                                                                 : hcNoContext;
  if (context == helpCtx) return;
  helpCtx = context;
  FindItems();
  DrawView();
}

void TStatusLine::Draw() { DrawSelect(nullptr); }

void TStatusLine::ShowNotice(std::string_view text) {
  notice_ = std::string(text);
  DrawView();
}

void ShowStatusNotice(std::string_view text) {
  if (TProgram::statusLine != nullptr) TProgram::statusLine->ShowNotice(text);
}

void TStatusLine::DrawSelect(const TStatusItem* selected) {
  TDrawBuffer b;
  const std::uint16_t normal = GetColor(0x0301);
  if (!notice_.empty()) {
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal & 0xFF), size.x);
    b.MoveStr(1, notice_, static_cast<std::uint8_t>(normal & 0xFF), size.x - 2);
    WriteLine(0, 0, size.x, 1, b);
    return;
  }
  const std::uint16_t disabled = GetColor(0x0202);
  const std::uint16_t highlighted = GetColor(0x0604);
  const std::uint16_t highlightedDisabled = GetColor(0x0505);
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal & 0xFF), size.x);
  int x = 1;
  if (current_ != nullptr) {
    for (const TStatusItem& item : current_->items) {
      if (item.text.empty()) continue;
      const int l = CStrLen(item.text);
      // ItemAt repeats this walk, including the skip of empty texts and this cut-off; change both
      // together or clicks will hit the wrong item.
      if (x + l >= size.x) break;
      const bool enabled = CommandEnabled(item.command);
      const std::uint16_t colors = &item == selected ? (enabled ? highlighted : highlightedDisabled)
                                                     : (enabled ? normal : disabled);
      b.MoveChar(x, ' ', static_cast<std::uint8_t>(colors & 0xFF), 1);
      b.MoveCStr(x + 1, item.text, colors);
      b.MoveChar(x + l + 1, ' ', static_cast<std::uint8_t>(colors & 0xFF), 1);
      x += l + 2;
    }
  }
  // At width 80 and x = 77 the two-character separator still leaves one column for the hint.
  if (x < size.x - 2) {
    const std::string hint = Hint(helpCtx);
    if (!hint.empty()) {
      b.MoveStr(x, kHintSeparator, static_cast<std::uint8_t>(normal & 0xFF));
      x += static_cast<int>(kHintSeparator.size());
      b.MoveStr(x, hint, static_cast<std::uint8_t>(normal & 0xFF), size.x - x);
    }
  }
  WriteLine(0, 0, size.x, 1, b);
}

const TStatusItem* TStatusLine::ItemAt(TPoint local) const {
  if (current_ == nullptr || local.y != 0) return nullptr;
  int x = 1;
  for (const TStatusItem& item : current_->items) {
    if (item.text.empty()) continue;
    const int l = CStrLen(item.text);
    if (x + l >= size.x) break;
    // An item owns its text and a blank on each side: with a length of 7 the first covers columns
    // 1 to 9 and the next starts at 10.
    if (local.x >= x && local.x < x + l + 2) return &item;
    x += l + 2;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Any key ends a notice, then goes on as the line takes keys.
  if (event.what == evKeyDown && !notice_.empty()) {
    notice_.clear();
    DrawView();
  }
  switch (event.what) {
    case evMouseDown: {
      const TStatusItem* item = nullptr;
      do {
        const TStatusItem* under = MouseInView(event.mouse.where) ? ItemAt(MakeLocal(event.mouse.where)) : nullptr;
        if (under != item) {
          item = under;
          DrawSelect(item);
        }
      } while (MouseEvent(event, evMouseMove));
      // A disabled item can be highlighted while the button is held, so the command is checked
      // again on release.
      if (item != nullptr && CommandEnabled(item->command)) PutEvent(TEvent::Command(item->command));
      ClearEvent(event);
      DrawView();
      break;
    }
    case evKeyDown:
      if (current_ == nullptr) break;
      for (const TStatusItem& item : current_->items) {
        // A disabled item does not end the search, so a later item with the same key can still
        // match.
        if (item.keyCode == event.keyDown.keyCode && CommandEnabled(item.command)) {
          event = TEvent::Command(item.command);
          return;
        }
      }
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) DrawView();
      break;
    default: break;
  }
}
