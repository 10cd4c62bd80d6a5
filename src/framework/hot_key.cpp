/*
 * Tests Alt with the hot letter first, then the bare letter if allowed; that letter is upper-cased
 * before comparing, so `hot` must be given in upper case.
 */
#include "framework/hot_key.h"

#include "framework/group.h"
#include "framework/view.h"
#include "util/text.h"

bool IsHotKey(const TEvent& event, char hot, bool plainLetter) {
  if (event.what != evKeyDown || hot == 0 || event.keyDown.keyCode == kbNoKey) return false;
  const std::uint16_t altCode = AltKeyForChar(hot);
  if (altCode != kbNoKey && event.keyDown.keyCode == altCode) return true;
  return plainLetter && UpCaseChar(static_cast<char>(event.keyDown.CharCode())) == hot;
}

bool InPostProcess(const TView& view) { return view.Owner() != nullptr && view.Owner()->Phase() == phPostProcess; }
