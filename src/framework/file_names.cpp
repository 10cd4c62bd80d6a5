/*
 * Sorts typed text into a directory, a wildcard, a file or an error by looking at what exists on
 * disk. InterpretFileName makes the decision, and InitialListing runs the same decision and then
 * turns its result into something that can be listed.
 */
#include "framework/file_names.h"

#include "util/files.h"
#include "util/system_names.h"
#include "util/text.h"

namespace {

constexpr std::string_view kAllFiles = "*.*";

// The extension of a file name with its full stop ("" when none; ".profile" has none).
std::string_view ExtensionOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
}

}  // namespace

bool IsWildName(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

std::string WithDefaultExtension(std::string_view name, std::string_view wildcard) {
  // "README." becomes "README"; a lone "." is kept, as dropping it would leave no name.
  if (name.size() > 1 && name.back() == '.') return std::string(name.substr(0, name.size() - 1));
  if (!ExtensionOf(name).empty()) return std::string(name);
  const std::string_view extension = ExtensionOf(BaseName(wildcard));
  if (extension.size() <= 1 || IsWildName(extension)) return std::string(name);
  return std::string(name) + std::string(extension);
}

TNameChoice InterpretFileName(std::string_view typed, std::string_view directory, std::string_view wildcard) {
  const std::string text = Trim(typed);
  if (text.empty()) return {TNameKind::Wildcard, std::string(directory), std::string(wildcard)};
  const std::string expanded = text.front() == '/' ? text : std::string(directory) + text;
  // Tested before wildcards and files, so an existing directory is entered whatever characters its
  // name has. The added '/' makes its last part count as directory: "docs" in "/home/" gives
  // "/home/docs/".
  if (DirExists(expanded)) return {TNameKind::Directory, DirOfPath(expanded + "/"), std::string(wildcard)};

  // The kind starts at the first possible failure and moves on as each test passes, so an early
  // return carries the right one.
  TNameChoice choice{TNameKind::NoDirectory, DirOfPath(expanded), std::string(BaseName(expanded))};
  if (!DirExists(choice.directory)) return choice;
  choice.kind = TNameKind::Invalid;
  if (choice.name.empty()) return choice;
  if (IsWildName(choice.name) && !FileExists(choice.Path())) {
    choice.kind = TNameKind::Wildcard;
    return choice;
  }
  if (!IsWildName(choice.name)) choice.name = WithDefaultExtension(choice.name, wildcard);
  // Measured after the extension is added, since that lengthens both.
  if (choice.Path().size() <= kMaxPathLength && NameToSystem(choice.name).size() <= kMaxNameLength) {
    choice.kind = TNameKind::File;
  }
  return choice;
}

TNameChoice InitialListing(std::string_view wildcard) {
  const std::string current = DirOfPath(".");
  TNameChoice choice = InterpretFileName(wildcard, current, kAllFiles);
  if (choice.kind == TNameKind::NoDirectory || choice.kind == TNameKind::Invalid) {
    choice.directory = current;
    if (choice.name.empty()) choice.name = kAllFiles;
  }
  choice.kind = TNameKind::Wildcard;
  return choice;
}
