// The system's monotonic and wall clocks.
#pragma once

#include "platform/terminal.h"

namespace platform {

class TSystemClock final : public TClock {
 public:
  std::uint64_t MonotonicMs() const override;
  TLocalTime Now() const override;
};

}  // namespace platform
