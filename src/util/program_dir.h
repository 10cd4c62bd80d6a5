// The directory of the program file, and the two folders it works with: where it reads the data
// files it ships with, and where it writes what it changes (the printer selection, an edited
// printer database).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The full path of the running executable, or an empty string when the system does not say.
std::string ExecutablePath();

// The directory part of a program path as the system gives it (made absolute against the current
// directory), in the program's form of names, without a trailing separator; "/" for a program in
// the root.
std::string DirectoryOfProgram(const std::string& programPath);

// Both without a trailing separator. A program directory (the build folder, or any folder with the
// data beside the executable) is both; an installed program reads PREFIX/share/velmarch and writes
// its settings folder.
struct TProgramFolders {
  std::string data;
  std::string settings;

  TProgramFolders() = default;
  // A program directory: data and settings in one folder.
  TProgramFolders(const std::string& programDir) : data(programDir), settings(programDir) {}
  TProgramFolders(std::string dataFolder, std::string settingsFolder)
      : data(std::move(dataFolder)), settings(std::move(settingsFolder)) {}

  // True when what the program writes goes elsewhere than its data.
  bool Installed() const { return data != settings; }
};

// The folders of the program whose executable lies in `programDir`. It is a program directory
// while `dataFile` lies beside the executable, or when there is no `../share/velmarch`; otherwise
// it is installed, and writes to $XDG_CONFIG_HOME/velmarch (an absolute XDG_CONFIG_HOME only), else
// $HOME/.config/velmarch. `configHome` and `home` are those variables, nullptr when unset.
TProgramFolders FindProgramFolders(const std::string& programDir, std::string_view dataFile, const char* configHome,
                                   const char* home);
// FindProgramFolders for the running program, found through the system or else `argv0`, with the
// environment's variables.
TProgramFolders ThisProgramFolders(const char* argv0, std::string_view dataFile);

// Creates the settings folder of an installed program, and the folders above it, when missing;
// 0, or the error number (util/io_error.h) of what failed. A program directory is left as it is.
std::int16_t MakeSettingsFolder(const TProgramFolders& folders);

// The running program's folders; set at start-up before the application exists.
extern TProgramFolders ProgramFolders;
