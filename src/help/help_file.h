// The help file: topics of text lines with cross-references, one per help context, and the file
// format that holds them.
//
// File layout (integers little-endian):
//   8 bytes   "VMHELP\x1A\x01"
//   u16       number of topics, then for each topic:
//     u16     help context (each at most once in a file)
//     u16     number of lines, then each line as u8 length and that many CP437 bytes
//     u16     number of cross-references, then each as u16 line, u8 column, u8 length and
//             u16 target context; it covers `length` characters of that line from `column`
// Nothing may follow the last topic.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A highlighted run of a topic's text that leads to another topic.
struct THelpCrossRef {
  int line = 0;
  int column = 0;
  int length = 0;
  std::uint16_t target = 0;
  friend bool operator==(const THelpCrossRef&, const THelpCrossRef&) = default;
};

struct THelpTopic {
  std::uint16_t context = 0;
  std::vector<std::string> lines;
  std::vector<THelpCrossRef> crossRefs;  // in reading order: by line, then column
  friend bool operator==(const THelpTopic&, const THelpTopic&) = default;
};

// Stream status values a help file reports (0 when it could be read).
inline constexpr int stOk = 0;
inline constexpr int stError = -1;
inline constexpr int stInitError = -2;  // the file could not be opened
inline constexpr int stReadError = -3;  // it is truncated, malformed or unreadable

// The largest help file read.
inline constexpr std::size_t kMaxHelpFileSize = 4 * 1024 * 1024;

// The bytes of a help file holding `topics`. Lines are cut to 255 characters; cross-references
// that do not lie within their line are left out.
std::string EncodeHelpFile(const std::vector<THelpTopic>& topics);
// The topics of a help file, or nothing when the bytes are not one (truncated, overlong, a
// context twice, a cross-reference outside its line, bytes after the end).
std::optional<std::vector<THelpTopic>> DecodeHelpFile(std::string_view bytes);

class THelpFile {
 public:
  // Reads the help file at `path` (an empty path opens nothing); Status() tells how it went.
  explicit THelpFile(const std::string& path);
  // A help file of these topics (for building help in memory).
  explicit THelpFile(const std::vector<THelpTopic>& topics);

  int Status() const { return status_; }
  bool HasTopic(std::uint16_t context) const { return topics_.contains(context); }
  // The topic of `context`, or one that says there is no help for it.
  const THelpTopic& GetTopic(std::uint16_t context) const;

 private:
  void Take(const std::vector<THelpTopic>& topics);

  int status_ = stOk;
  std::map<std::uint16_t, THelpTopic> topics_;
};
