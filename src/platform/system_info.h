// Facts about the machine and the running program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Memory available to programs, in bytes: MemAvailable of /proc/meminfo, else the free pages.
std::uint64_t FreeMemoryBytes();

// The MemAvailable figure (or MemFree when there is none) of a /proc/meminfo text, in bytes.
std::optional<std::uint64_t> ParseAvailableMemory(std::string_view meminfo);

}  // namespace platform
