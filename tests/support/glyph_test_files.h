// Files for the glyph tests: a temporary directory that is removed afterwards, and bytes written
// into it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace glyph_test {

// Scoped helpers whose destructors undo their constructors: one creates a directory and deletes
// its whole tree, the other switches the process's working directory and switches back. Neither
// can be copied, so each undoing happens once. Where a test uses both, declare the directory
// first: destruction runs in reverse, so the process leaves it before it is removed.
class TTempDir {
 public:
  TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vm-glyphs-XXXXXX").string();
    // mkdtemp overwrites the six X's in the buffer it is given, so the path is taken from
    // `pattern` only after the call.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary directory";
    path_ = pattern;
  }
  ~TTempDir() {
    // With an error_code, filesystem errors do not throw out of the destructor, which would end
    // the test process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Makes a directory current for the life of the object.
class TCurrentDir {
 public:
  explicit TCurrentDir(const std::string& path) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~TCurrentDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  TCurrentDir(const TCurrentDir&) = delete;
  TCurrentDir& operator=(const TCurrentDir&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace glyph_test
