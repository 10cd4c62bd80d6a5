// Matching keys with the hot letter of a control's caption ("~S~ave" has the hot letter S).
#pragma once

#include "framework/event.h"

class TView;

// True when `event` is a key that presses a control whose hot letter is `hot` (0: none): Alt with
// the letter always; the letter alone when `plainLetter` holds (the control is focused, or its
// owner hands it the key after the focused view passed it on).
bool IsHotKey(const TEvent& event, char hot, bool plainLetter);
// True when `view`'s owner is handing out the post-process phase of the current event.
bool InPostProcess(const TView& view);
