// What a name in the file system is, for the commands that write only regular files: a device,
// a FIFO, a socket or a folder given as the name of a file is refused with words that say so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class TFileKind : std::uint8_t { Missing, Regular, Folder, Device, Fifo, Socket, Other };

// What the name is; a symbolic link is followed to what it points to (Missing when that is gone).
TFileKind FileKindOf(std::string_view name);
// True for a name that holds something other than a regular file.
inline bool IsNoRegularFile(TFileKind kind) { return kind != TFileKind::Missing && kind != TFileKind::Regular; }
// "NAME is a FIFO, not a regular file" (a device, a socket, a folder); empty for a regular file
// or a missing name.
std::string NotRegularFileText(std::string_view name);
