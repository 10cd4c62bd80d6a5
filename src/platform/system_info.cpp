/*
 * Finds the free memory by searching the text of /proc/meminfo line by line for a named field and
 * scaling its figure to bytes. A failed lookup yields an empty optional, which sends the caller on
 * to the next source: another field, then sysconf, then 0.
 */
#include "platform/system_info.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

// The kB figure of a "Name:   1234 kB" line, in bytes.
std::optional<std::uint64_t> FieldBytes(std::string_view meminfo, std::string_view name) {
  std::size_t start = 0;
  while (start < meminfo.size()) {
    std::size_t end = meminfo.find('\n', start);
    if (end == std::string_view::npos) end = meminfo.size();
    std::string_view line = meminfo.substr(start, end - start);
    start = end + 1;
    // The colon must follow at once, so a longer name that merely begins with this one does not
    // match.
    if (line.substr(0, name.size()) != name || line.substr(name.size(), 1) != ":") continue;
    line.remove_prefix(name.size() + 1);
    const std::size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::nullopt;
    std::uint64_t kilobytes = 0;
    const auto [rest, error] = std::from_chars(line.data() + digits, line.data() + line.size(), kilobytes);
    // A product above 64 bits counts as no figure; 2048 kB gives 2097152.
    if (error != std::errc() || kilobytes > UINT64_MAX / 1024) return std::nullopt;
    return kilobytes * 1024;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> ParseAvailableMemory(std::string_view meminfo) {
  if (const auto available = FieldBytes(meminfo, "MemAvailable")) return available;
  return FieldBytes(meminfo, "MemFree");
}

std::uint64_t FreeMemoryBytes() {
  std::ifstream file("/proc/meminfo");
  // An unreadable file leaves the text empty, so the page count below decides.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (const auto bytes = ParseAvailableMemory(text)) return *bytes;
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace platform
