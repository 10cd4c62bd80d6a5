// Files for the glyph tests: a directory made current for a while.
#pragma once

#include <filesystem>
#include <string>

namespace glyph_test {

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
