/*
 * Runs a modal dialog around a multi-line editor and hands back what was typed. The views are laid
 * out from the constants, then ExecView blocks until a command ends the dialog. The text is read
 * from the editor after that, while the local dialog still exists.
 */
#include "forms/text_box.h"

#include <memory>

#include "forms/text_editor.h"
#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/program.h"
#include "framework/static_text.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 15;
constexpr int kEditorTop = 2;
constexpr int kEditorRows = 8;
// Line breaks count towards this limit, and a longer starting text is cut to it.
constexpr std::size_t kLongestText = 4000;
constexpr int kButtonWidth = 12;

}  // namespace

std::optional<std::string> TextBox(std::string_view text, std::string_view title, std::string_view hint,
                                   std::uint16_t helpContext) {
  if (TProgram::deskTop == nullptr) return std::nullopt;
  const TPoint desk = TProgram::deskTop->size;
  const int left = (desk.x - kWidth) / 2;
  const int top = (desk.y - kHeight) / 2;
  TDialog dialog(TRect(left, top, left + kWidth, top + kHeight), title);
  dialog.helpCtx = helpContext;
  auto* editor = dialog.Insert(
      std::make_unique<TTextEditor>(TRect(3, kEditorTop, kWidth - 3, kEditorTop + kEditorRows), kLongestText));
  editor->SetText(text);
  const int hintRow = kEditorTop + kEditorRows;
  dialog.Insert(std::make_unique<TStaticText>(TRect(3, hintRow, kWidth - 3, hintRow + 1), hint));
  const int buttonRow = kHeight - 3;
  // The buttons stand two columns either side of the middle: Okay takes columns 18 to 29 and
  // Cancel 34 to 45.
  const int okayLeft = kWidth / 2 - kButtonWidth - 2;
  dialog.Insert(std::make_unique<TButton>(TRect(okayLeft, buttonRow, okayLeft + kButtonWidth, buttonRow + 2), "~O~kay",
                                          cmOK, bfNormal));
  dialog.Insert(std::make_unique<TButton>(
      TRect(kWidth / 2 + 2, buttonRow, kWidth / 2 + 2 + kButtonWidth, buttonRow + 2), "Cancel", cmCancel, bfNormal));
  editor->Select();
  // Every result but cmOK drops the edits. An emptied text confirmed with Okay comes back as an
  // empty string, not as nullopt.
  if (TProgram::deskTop->ExecView(&dialog) != cmOK) return std::nullopt;
  return editor->Text();
}
