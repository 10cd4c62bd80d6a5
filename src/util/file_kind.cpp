/*
 * Classifies a name by its stat mode and words a refusal when it holds something other than a
 * regular file.
 */
#include "util/file_kind.h"

#include <sys/stat.h>

#include "util/system_names.h"

namespace {

std::string_view KindWords(TFileKind kind) {
  switch (kind) {
    case TFileKind::Folder: return "a folder";
    case TFileKind::Device: return "a device";
    case TFileKind::Fifo: return "a FIFO";
    case TFileKind::Socket: return "a socket";
    // Other takes the general word below; NotRegularFileText returns before it could ask for
    // Missing or Regular.
    case TFileKind::Missing:
    case TFileKind::Regular:
    case TFileKind::Other: break;
  }
  return "something";
}

}  // namespace

TFileKind FileKindOf(std::string_view name) {
  struct stat info {};
  // Any failure of stat counts as Missing, not just an absent entry, and NotRegularFileText then
  // gives an empty text.
  if (name.empty() || ::stat(NameToSystem(name).c_str(), &info) != 0) return TFileKind::Missing;
  if (S_ISREG(info.st_mode)) return TFileKind::Regular;
  if (S_ISDIR(info.st_mode)) return TFileKind::Folder;
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return TFileKind::Device;
  if (S_ISFIFO(info.st_mode)) return TFileKind::Fifo;
  if (S_ISSOCK(info.st_mode)) return TFileKind::Socket;
  return TFileKind::Other;
}

std::string NotRegularFileText(std::string_view name) {
  const TFileKind kind = FileKindOf(name);
  if (!IsNoRegularFile(kind)) return {};
  return std::string(name) + " is " + std::string(KindWords(kind)) + ", not a regular file";
}
