/*
 * Does calendar arithmetic on a time held as separate year, month, day, hour and minute fields.
 * AddToField brings minutes, hours or months back into range and returns the carry for the next
 * larger unit. Months differ in length, so AddDays walks from month to month with the lengths from
 * MaxDays, on which the conversions and the weekday search also rest.
 */
#include "common/time/time_point.h"

namespace {

constexpr int kEpochYear = 1970;
constexpr uint32_t kSecondsPerMinute = 60;
constexpr uint32_t kSecondsPerHour = 3600;
constexpr uint32_t kSecondsPerDay = 86400;
constexpr int kFebruary = 2;
constexpr int kDaysPerMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The calendar repeats after this many years and days.
constexpr int kYearsPerEra = 400;
constexpr int kDaysPerEra = 146097;

int DaysInYear(int nYear) { return TimePoint::IsLeapYear(nYear) ? 366 : 365; }

// Brings `nValue` into the range from 0 to below `nRange`, and gives the ranges taken out of it.
int64_t Carry(int64_t& nValue, int nRange) {
  // Division rounds towards zero, so a negative remainder takes one range more: -1 in a range of
  // 12 carries -1 and leaves 11.
  const int64_t nCarry = nValue / nRange - (nValue % nRange < 0);
  nValue -= nCarry * nRange;
  return nCarry;
}

// Adds to a field that counts from `nFirst`, and gives the carry.
int AddToField(int32_t& nField, int nAmount, int nFirst, int nRange) {
  // Works from 0 and in 64 bits, so that the sum cannot overflow. January less one month is 1 - 1
  // - 1 = -1, which becomes 11 with a carry of -1, and so December.
  int64_t nSum = int64_t{nField} - nFirst + nAmount;
  const int64_t nCarry = Carry(nSum, nRange);
  nField = static_cast<int32_t>(nSum + nFirst);
  return static_cast<int>(nCarry);
}

}  // namespace

TimePoint TimePoint::FromSeconds(uint32_t nSeconds) {
  TimePoint time = {kEpochYear, 1, static_cast<int32_t>(nSeconds / kSecondsPerDay),
                    static_cast<int32_t>(nSeconds % kSecondsPerDay / kSecondsPerHour),
                    static_cast<int32_t>(nSeconds % kSecondsPerHour / kSecondsPerMinute)};
  while (time.m_nDay > DaysInYear(time.m_nYear)) time.m_nDay -= DaysInYear(time.m_nYear++);
  while (time.m_nDay > MaxDays(time.m_nYear, time.m_nMonth)) {
    time.m_nDay -= MaxDays(time.m_nYear, time.m_nMonth++);
  }
  return time;
}

uint32_t TimePoint::ToSeconds() const {
  uint32_t nDays = m_nDay;
  for (int nYear = kEpochYear; nYear < m_nYear; ++nYear) nDays += DaysInYear(nYear);
  for (int nMonth = 1; nMonth < m_nMonth && nMonth <= kMonthsPerYear; ++nMonth) {
    nDays += MaxDays(m_nYear, nMonth);
  }
  return nDays * kSecondsPerDay + m_nHour * kSecondsPerHour + m_nMinute * kSecondsPerMinute;
}

void TimePoint::AddMonths(int nMonths) {
  m_nYear += AddToField(m_nMonth, nMonths, 1, kMonthsPerYear);
}

void TimePoint::AddDays(int nDays) {
  // Brings the month into 1 to 12 first, as MaxDays gives 0 for a month outside that range.
  AddMonths(0);
  const int64_t nSum = int64_t{m_nDay} + nDays;
  // Whole eras go straight into years, which bounds the loops below. The remainder keeps its sign.
  m_nYear += static_cast<int32_t>(nSum / kDaysPerEra * kYearsPerEra);
  m_nDay = static_cast<int32_t>(nSum % kDaysPerEra);
  while (m_nDay > MaxDays(m_nYear, m_nMonth)) {
    m_nDay -= MaxDays(m_nYear, m_nMonth);
    AddMonths(1);
  }
  // Day 0 is the last day of the month before, so the month steps back before its length is added.
  while (m_nDay < 1) {
    AddMonths(-1);
    m_nDay += MaxDays(m_nYear, m_nMonth);
  }
}

void TimePoint::AddHours(int nHours) {
  // Without a carry the day is left alone, even a day 0 that came from FromSeconds.
  if (const int nDays = AddToField(m_nHour, nHours, 0, kHoursPerDay)) AddDays(nDays);
}

void TimePoint::AddMinutes(int nMinutes) {
  if (const int nHours = AddToField(m_nMinute, nMinutes, 0, kMinutesPerHour)) AddHours(nHours);
}

bool TimePoint::IsInvalidDay() const { return m_nDay < 0 || m_nDay > MaxDays(m_nYear, m_nMonth); }

bool TimePoint::IsValidate() const {
  return m_nDay != 0 && !IsInvalidDay() && m_nHour >= 0 && m_nHour <= kHoursPerDay &&
         m_nMinute >= 0 && m_nMinute <= kMinutesPerHour;
}

bool TimePoint::IsLeapYear(int nYear) {
  return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % kYearsPerEra == 0;
}

int TimePoint::MaxDays(int nYear, int nMonth) {
  if (nMonth < 1 || nMonth > kMonthsPerYear) return 0;
  return kDaysPerMonth[nMonth - 1] + (nMonth == kFebruary && IsLeapYear(nYear));
}

// Zeller's congruence, in which a year ends with February.
int TimePoint::DayInWeek(int nYear, int nMonth, int nDay) {
  const bool bEarly = nMonth <= kFebruary;
  const int64_t y = int64_t{nYear} - bEarly;
  const int64_t m = int64_t{nMonth} + (bEarly ? kMonthsPerYear : 0);
  // For January 1, 1970, y is 1969 and m is 13. The sum is 2482, which leaves 4 and gives 5, a
  // Thursday.
  int64_t nWeekday = y + 1 + nDay + 2 * m + y / 4 - y / 100 + y / kYearsPerEra + 3 * (m + 1) / 5;
  Carry(nWeekday, kDaysPerWeek);
  return static_cast<int>(nWeekday) + 1;
}

int TimePoint::DayInMonth(int nYear, int nMonth, int nOrdinal, int nWeekday, bool bFromStart) {
  if (nOrdinal < 1 || nWeekday < 1 || nWeekday > kDaysPerWeek) return 0;
  const int nLastDay = MaxDays(nYear, nMonth);
  const int nGap = bFromStart ? nWeekday - DayInWeek(nYear, nMonth, 1)
                              : DayInWeek(nYear, nMonth, nLastDay) - nWeekday;
  // In a month that starts on a Thursday (5), the second Monday (2) has a gap of -3, which wraps
  // to 4. One week more makes 11, and so day 12.
  const int64_t nDistance =
      (nGap + kDaysPerWeek) % kDaysPerWeek + int64_t{nOrdinal - 1} * kDaysPerWeek;
  // Also catches a month that does not exist, whose last day is 0.
  if (nDistance >= nLastDay) return 0;
  return static_cast<int>(bFromStart ? 1 + nDistance : nLastDay - nDistance);
}

int TimePoint::operator-(const TimePoint& other) const {
  if (m_nYear != other.m_nYear) return m_nYear - other.m_nYear;
  if (m_nMonth != other.m_nMonth) return m_nMonth - other.m_nMonth;
  if (m_nDay != other.m_nDay) return m_nDay - other.m_nDay;
  if (m_nHour != other.m_nHour) return m_nHour - other.m_nHour;
  return m_nMinute - other.m_nMinute;
}
