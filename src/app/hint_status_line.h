// The status line that shows the hint of the current help context after its keys, or, in place of
// both, a notice that a command left there until the next key.
#pragma once

#include <string>
#include <string_view>

#include "framework/status_line.h"

class THintStatusLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(std::uint16_t context) override;
  void Draw() override;
  // Any key ends a notice, then goes on as the status line takes keys.
  void HandleEvent(TEvent& event) override;
  // Shows `text` in place of the hint until the next key.
  void ShowNotice(std::string_view text);

 private:
  std::string notice_;
};

// ShowNotice on the application's status line, when it is a THintStatusLine.
void ShowStatusNotice(std::string_view text);
