#include "framework/hot_key.h"

#include "framework/group.h"
#include "framework/view.h"

namespace {

char UpperAscii(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); }

}  // namespace

bool IsHotKey(const TEvent& event, char hot, bool plainLetter) {
  if (event.what != evKeyDown || hot == 0 || event.keyDown.keyCode == kbNoKey) return false;
  const std::uint16_t altCode = AltKeyForChar(hot);
  if (altCode != kbNoKey && event.keyDown.keyCode == altCode) return true;
  return plainLetter && UpperAscii(event.keyDown.CharCode()) == hot;
}

bool InPostProcess(const TView& view) {
  return view.Owner() != nullptr && view.Owner()->Phase() == phPostProcess;
}
