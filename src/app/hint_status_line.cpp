/*
 * Draws either the normal status line or the text in notice_; whether notice_ is empty is the only
 * switch between the two. ShowNotice sets it, a key press empties it, and both redraw at once.
 */
#include "app/hint_status_line.h"

#include "app/hint_text.h"
#include "framework/draw_buffer.h"
#include "framework/program.h"

std::string THintStatusLine::Hint(std::uint16_t context) { return HintText(context); }

void THintStatusLine::Draw() {
  if (notice_.empty()) {
    TStatusLine::Draw();
    return;
  }
  const auto normal = static_cast<std::uint8_t>(GetColor(0x0301) & 0xFF);
  TDrawBuffer b;
  b.MoveChar(0, ' ', normal, size.x);
  // One blank column stays free at each end.
  b.MoveStr(1, notice_, normal, size.x - 2);
  WriteLine(0, 0, size.x, 1, b);
}

void THintStatusLine::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && !notice_.empty()) {
    notice_.clear();
    DrawView();
  }
  TStatusLine::HandleEvent(event);
}

void THintStatusLine::ShowNotice(std::string_view text) {
  notice_ = std::string(text);
  DrawView();
}

void ShowStatusNotice(std::string_view text) {
  // The cast also gives null when there is no status line.
  if (auto* line = dynamic_cast<THintStatusLine*>(TProgram::statusLine)) line->ShowNotice(text);
}
