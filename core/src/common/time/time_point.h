// A minute of the Gregorian calendar, in no particular time zone. A small value.
#pragma once

#include <cstdint>

struct TimePoint {
  static constexpr int kMonthsPerYear = 12;
  static constexpr int kDaysPerWeek = 7;
  static constexpr int kHoursPerDay = 24;
  static constexpr int kMinutesPerHour = 60;

  // Seconds count days from 1, as months do: 1970-01-01 00:00 is 86400, and 0 is the day before,
  // given as day 0 of that January.
  static TimePoint FromSeconds(uint32_t nSeconds);
  uint32_t ToSeconds() const;

  // Each carries into the larger units, in both directions. AddMonths leaves the day as it is, even
  // where the month reached lacks it.
  void AddMonths(int nMonths);
  void AddDays(int nDays);
  void AddHours(int nHours);
  void AddMinutes(int nMinutes);

  // Below 0 or beyond the month's end.
  bool IsInvalidDay() const;
  // A date of the calendar, with an hour up to 24 and a minute up to 60.
  bool IsValidate() const;

  static bool IsLeapYear(int nYear);
  // 0 for a number that is no month.
  static int MaxDays(int nYear, int nMonth);
  // From 1 for Sunday to 7 for Saturday.
  static int DayInWeek(int nYear, int nMonth, int nDay);
  // The day of the `nOrdinal`-th such weekday from the month's start or end; 0 when there is none.
  static int DayInMonth(int nYear, int nMonth, int nOrdinal, int nWeekday, bool bFromStart);

  // The difference of the largest field that differs. Its sign orders the two points.
  int operator-(const TimePoint& other) const;

  int32_t m_nYear = 0;
  int32_t m_nMonth = 0;  // from 1
  int32_t m_nDay = 0;    // from 1
  int32_t m_nHour = 0;
  int32_t m_nMinute = 0;
};
