/*
 * Finds the running executable, judges from what lies around it whether data and settings share
 * one folder, and can create the settings folder afterwards. ThisProgramFolders feeds the
 * executable's directory and the environment into FindProgramFolders, whose result
 * MakeSettingsFolder takes. Settings names stay in the program's form until NameToSystem turns
 * them back for the creation.
 */
#include "util/program_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "util/files.h"
#include "util/io_error.h"
#include "util/system_names.h"

TProgramFolders ProgramFolders;

namespace {

constexpr std::string_view kProgramName = "velmarch";

// $XDG_CONFIG_HOME/velmarch, else $HOME/.config/velmarch, in the program's form of names.
std::string SettingsFolder(const char* configHome, const char* home) {
  // An empty or relative value falls through to the home folder.
  if (configHome != nullptr && configHome[0] == '/')
    return NameFromSystem(configHome) + "/" + std::string(kProgramName);
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : "";
  }
  // Trailing slashes go, so "/home/u/" gives "/home/u/.config/velmarch" and "/" gives
  // "/.config/velmarch".
  std::string base = NameFromSystem(home);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/.config/" + std::string(kProgramName);
}

}  // namespace

std::string DirectoryOfProgram(const std::string& programPath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(programPath, error);
  // A bare file name left relative here has no parent, so the result becomes ".".
  if (error) path = programPath;
  std::string dir = path.lexically_normal().parent_path().string();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir.empty() ? "." : NameFromSystem(dir);
}

std::string ExecutablePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

TProgramFolders FindProgramFolders(const std::string& programDir, std::string_view dataFile, const char* configHome,
                                   const char* home) {
  const std::filesystem::path dir(programDir);
  if (FileExists((dir / dataFile).string())) return {programDir};
  const std::string shared = (dir.parent_path() / "share" / kProgramName).string();
  // The root is its own parent, so a program there never counts as installed; one in "/opt/bin"
  // looks for "/opt/share/velmarch".
  if (dir == dir.parent_path() || !DirExists(shared)) return {programDir};
  return {shared, SettingsFolder(configHome, home)};
}

TProgramFolders ThisProgramFolders(const char* argv0, std::string_view dataFile) {
  const std::string executable = ExecutablePath();
  return FindProgramFolders(DirectoryOfProgram(executable.empty() ? std::string(argv0) : executable), dataFile,
                            std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::int16_t MakeSettingsFolder(const TProgramFolders& folders) {
  if (!folders.Installed()) return ioOk;
  std::error_code error;
  // Folders that already exist are no error, so a repeated call also gives ioOk.
  std::filesystem::create_directories(NameToSystem(folders.settings), error);
  return IoErrorCode(error.value(), TIoAction::Create);
}
