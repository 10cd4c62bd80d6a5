// Which file a name stood for when the program last read or wrote it: the name, and the file's
// device and inode, size and modification time to the nanosecond. A program that is about to
// replace the file compares it with what the name holds now, and so finds out that another
// program (another copy of this one, an editor) changed or replaced the file in between.
#pragma once

#include <cstdint>
#include <string>

struct stat;

class TFileIdentity {
 public:
  // Unknown: nothing was read or written, so there is nothing to compare with.
  TFileIdentity() = default;

  // What the name holds now (a symbolic link is followed); no file when there is no such entry.
  static TFileIdentity Capture(const std::string& name);
  // The file open as `fd`, read or written under `name`.
  static TFileIdentity OfDescriptor(int fd, const std::string& name);

  bool Known() const { return state_ != TState::Unknown; }
  const std::string& Name() const { return name_; }
  // True when `now` (a Capture of the same name) shows the same file, or still none.
  bool Same(const TFileIdentity& now) const;
  // True when this is an identity of `name` and the name no longer holds that file: another
  // program changed, replaced or removed it. False for an unknown identity or another name.
  bool ChangedUnder(const std::string& name) const;

 private:
  enum class TState : std::uint8_t { Unknown, Absent, Present };

  static TFileIdentity OfStat(const struct stat& info, const std::string& name);

  TState state_ = TState::Unknown;
  std::string name_;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  std::int64_t size_ = 0;
  std::int64_t seconds_ = 0;
  std::int64_t nanoseconds_ = 0;
};
