// Screen tests of the file dialog: a temporary directory of files and subfolders to list, the
// dialog run modally on the headless screen with a test's steps at each idle moment, and the
// dialog's rows read back.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core_screen.h"
#include "framework/file_dialog.h"
#include "framework/file_list.h"
#include "framework/history_list.h"

namespace file_dialog_test {

// 2023-01-02 09:07 UTC, the time of the sample files unless a test says otherwise.
inline constexpr std::time_t kSampleTime = 1672650420;

// A directory under the system's temporary folder, removed with all it holds at the end.
class TTempTree {
 public:
  TTempTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vm-filedlg-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    root_ = std::filesystem::canonical(pattern).string() + "/";
  }
  ~TTempTree() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored))
      if (entry.is_directory(ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  TTempTree(const TTempTree&) = delete;
  TTempTree& operator=(const TTempTree&) = delete;

  // The directory's full path, ending with '/'.
  const std::string& Root() const { return root_; }
  std::string Path(std::string_view relative) const { return root_ + std::string(relative); }

  // A file of `size` bytes, last changed at `modified` (seconds since 1970, UTC).
  void File(std::string_view relative, std::size_t size = 0, std::time_t modified = kSampleTime) const {
    std::ofstream(Path(relative), std::ios::binary) << std::string(size, 'x');
    Touch(relative, modified);
  }
  void Touch(std::string_view relative, std::time_t modified) const {
    const timespec times[2] = {{modified, 0}, {modified, 0}};
    ::utimensat(AT_FDCWD, Path(relative).c_str(), times, 0);
  }
  void Dir(std::string_view relative) const { std::filesystem::create_directories(Path(relative)); }
  void Link(std::string_view relative, std::string_view target) const {
    std::filesystem::create_symlink(std::string(target), Path(relative));
  }
  void Pipe(std::string_view relative) const { ::mkfifo(Path(relative).c_str(), 0600); }

 private:
  std::string root_;
};

// The tree most tests list: files of three kinds of name, folders, hidden entries, links that
// work, links that do not, and a pipe.
inline void MakeSampleTree(const TTempTree& tree) {
  tree.File("GAME1.VM5", 1234, 1718399100);  // 2024-06-14 21:05 UTC
  tree.File("game2.vm5", 0);
  tree.File("x*y.vm5");
  tree.File("Notes.TXT");
  tree.File("README");
  tree.File(".hidden.VM5");
  tree.Dir("sub/deeper");
  tree.File("sub/INNER.VM5", 77);
  tree.Dir(".config");
  tree.Link("link", "sub");
  tree.Link("broken.VM5", "missing.VM5");
  tree.Link("loop.VM5", "loop.VM5");
  tree.Pipe("pipe.VM5");
  tree.Touch("sub", kSampleTime);
}

// A file dialog that notes the commands it is handed.
class TProbeDialog : public TFileDialog {
 public:
  using TFileDialog::TFileDialog;
  std::vector<std::uint16_t> commands;
  void HandleEvent(TEvent& event) override {
    if (event.what == evCommand) commands.push_back(event.message.command);
    TFileDialog::HandleEvent(event);
  }
};

class FileDialogScreen : public core_test::CoreScreen {
 protected:
  void SetUp() override {
    ClearHistory();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    savedDirectory_ = std::filesystem::current_path();
    MakeSampleTree(tree);
    std::filesystem::current_path(tree.Root());
    CoreScreen::SetUp();
  }
  void TearDown() override { std::filesystem::current_path(savedDirectory_); }

  // Queues a step for the next idle moment of a modal run.
  void Step(std::function<void()> step) { app.steps.push_back(std::move(step)); }
  // Input for the modal run: given inside a step, handled after the step returns.
  void Type(std::string_view text) { terminal.InjectText(text); }
  void Press(std::uint16_t key) { terminal.InjectKey(key); }
  void ClickOn(const TView& view, int x, int y) {
    terminal.ManualClock().Advance(1000);
    const TPoint at = view.MakeGlobal({x, y});
    terminal.InjectClick(at.x, at.y);
  }
  void DoubleClickOn(const TView& view, int x, int y) {
    ClickOn(view, x, y);
    const TPoint at = view.MakeGlobal({x, y});
    terminal.InjectClick(at.x, at.y);
  }

  // Columns [x, x + width) of row y of `view` as the screen shows them.
  std::string Text(const TView& view, int y, int x = 0, int width = -1) {
    app.Present();
    const TPoint at = view.MakeGlobal({x, y});
    const int w = width < 0 ? view.size.x - x : width;
    return terminal.RowText(at.y).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(w));
  }
  // The rows of a view with trailing blanks cut.
  std::vector<std::string> Rows(const TView& view) {
    std::vector<std::string> rows;
    for (int y = 0; y < view.size.y; ++y) {
      std::string row = Text(view, y);
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }
  // True when some row of the screen shows `text`.
  bool ScreenShows(std::string_view text) {
    app.Present();
    for (int y = 0; y < terminal.Rows(); ++y)
      if (terminal.RowText(y).find(text) != std::string::npos) return true;
    return false;
  }
  // The texts of a file list's entries, directories with their '/'.
  static std::vector<std::string> Names(const TFileList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Range(); ++i) names.push_back(list.GetText(i, 255));
    return names;
  }

  TTempTree tree;

 private:
  std::filesystem::path savedDirectory_;
};

}  // namespace file_dialog_test
