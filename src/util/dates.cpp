/*
 * Turns dates into MM/DD/YY texts and back by fixed character positions, and the system's local
 * time into texts for display. ParseDate and FormatDate carry the conversions, and NormaliseDate
 * chains them. A parsed year keeps only its two digits, so the validity checks see 24 and not
 * 2024.
 */
#include "util/dates.h"

#include <ctime>

#include "util/text.h"

namespace {

std::string TwoDigits(int n) { return ZeroPad(IntText(n % 100), 2); }

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, or the index leaves the table; IsCalendarDate tests that first and
  // relies on && to stop there.
  return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month - 1];
}

int DatePart(std::string_view text, std::size_t start) {
  return start < text.size() ? TextToInt(text.substr(start, 2)) : 0;
}

}  // namespace

std::string FormatDate(int year, int month, int day) {
  if (month == 0 && day == 0) return "  /  /  ";
  return TwoDigits(month) + "/" + TwoDigits(day) + "/" + TwoDigits(year);
}

TDate ParseDate(std::string_view text) { return TDate{DatePart(text, 6), DatePart(text, 0), DatePart(text, 3)}; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsCalendarDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool ValidDate(std::string_view text) {
  const TDate date = ParseDate(text);
  return date.year != 0 && IsCalendarDate(date.year, date.month, date.day);
}

std::string NormaliseDate(std::string_view text) {
  const TDate date = ParseDate(text);
  return FormatDate(date.year, date.month, date.day);
}

std::string TodayText() {
  const std::tm now = LocalNow();
  return FormatDate(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

std::string TimeText(bool twentyFour) {
  const std::tm now = LocalNow();
  return TimeTextAt(now.tm_hour, now.tm_min, twentyFour);
}

std::string TimeTextAt(int hour, int minute, bool twentyFour) {
  std::string suffix;
  if (!twentyFour) {
    // The suffix is chosen before the hour is reduced. Hours 0 and 12 both reduce to 0 and show as
    // 12, so 0:05 gives 12:05 AM and 13:05 gives 1:05 PM.
    suffix = hour < 12 ? " AM" : " PM";
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  return Justify(">" + IntText(hour), 2) + ":" + TwoDigits(minute) + suffix;
}
