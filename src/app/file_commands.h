// The System menu's file housekeeping: Rename File, Delete File and Copy File. Each asks for its
// file names with the file dialog; an existing target is replaced only after the user agreed, and
// only a regular file is replaced. A rename or copy that fails says why.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// How the commands talk to the user; the defaults are the file dialog, the "WARNING" box and the
// framework's error box.
struct TFileCommandDialogs {
  // The full path chosen in a file dialog opened with `wildcard`, or empty when cancelled.
  std::function<std::string(std::string_view wildcard, std::string_view title, std::uint16_t helpCtx)> askFileName;
  // True when the user chose to delete the existing `target` so that it can be replaced.
  std::function<bool(const std::string& target)> allowReplace;
  // Tells the user why nothing was done.
  std::function<void(const std::string& text)> showError;

  static TFileCommandDialogs Standard();
};

// Each returns true when it changed the disk.
bool RenameFileCommand(const TFileCommandDialogs& dialogs = TFileCommandDialogs::Standard());
bool DeleteFileCommand(const TFileCommandDialogs& dialogs = TFileCommandDialogs::Standard());
bool CopyFileCommand(const TFileCommandDialogs& dialogs = TFileCommandDialogs::Standard());
