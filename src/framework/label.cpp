/*
 * Paints a caption in one of two colour pairs picked by light_, which focus broadcasts update from
 * the linked control's state, and turns a click or the hot letter into a focus change for that
 * control.
 */
#include "framework/label.h"

#include "framework/hot_key.h"

namespace {

constexpr std::uint8_t kLabelPalette[] = {7, 8, 9, 9};
constexpr char kFocusMarker = '\xAF';  // » before the label of the focused control (monochrome)

}  // namespace

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link) : TStaticText(bounds, text), link_(link) {
  options |= ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
}

void TLabel::Draw() {
  // The high byte picks the palette entry of the hot letter and the low byte that of the text, so
  // 0x0402 takes entry 4 for the letter and 2 for the rest.
  const std::uint16_t colors = light_ ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer row;
  row.MoveChar(0, ' ', static_cast<std::uint8_t>(colors), size.x);
  row.MoveCStr(1, text_, colors);
  if (ShowMarkers() && light_) row.PutChar(0, kFocusMarker);
  WriteLine(0, 0, size.x, 1, row);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: FocusLink(event); break;
    case evKeyDown:
      if (IsHotKey(event, HotKey(text_), InPostProcess(*this))) FocusLink(event);
      break;
    case evBroadcast:
      if (link_ != nullptr && (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus)) {
        // The link's own state is read here, not the broadcast's sender, and only a change causes
        // a redraw.
        const bool lit = (link_->state & sfFocused) != 0;
        if (lit != light_) {
          light_ = lit;
          DrawView();
        }
      }
      break;
    default: break;
  }
}

void TLabel::FocusLink(TEvent& event) {
  if (link_ != nullptr && (link_->options & ofSelectable) != 0) link_->Focus();
  ClearEvent(event);
}

TPalette TLabel::GetPalette() const { return kLabelPalette; }
