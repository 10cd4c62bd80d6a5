// A fresh directory for a test's files, removed with everything in it afterwards.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/file_bytes.h"

// Creates a uniquely named directory under the system's temporary one and deletes its whole tree
// on destruction, so paths it hands out are useful only while the object lives.
class TScratchDir {
 public:
  TScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vm-print-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable string.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same directory a second time.
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;

  std::string Path(std::string_view name) const { return (path_ / name).string(); }
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string file = Path(name);
    // The temporary stream closes as this statement ends, before the path is returned.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  static std::string Read(const std::string& file) { return test_support::FileText(file); }

 private:
  std::filesystem::path path_;
};
