/*
 * Builds a dialog on the stack, runs it modally on the desktop and returns the line's text, read
 * before the dialog and its controls are destroyed. Without a desktop it returns the empty text at
 * once.
 */
#include "forms/input_box.h"

#include <memory>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/program.h"

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 7;
constexpr int kMaxInput = 250;
constexpr int kButtonWidth = 10;

}  // namespace

std::string InputBox(std::string_view text, std::string_view title, std::string_view label) {
  if (TProgram::deskTop == nullptr) return {};
  const TPoint desk = TProgram::deskTop->size;
  const int left = (desk.x - kWidth) / 2;
  const int top = (desk.y - kHeight) / 2;
  TDialog dialog(TRect(left, top, left + kWidth, top + kHeight), title);
  auto* input = dialog.Insert(std::make_unique<TInputLine>(TRect(3, 2, kWidth - 3, 3), kMaxInput));
  input->SetText(text);
  if (!label.empty()) dialog.Insert(std::make_unique<TLabel>(TRect(2, 1, kWidth - 3, 2), label, input));
  const int buttonLeft = (kWidth - kButtonWidth) / 2;
  const TRect buttonBounds(buttonLeft, kHeight - 3, buttonLeft + kButtonWidth, kHeight - 1);
  auto* okay = dialog.Insert(std::make_unique<TButton>(buttonBounds, "Okay", cmOK, bfDefault));
  // A button that cannot be selected leaves the focus in the input line.
  okay->options &= static_cast<std::uint16_t>(~ofSelectable);
  input->Select();
  // Cancelling and confirming an emptied line both give the empty text, so the caller cannot tell
  // them apart.
  if (TProgram::deskTop->ExecView(&dialog) == cmCancel) return {};
  return input->Text();
}
