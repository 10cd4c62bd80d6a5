/*
 * Draws the score and the typed move, and turns keys and clicks into requests to the owner. Each
 * key is judged against the text typed so far: it is passed on, swallowed or added, and an added
 * character may complete a move. The panel changes no game itself; it stores its result in Typed
 * or ChosenPly and then broadcasts a command, so the field must be set before the message goes
 * out.
 */
#include "window/move_panel.h"

#include "chess/typed_move.h"
#include "framework/group.h"
#include "util/text.h"
#include "window/panel_score.h"
#include "window/window_commands.h"

namespace {

constexpr std::size_t kTypedLength = 4;
// The longest move text taken ("Qa1xb2+!?" has nine characters).
constexpr std::size_t kMaxTyped = 12;
// The characters of coordinate and SAN move texts.
constexpr std::string_view kMoveTextChars = "abcdefghABCDEFGH12345678NRQKxO0-=+#!?";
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
    // The line fills 27 - 1 - 1 = 25 columns, 2 to 26, exactly the width of a score row.
    b.MoveChar(kFrameLeft + 1, '\xC4', attr, kFrameRight - kFrameLeft - 1);
    b.MoveChar(kFrameRight, right, attr, 1);
  };
  switch (y) {
    case 0:
      break;
    case kTopRow:
      line('\xDA', '\xBF');
      break;
    case kDividerRow:
      line('\xC3', '\xB4');
      break;
    case kBottomRow:
      line('\xC0', '\xD9');
      break;
    // Score rows and the input row share these side borders; only the input row adds the prompt.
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
  // The test for a negative column must precede the division below, which would round -9 to -1 up
  // to 0 and take a click on the move number for White's move.
  if (row < 0 || row >= kPanelScoreRows || column < 0 || column >= 2 * kMoveWidth) return;
  // A click at x 18, y 3 gives row 1 and column 11, hence slot 2 * 1 + 1 + 1 = 4, the Black move
  // of the second row.
  const int ply = PanelSlotPly(*game_, 2 * row + column / kMoveWidth + 1);
  if (ply == 0) return;
  ChosenPly = ply;
  Message(Owner(), evBroadcast, cmGoToPly, nullptr);
}

bool TMovePanel::TypeKey(const TKeyDownEvent& key) {
  const std::string t = Trim(Typed);
  if (key.keyCode == kbDel || key.keyCode == kbBack) {
    // With nothing typed this stays empty, and the key still counts as taken.
    SetTyped(t.substr(0, t.empty() ? 0 : t.size() - 1));
    return true;
  }
  // Enter tries what is typed, whatever it is yet; with nothing typed Enter is the board's.
  if (key.keyCode == kbEnter) {
    if (t.empty()) return false;
    Message(Owner(), evBroadcast, cmTypedMove, nullptr);
    return true;
  }
  const char c = static_cast<char>(key.CharCode());
  if (kMoveTextChars.find(c) == std::string_view::npos) return false;
  // A character that makes no move text is swallowed without effect.
  const std::string text = t + c;
  const bool coordinate = CoordinateShape(text) != TMoveTextShape::None;
  const TMoveTextShape san = SanShape(text);
  if (text.size() > kMaxTyped || (!coordinate && san == TMoveTextShape::None)) return true;
  SetTyped(text);
  // Four coordinate characters, a text that names one move and could name no other, or a whole
  // SAN text that no move fits: the owner tries it now.
  const TTypedMoveReading reading = ReadTypedMove(game_->Current(), text);
  // A SAN text that also has a coordinate shape is not sent merely because no move fits, since
  // further characters may still make it a coordinate move.
  if (CoordinateShape(text) == TMoveTextShape::Whole || reading.Settled() ||
      (!coordinate && san == TMoveTextShape::Whole && reading.reachable == 0)) {
    Message(Owner(), evBroadcast, cmTypedMove, nullptr);
    // The owner may have reset Typed during the broadcast, so the row is drawn again.
    DrawView();
  }
  return true;
}

void TMovePanel::SetTyped(const std::string& text) {
  Typed = text.size() < kTypedLength ? Justify(text, kTypedLength) : text;
  DrawView();
}
