/*
 * Takes a snapshot of a file's stat data under a name and later compares it with a fresh one.
 * Capture and OfDescriptor both build it through OfStat, so snapshots from either can be compared
 * field by field. ChangedUnder takes the fresh one itself.
 */
#include "util/file_identity.h"

#include <sys/stat.h>

#include "util/system_names.h"

TFileIdentity TFileIdentity::OfStat(const struct stat& info, const std::string& name) {
  TFileIdentity identity;
  identity.state_ = TState::Present;
  identity.name_ = name;
  identity.device_ = static_cast<std::uint64_t>(info.st_dev);
  identity.inode_ = static_cast<std::uint64_t>(info.st_ino);
  identity.size_ = static_cast<std::int64_t>(info.st_size);
  identity.seconds_ = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  identity.nanoseconds_ = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  return identity;
}

TFileIdentity TFileIdentity::Capture(const std::string& name) {
  struct stat info {};
  if (::stat(NameToSystem(name).c_str(), &info) == 0) return OfStat(info, name);
  TFileIdentity none;
  none.state_ = TState::Absent;
  none.name_ = name;
  return none;
}

TFileIdentity TFileIdentity::OfDescriptor(int fd, const std::string& name) {
  struct stat info {};
  // A failed fstat leaves the identity unknown, and ChangedUnder then reports no change.
  return ::fstat(fd, &info) == 0 ? OfStat(info, name) : TFileIdentity();
}

bool TFileIdentity::Same(const TFileIdentity& now) const {
  if (state_ != now.state_) return false;
  // The fields count only for a present file; two absent ones are equal by their state alone.
  return state_ != TState::Present || (device_ == now.device_ && inode_ == now.inode_ && size_ == now.size_ &&
                                       seconds_ == now.seconds_ && nanoseconds_ == now.nanoseconds_);
}

bool TFileIdentity::ChangedUnder(const std::string& name) const {
  return Known() && name == name_ && !Same(Capture(name));
}
