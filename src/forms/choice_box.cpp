#include "forms/choice_box.h"

#include <algorithm>
#include <memory>
#include <vector>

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
// A guarded question's focused button, in a colour no other button has (in monochrome too).
constexpr TColorEntry kGuardedFocusColor = {12, 92};

// The columns of buttons 1, 2 and 3 for one, two and three buttons: the first is right-most.
constexpr int kButtonColumns[3][3] = {{19, 0, 0}, {27, 11, 0}, {34, 19, 4}};
constexpr int kButtonGap = 2;

// The columns of the buttons in a box `growth` wider than 50: the usual ones, or, where a long
// caption would not fit them, the buttons side by side with two blanks between them, centred in
// a box grown to hold them.
std::vector<int> ButtonColumns(std::span<const TChoice> buttons, int count, TPoint& growth) {
  std::vector<int> widths, columns;
  for (int i = 0; i < count; ++i) widths.push_back(CStrLen(buttons[static_cast<std::size_t>(i)].text) + 4);
  bool fit = true;
  for (int i = 0; i < count; ++i) {
    columns.push_back(kButtonColumns[count - 1][i] + growth.x / 2);
    const int right = i == 0 ? kWidth + growth.x - 1 : columns[static_cast<std::size_t>(i - 1)];
    fit = fit && columns.back() + widths[static_cast<std::size_t>(i)] < right;
  }
  if (fit) return columns;
  int total = kButtonGap * (count - 1);
  for (const int width : widths) total += width;
  growth.x = std::max(growth.x, total + 2 * kButtonGap - kWidth);
  int x = (kWidth + growth.x + total) / 2;
  for (int i = 0; i < count; ++i) {
    x -= widths[static_cast<std::size_t>(i)];
    columns[static_cast<std::size_t>(i)] = x;
    x -= kButtonGap;
  }
  return columns;
}

}  // namespace

TChoiceForm::TChoiceForm(std::string_view aTitle, const TCommands& commands, TPoint growth)
    : TFormWindow(kWidth + growth.x, kHeight + growth.y, -1, -1, aTitle, wnNoNumber), commands_(commands) {
  flags = wfClose;
}

bool TChoiceForm::IsChoice(std::uint16_t command) const {
  return command != 0 && std::find(commands_.begin(), commands_.end(), command) != commands_.end();
}

void TChoiceForm::Guard(std::size_t focused) {
  guarded_ = true;
  std::size_t index = 0;
  for (int i = 0; i < Count(); ++i) {
    if (dynamic_cast<TButton*>(At(i)) != nullptr && index++ == focused) startFocus_ = At(i);
  }
  SetPaletteEntry(kGuardedFocusColor.color, kGuardedFocusColor.entry);
}

std::uint16_t TChoiceForm::Execute() {
  if (guarded_ && TProgram::application != nullptr) TProgram::application->DropWaitingInput();
  return TFormWindow::Execute();
}

void TChoiceForm::FocusFirst() {
  if (startFocus_ != nullptr)
    startFocus_->Select();
  else
    TFormWindow::FocusFirst();
}

void TChoiceForm::HandleEvent(TEvent& event) {
  // In a guarded question a plain character is no answer (Space still presses the focused button).
  if (guarded_ && event.what == evKeyDown && event.keyDown.CharCode() > ' ') {
    ClearEvent(event);
    return;
  }
  if ((state & sfModal) != 0 && (event.what == evCommand || event.what == evBroadcast) &&
      IsChoice(event.message.command)) {
    EndModal(event.message.command);
    ClearEvent(event);
    return;
  }
  TFormWindow::HandleEvent(event);
}

namespace {

// The box with its message and buttons, laid out for the message.
std::unique_ptr<TChoiceForm> MakeChoiceForm(std::string_view title, std::string_view message,
                                            std::span<const TChoice> buttons) {
  TChoiceForm::TCommands commands{};
  for (std::size_t i = 0; i < buttons.size() && i < commands.size(); ++i) commands[i] = buttons[i].command;
  // A message that does not fit 45 x 3 (a long file name) makes the box wider and higher, up to
  // the desktop, so that none of it is lost.
  const TPoint desk = TProgram::deskTop != nullptr ? TProgram::deskTop->size : TPoint{kWidth, kHeight};
  const TTextExtent extent = TextExtent(message, kMessageSize.x, desk.x - (kWidth - kMessageSize.x),
                                        desk.y - (kHeight - kMessageSize.y));
  TPoint growth{extent.width - kMessageSize.x, std::max(extent.lines - kMessageSize.y, 0)};
  const auto count = static_cast<int>(
      std::count_if(commands.begin(), commands.end(), [](std::uint16_t c) { return c != 0; }));
  const std::vector<int> columns = ButtonColumns(buttons, count, growth);
  auto form = std::make_unique<TChoiceForm>(title, commands, growth);
  form->DefaultKeys.Add(kbEnter);
  for (const TColorEntry& c : kColors) form->SetPaletteEntry(c.color, c.entry);

  form->AddStaticText(kMessageAt.x, kMessageAt.y, message)
      ->GrowTo(kMessageSize.x + growth.x, kMessageSize.y + growth.y);

  for (int i = 0; i < count; ++i) {
    const TChoice& button = buttons[static_cast<std::size_t>(i)];
    form->SetButtonFlags(i == 1 ? bfDefault : bfNormal);
    form->AddButton(columns[static_cast<std::size_t>(i)], kButtonRow + growth.y, button.text, button.command);
  }
  return form;
}

}  // namespace

std::uint16_t ChoiceBox(std::string_view title, std::string_view message, std::uint16_t cmd1, std::uint16_t cmd2,
                        std::uint16_t cmd3, std::string_view text1, std::string_view text2, std::string_view text3) {
  const TChoice buttons[] = {{cmd1, text1}, {cmd2, text2}, {cmd3, text3}};
  return MakeChoiceForm(title, message, buttons)->Run();
}

std::uint16_t GuardedChoiceBox(std::string_view title, std::string_view message, std::span<const TChoice> buttons,
                               std::size_t focused) {
  auto form = MakeChoiceForm(title, message, buttons);
  form->Guard(focused);
  return form->Run();
}
