#include "framework/message_box.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/program.h"
#include "framework/static_text.h"
#include "framework/text_layout.h"

namespace {

constexpr std::array<const char*, 4> kTitles = {"Warning", "Error", "Information", "Confirm"};

struct TButtonKind {
  std::uint16_t flag;
  const char* title;
  std::uint16_t command;
};
constexpr std::array<TButtonKind, 4> kButtons = {{
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
}};
constexpr TPoint kDefaultSize{40, 9};
constexpr TPoint kButtonSize{10, 2};
constexpr int kButtonGap = 2;
// Around the text: 3 columns on the left and 2 on the right; 2 rows above and 3 below (the
// buttons' row and the frame).
constexpr TPoint kTextMargin{5, 5};

// The box's size: 40 x 9, or as much larger (within `limit`) as the text needs, so that a long
// file name does not push the question out of sight.
TPoint BoxSizeFor(std::string_view text, TPoint limit) {
  const TTextExtent extent = TextExtent(text, kDefaultSize.x - kTextMargin.x, limit.x - kTextMargin.x,
                                        limit.y - kTextMargin.y);
  return {extent.width + kTextMargin.x, std::max(extent.lines + kTextMargin.y, kDefaultSize.y)};
}

}  // namespace

std::uint16_t MessageBox(std::string_view text, std::uint16_t options) {
  const TPoint desk = TProgram::deskTop != nullptr ? TProgram::deskTop->size : kDefaultSize;
  const TPoint size = BoxSizeFor(text, desk);
  TRect bounds(0, 0, size.x, size.y);
  bounds.Move((desk.x - size.x) / 2, (desk.y - size.y) / 2);
  return MessageBoxRect(bounds, text, options);
}

std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, std::uint16_t options) {
  if (TProgram::deskTop == nullptr) return cmCancel;
  auto dialog = std::make_unique<TDialog>(bounds, kTitles[options & 0x3]);
  const TPoint size = dialog->size;
  dialog->Insert(std::make_unique<TStaticText>(TRect(3, 2, size.x - 2, size.y - 3), text));

  std::vector<std::unique_ptr<TButton>> buttons;
  int width = -kButtonGap;
  for (const TButtonKind& kind : kButtons) {
    if ((options & kind.flag) == 0) continue;
    buttons.push_back(
        std::make_unique<TButton>(TRect(0, 0, kButtonSize.x, kButtonSize.y), kind.title, kind.command, bfNormal));
    width += buttons.back()->size.x + kButtonGap;
  }
  // The row of buttons is centred on the third row from the bottom.
  int x = (size.x - width) / 2;
  for (auto& button : buttons) {
    const int buttonWidth = button->size.x;
    TButton* inserted = dialog->Insert(std::move(button));
    inserted->MoveTo(x, size.y - 3);
    x += buttonWidth + kButtonGap;
  }
  // The first button takes the focus.
  dialog->SelectNext(false);
  return TProgram::deskTop->ExecView(dialog.get());
}
