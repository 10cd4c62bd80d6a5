/*
 * Runs the modal directory dialog and stores its result in SavedDir, which the TBaseApp destructor
 * makes current.
 */
#include "app/change_directory.h"

#include <memory>
#include <new>

#include "app/app_commands.h"
#include "app/base_app.h"
#include "app/help_contexts.h"
#include "framework/chdir_dialog.h"
#include "framework/desktop.h"
#include "util/error_reporter.h"

namespace {

std::unique_ptr<TChDirDialog> MakeChDirDialog() {
  try {
    return std::make_unique<TChDirDialog>(0, kChangeDirHistory);
  } catch (const std::bad_alloc&) {
    // Turns a failed allocation into a null result, which the caller reports if a reporter is
    // installed.
    return nullptr;
  }
}

}  // namespace

void TBaseApp::ChangeDirectory() {
  auto dialog = MakeChDirDialog();
  if (!dialog) {
    if (ErrorReporter) ErrorReporter->Report(kMemoryAllocationError, "Change Directory");
    return;
  }
  dialog->helpCtx = hcChangeDir;
  // Cancel leaves SavedDir as it was.
  if (deskTop->ExecView(dialog.get()) == cmCancel) return;
  // The dialog made its directory current; the program returns to it at the end.
  SavedDir = dialog->Directory();
}
