// The status line that shows the hint of the current help context after its keys.
#pragma once

#include <string>

#include "framework/status_line.h"

class THintStatusLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(std::uint16_t context) override;
};
