// Today's date and the time of day as Alt-D and Alt-T insert them: from the clock of the
// terminal the application runs on (the one the clock gadget shows), or from the system clock
// when there is no application.
#pragma once

#include <string>

// FormatDate of today (MM/DD/YY).
std::string FieldDateText();
// The time in twelve-hour form (" 9:05 AM").
std::string FieldTimeText();
