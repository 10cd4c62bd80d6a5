#include "window/move_panel.h"

#include "framework/group.h"
#include "util/text.h"
#include "window/panel_score.h"
#include "window/window_commands.h"

namespace {

constexpr std::size_t kTypedLength = 4;
// The longest text the row takes: as many characters as it shows ("Qa1xb2+!?" has nine).
constexpr std::size_t kMaxTyped = 21;
constexpr int kFrameLeft = 1;
constexpr int kFrameRight = 27;
constexpr int kTopRow = 1;
constexpr int kFirstScoreRow = 2;
constexpr int kDividerRow = 7;
constexpr int kInputRow = 8;
constexpr int kBottomRow = 9;
constexpr int kScoreColumn = 2;
// A score row: the move number, then the White and the Black move.
constexpr int kNumberWidth = 5;
constexpr int kMoveWidth = 10;
constexpr int kPromptColumn = 3;
constexpr int kTypedColumn = 5;
constexpr std::uint8_t kBlink = 0x80;

}  // namespace

TMovePanel::TMovePanel(const TRect& bounds, const TGameRecord& game) : TView(bounds), game_(&game) {
  options |= ofPreProcess;
  eventMask = evKeyDown | evMouseDown;
}

TPalette TMovePanel::GetPalette() const {
  static constexpr std::uint8_t kPalette[] = {2, 1};
  return kPalette;
}

void TMovePanel::DrawFrameRow(TDrawBuffer& b, int y, std::uint8_t attr) const {
  const auto line = [&](char left, char right) {
    b.MoveChar(kFrameLeft, left, attr, 1);
    b.MoveChar(kFrameLeft + 1, '\xC4', attr, kFrameRight - kFrameLeft - 1);
    b.MoveChar(kFrameRight, right, attr, 1);
  };
  switch (y) {
    case 0: break;
    case kTopRow: line('\xDA', '\xBF'); break;
    case kDividerRow: line('\xC3', '\xB4'); break;
    case kBottomRow: line('\xC0', '\xD9'); break;
    default:
      b.MoveChar(kFrameLeft, '\xB3', attr, 1);
      b.MoveChar(kFrameRight, '\xB3', attr, 1);
      if (y == kInputRow) b.MoveChar(kPromptColumn, '>', attr, 1);
      break;
  }
}

void TMovePanel::Draw() {
  const std::uint8_t frame = MapColor(1);
  const std::uint8_t text = MapColor(2);
  const auto score = PanelScoreRows(*game_);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    // Blanking the full width first clears what the row showed before, including a longer typed
    // text.
    b.MoveChar(0, ' ', frame, size.x);
    if (y <= kBottomRow) DrawFrameRow(b, y, frame);
    if (y >= kFirstScoreRow && y < kFirstScoreRow + kPanelScoreRows)
      b.MoveStr(kScoreColumn, score[static_cast<std::size_t>(y - kFirstScoreRow)], text);
    if (y == kInputRow) {
      b.MoveStr(kTypedColumn, Typed, text, kFrameRight - kTypedColumn);
      // Trim drops the padding SetTyped adds, so the caret follows the last character: with "e2"
      // typed it stands in column 5 + 2 = 7.
      const int caret = kTypedColumn + static_cast<int>(Trim(Typed).size());
      if (caret < kFrameRight) b.MoveChar(caret, '_', static_cast<std::uint8_t>(text | kBlink), 1);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

void TMovePanel::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Clearing a key the panel took keeps it from the focused view, which would get it next.
  if (event.what == evKeyDown && TypeKey(event.keyDown)) ClearEvent(event);
  if (event.what == evMouseDown && MouseInView(event.mouse.where)) {
    ChooseMoveAt(MakeLocal(event.mouse.where));
    ClearEvent(event);
  }
}

void TMovePanel::ChooseMoveAt(TPoint at) {
  const int row = at.y - kFirstScoreRow;
  const int column = at.x - kScoreColumn - kNumberWidth;
  if (row < 0 || row >= kPanelScoreRows || column < 0 || column >= 2 * kMoveWidth) return;
  const int ply = PanelSlotPly(*game_, 2 * row + column / kMoveWidth + 1);
  if (ply == 0) return;
  ChosenPly = ply;
  Message(Owner(), evBroadcast, cmGoToPly, nullptr);
  if (column % kMoveWidth == kMoveWidth - 1 && HasVariations(*game_, ply))
    Message(Owner(), evBroadcast, cmListVariations, nullptr);
}

bool TMovePanel::TypeKey(const TKeyDownEvent& key) {
  const std::string t = Trim(Typed);
  // Signs may follow the move just played only as long as nothing else comes between.
  const bool afterMove = signs_.has_value() && game_->CurrentPly() == signsPly_;
  const char c = static_cast<char>(key.CharCode());
  if (afterMove && t.empty() && key.keyCode != kbEnter && c != ' ' && TakeSign(c)) return true;
  signs_.reset();
  if (key.keyCode == kbDel || key.keyCode == kbBack) {
    SetTyped(t.substr(0, t.empty() ? 0 : t.size() - 1));
    return true;
  }
  // Enter or Space tries what is typed, whatever it is yet, or ends the move just played; with
  // nothing typed Enter is the board's.
  if (key.keyCode == kbEnter || c == ' ') {
    if (!t.empty()) TryTyped();
    return !t.empty() || afterMove;
  }
  if (static_cast<unsigned char>(c) <= ' ' || c == '\x7F') return false;
  const std::string text = t + c;
  SetTyped(text);
  // Four coordinate characters, a text that names one move and could name no other, a whole SAN
  // text that no move fits, or a full row: the owner tries it now. Any other text waits for more,
  // for Enter or for Backspace.
  const bool coordinate = CoordinateShape(text) != TMoveTextShape::None;
  const TTypedMoveReading reading = ReadTypedMove(game_->Current(), text);
  if (CoordinateShape(text) == TMoveTextShape::Whole || reading.Settled() ||
      (!coordinate && SanShape(text) == TMoveTextShape::Whole && reading.reachable == 0) || text.size() >= kMaxTyped) {
    TryTyped();
  }
  return true;
}

void TMovePanel::TryTyped() {
  const std::string tried = Trim(Typed);
  const int ply = game_->CurrentPly();
  tried_ = ReadTypedMoveValue(game_->PositionInPlay(), tried);
  Message(Owner(), evBroadcast, cmTypedMove, &tried_);
  if (game_->CurrentPly() == ply + 1) {
    signs_ = TypedSigns(tried);
    signsPly_ = game_->CurrentPly();
  }
  DrawView();
}

bool TMovePanel::TakeSign(char c) {
  const std::string signs = *signs_ + c;
  if (!IsMoveSigns(signs)) return false;
  const std::string note = TypedAnnotation(signs);
  const bool noteChanged = note != TypedAnnotation(*signs_);
  signs_ = signs;
  if (noteChanged) {
    TypedNote = note;
    Message(Owner(), evBroadcast, cmTypedNote, nullptr);
  }
  return true;
}

void TMovePanel::SetTyped(const std::string& text) {
  Typed = text.size() < kTypedLength ? Justify(text, kTypedLength) : text;
  DrawView();
}
