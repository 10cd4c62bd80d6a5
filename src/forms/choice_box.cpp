#include "forms/choice_box.h"

#include <algorithm>
#include <memory>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/program.h"
#include "framework/static_text.h"
#include "framework/text_layout.h"

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 8;
constexpr TPoint kMessageAt{3, 2};
constexpr TPoint kMessageSize{45, 3};
constexpr int kButtonRow = 5;

// Window colour and the application entry it shows: frame, icons, text and buttons in the
// choice box colours set at start-up.
struct TColorEntry {
  int color;
  std::uint8_t entry;
};
constexpr TColorEntry kColors[] = {{2, 83}, {3, 84}, {6, 85}, {10, 86}, {11, 87}, {12, 88}, {14, 89}, {15, 90}};

// The columns of buttons 1, 2 and 3 for one, two and three buttons: the first is right-most.
constexpr int kButtonColumns[3][3] = {{19, 0, 0}, {27, 11, 0}, {34, 19, 4}};

}  // namespace

TChoiceForm::TChoiceForm(std::string_view aTitle, const TCommands& commands, TPoint growth)
    : TFormWindow(kWidth + growth.x, kHeight + growth.y, -1, -1, aTitle, wnNoNumber), commands_(commands) {
  flags = wfClose;
}

bool TChoiceForm::IsChoice(std::uint16_t command) const {
  return command != 0 && std::find(commands_.begin(), commands_.end(), command) != commands_.end();
}

void TChoiceForm::HandleEvent(TEvent& event) {
  if ((state & sfModal) != 0 && (event.what == evCommand || event.what == evBroadcast) &&
      IsChoice(event.message.command)) {
    EndModal(event.message.command);
    ClearEvent(event);
    return;
  }
  TFormWindow::HandleEvent(event);
}

std::uint16_t ChoiceBox(std::string_view title, std::string_view message, std::uint16_t cmd1, std::uint16_t cmd2,
                        std::uint16_t cmd3, std::string_view text1, std::string_view text2, std::string_view text3) {
  const TChoiceForm::TCommands commands{cmd1, cmd2, cmd3};
  const std::string_view texts[] = {text1, text2, text3};
  // A message that does not fit 45 x 3 (a long file name) makes the box wider and higher, up to
  // the desktop, so that none of it is lost.
  const TPoint desk = TProgram::deskTop != nullptr ? TProgram::deskTop->size : TPoint{kWidth, kHeight};
  const TTextExtent extent = TextExtent(message, kMessageSize.x, desk.x - (kWidth - kMessageSize.x),
                                        desk.y - (kHeight - kMessageSize.y));
  const TPoint growth{extent.width - kMessageSize.x, std::max(extent.lines - kMessageSize.y, 0)};
  auto form = std::make_unique<TChoiceForm>(title, commands, growth);
  form->DefaultKeys.Add(kbEnter);
  for (const TColorEntry& c : kColors) form->SetPaletteEntry(c.color, c.entry);

  form->AddStaticText(kMessageAt.x, kMessageAt.y, message)->GrowTo(kMessageSize.x + growth.x, kMessageSize.y + growth.y);

  const auto count = std::count_if(commands.begin(), commands.end(), [](std::uint16_t c) { return c != 0; });
  for (int i = 0; i < count; ++i) {
    form->SetButtonFlags(i == 1 ? bfDefault : bfNormal);
    form->AddButton(kButtonColumns[count - 1][i] + growth.x / 2, kButtonRow + growth.y, texts[i],
                    commands[static_cast<std::size_t>(i)]);
  }
  return form->Run();
}
