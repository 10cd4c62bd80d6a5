// Dates as MM/DD/YY texts and the time of day, as the dialogs and printouts show them.
#pragma once

#include <string>
#include <string_view>

struct TDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// MM/DD/YY with leading zeros and the year modulo 100; "  /  /  " when month and day are both 0.
std::string FormatDate(int year, int month, int day);
// Year, month and day from characters 1-2, 4-5 and 7-8 of an MM/DD/YY text; a part that is not a
// number reads as 0.
TDate ParseDate(std::string_view text);
// True for a month 1 to 12 and a day within that month of that year.
bool IsCalendarDate(int year, int month, int day);
// True for a year other than 0, a month 1 to 12 and a day within that month.
bool ValidDate(std::string_view text);
bool IsLeapYear(int year);
// FormatDate of ParseDate.
std::string NormaliseDate(std::string_view text);
// Today's date from the system clock, as FormatDate gives it.
std::string TodayText();
// The system time: hour (a leading blank below 10), ':', two-digit minutes, and " AM" or " PM" in
// twelve-hour form.
std::string TimeText(bool twentyFour);
// The same text for a given hour (0-23) and minute.
std::string TimeTextAt(int hour, int minute, bool twentyFour);
