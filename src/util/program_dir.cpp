/*
 * Finds the running executable through /proc and derives a program's directory from its path.
 */
#include "util/program_dir.h"

#include <filesystem>
#include <system_error>

#include "util/system_names.h"

std::string ProgramDir;

std::string DirectoryOfProgram(const std::string& programPath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(programPath, error);
  if (error) path = programPath;
  // Normalising works on the text alone, without resolving symbolic links: "/opt/x/../app/prog"
  // gives "/opt/app".
  std::string dir = path.lexically_normal().parent_path().string();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir.empty() ? "." : NameFromSystem(dir);
}

std::string ExecutablePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}
