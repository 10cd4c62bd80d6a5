// How the file dialog reads the text of its name line: a directory to move to, a wildcard to
// list, or the file chosen, each taken relative to the directory the dialog shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest text of the name line, and of the dialog's data (a length-prefixed string).
inline constexpr std::size_t kMaxFileNameLength = 255;
// The longest full path the dialog names a file by: what the system takes (its PATH_MAX, less
// the closing zero), so that a file of a 255-byte name in a deep folder can still be chosen.
inline constexpr std::size_t kMaxPathLength = 4095;
// The longest name of one file, in the system's spelling: what file systems take (NAME_MAX).
inline constexpr std::size_t kMaxNameLength = 255;

enum class TNameKind {
  Directory,    // an existing directory: list it with the same wildcard
  Wildcard,     // a name with '*' or '?' in an existing directory: list it with that wildcard
  File,         // the file chosen (it need not exist yet)
  NoDirectory,  // the directory part names no directory
  Invalid,      // no name, a path longer than kMaxPathLength or a name longer than kMaxNameLength
};

struct TNameChoice {
  TNameKind kind = TNameKind::Invalid;
  std::string directory;  // full path ending with '/'
  std::string name;       // the wildcard to list, or the file's name
  std::string Path() const { return directory + name; }
};

// True when the name holds a '*' or a '?'.
bool IsWildName(std::string_view name);
// `name` with the extension of `wildcard` added when it has none and that extension holds no
// wildcard characters ("GAME" with "*.VM5" gives "GAME.VM5"; with "*.*" it stays "GAME"). A
// trailing full stop says "no extension" and is dropped. A leading full stop starts the name.
std::string WithDefaultExtension(std::string_view name, std::string_view wildcard);
// What `typed` (blanks around it ignored) means in the dialog showing `directory` (a full path
// ending with '/') through `wildcard`. An empty text lists the directory again. A name with
// wildcard characters that names an existing file is that file, and gets no extension.
TNameChoice InterpretFileName(std::string_view typed, std::string_view directory, std::string_view wildcard);
// Where a dialog opened with `wildcard` starts, as a Wildcard choice: its directory (the current
// one for a bare name) and the name part as the wildcard to list ("*.*" for a directory or an
// empty text). A name in a directory that does not exist is listed in the current directory.
TNameChoice InitialListing(std::string_view wildcard);
