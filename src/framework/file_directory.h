// Reading a directory for the file dialog: the files that match a wildcard and the
// subdirectories, in the order the dialog lists them, and the size and time of one entry. Names
// and paths are the program's form of the system's names (util/system_names.h).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TFileEntry {
  std::string name;
  bool directory = false;
  friend bool operator==(const TFileEntry&, const TFileEntry&) = default;
};

struct TFileDetails {
  std::uint64_t size = 0;
  std::time_t modified = 0;
};

// The listing order: files before directories, ".." first of the directories, names compared
// without regard to case (byte order breaks ties).
bool ListsBefore(const TFileEntry& a, const TFileEntry& b);

// The regular files of `directory` (a full path ending with '/') whose names match `wildcard`
// without regard to case, and every subdirectory, with ".." below the root; in listing order.
// Names that start with '.' are hidden unless the wildcard starts with one. Entries that cannot be
// examined (broken or looping symbolic links) and other kinds of file (devices, pipes, sockets)
// are left out; symbolic links count as what they point to. The directory is read once, and only
// entries whose kind the directory does not tell are examined one by one. Nothing when the
// directory cannot be read.
std::optional<std::vector<TFileEntry>> ListDirectory(const std::string& directory, std::string_view wildcard);

// Size and modification time of the file or directory at `path`, following symbolic links;
// nothing when it cannot be examined.
std::optional<TFileDetails> ReadFileDetails(const std::string& path);
