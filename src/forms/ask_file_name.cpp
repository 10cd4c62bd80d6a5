#include "forms/ask_file_name.h"

#include <memory>

#include "framework/desktop.h"
#include "framework/file_dialog.h"
#include "framework/file_names.h"
#include "framework/program.h"
#include "util/pstring.h"

namespace {

constexpr std::uint8_t kFileNameHistory = 0;
// The dialog's data: the name line's text going in. The chosen file's full path comes from the
// dialog itself, since it may be longer than its data holds.
using TFileNameData = TPString<kMaxFileNameLength>;

}  // namespace

std::string AskFileName(std::string_view wildcard, std::string_view title, std::string_view defaultName,
                        std::uint16_t options, std::uint16_t helpContext) {
  if (TProgram::application == nullptr) return std::string(defaultName);
  TProgram& program = *TProgram::application;
  TFileNameData data(wildcard);
  auto dialog = program.ValidView(
      std::make_unique<TFileDialog>(data.View(), title, "File ~N~ame", options, kFileNameHistory));
  if (!dialog || program.deskTop == nullptr) return std::string(defaultName);
  dialog->helpCtx = helpContext;
  dialog->SetData(&data);
  if (program.deskTop->ExecView(dialog.get()) == cmCancel) return std::string(defaultName);
  return dialog->FileName();
}
