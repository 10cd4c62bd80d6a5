#include "forms/ask_file_name.h"

#include <memory>

#include "framework/file_dialog.h"
#include "framework/file_names.h"
#include "framework/program.h"
#include "util/pstring.h"

namespace {

constexpr std::uint8_t kFileNameHistory = 0;
// The dialog's data: the name line's text going in, the chosen file's full path coming out.
using TFileNameData = TPString<kMaxFileNameLength>;

}  // namespace

std::string AskFileName(std::string_view wildcard, std::string_view title, std::string_view defaultName,
                        std::uint16_t options, std::uint16_t helpContext) {
  if (TProgram::application == nullptr) return std::string(defaultName);
  TFileNameData data(wildcard);
  auto dialog = std::make_unique<TFileDialog>(data.View(), title, "File ~N~ame", options, kFileNameHistory);
  dialog->helpCtx = helpContext;
  if (TProgram::application->ExecuteDialog(std::move(dialog), &data) == cmCancel) return std::string(defaultName);
  return data.Str();
}
