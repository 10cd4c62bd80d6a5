// vmtool's texts are CP437, like the program's strings and names; its standard output and error
// are UTF-8. This stream buffer converts each line on its way out: control characters (line
// ends, tabs) as they are, every other code as the UTF-8 of its picture and a name's stand-ins as
// the system bytes they keep (util/system_names.h), so a name prints as the user wrote it.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>

// One line (or part of one) of vmtool's text as UTF-8.
std::string Utf8Text(std::string_view cp437);

class TUtf8Output final : public std::streambuf {
 public:
  explicit TUtf8Output(std::streambuf* target) : target_(target) {}
  ~TUtf8Output() override;
  TUtf8Output(const TUtf8Output&) = delete;
  TUtf8Output& operator=(const TUtf8Output&) = delete;

 protected:
  int_type overflow(int_type ch) override;
  // Whole texts at once (a character at a time through overflow was most of a long listing's cost).
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Writes the first `count` pending characters converted; false when the target refused them.
  bool WritePending(std::size_t count);

  std::streambuf* target_;
  std::string pending_;
};
