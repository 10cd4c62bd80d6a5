/*
 * Reads the steady clock for elapsed time and the system clock for local date and time.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::uint64_t TSystemClock::MonotonicMs() const {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

TClock::TLocalTime TSystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A tm counts years from 1900 and months from 0: tm_year 100 gives 2000.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace platform
