/*
 * Both functions look for the application on each call, since the terminal's clock is reached only
 * through it, and format what that clock gives.
 */
#include "forms/field_clock.h"

#include "framework/program.h"
#include "util/dates.h"

std::string FieldDateText() {
  if (TProgram::application == nullptr) return TodayText();
  const auto now = TProgram::application->Terminal().Clock().Now();
  return FormatDate(now.year, now.month, now.day);
}

std::string FieldTimeText() {
  if (TProgram::application == nullptr) return TimeText(false);
  const auto now = TProgram::application->Terminal().Clock().Now();
  return TimeTextAt(now.hour, now.minute, false);
}
