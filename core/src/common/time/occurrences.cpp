#include "common/time/occurrences.h"

namespace {

using Unit = TimeFields::Unit;

constexpr int kDaysPerWeek = TimePoint::kDaysPerWeek;
constexpr int kMaxWeekOfYear = 54;
// The rarest date is a fifth weekday of February, which can be forty years in coming.
constexpr int kMaxSearchMonths = 41 * TimePoint::kMonthsPerYear;

int YearOf(const TimeFields& pattern) { return TimeFields::kBaseYear + pattern.Get(Unit::kYear); }

// The last of the date fields, which decides the day. Weeks count only in durations.
std::optional<Unit> FindDayUnit(const TimeFields& pattern) {
  for (const Unit eUnit : {Unit::kWeekdayFromEnd, Unit::kWeekdayFromStart, Unit::kWeekday,
                           Unit::kDay, Unit::kWeekOfYear, Unit::kMonth, Unit::kYear}) {
    if (pattern.Has(eUnit)) return eUnit;
  }
  return std::nullopt;
}

// The days of a month that match, each as the bit of its number.
uint32_t MatchingDays(const TimeFields& pattern, Unit eDayUnit, int nYear, int nMonth) {
  if (pattern.Has(Unit::kMonth) && nMonth != pattern.Get(Unit::kMonth)) return 0;
  const int nValue = pattern.Get(eDayUnit);
  const int nLastDay = TimePoint::MaxDays(nYear, nMonth);
  const auto day = [&](int nDay) { return nDay >= 1 && nDay <= nLastDay ? 1u << nDay : 0; };
  switch (eDayUnit) {
    case Unit::kYear:
      return day(nMonth == 1 ? 1 : 0);
    case Unit::kMonth:
      return day(1);
    case Unit::kDay:
      return day(nValue);
    case Unit::kWeekday: {
      uint32_t nDays = 0;
      for (int nDay = TimePoint::DayInMonth(nYear, nMonth, 1, nValue, true); day(nDay) != 0;
           nDay += kDaysPerWeek) {
        nDays |= day(nDay);
      }
      return nDays;
    }
    default:
      return day(TimePoint::DayInMonth(nYear, nMonth, nValue / 10, nValue % 10,
                                       eDayUnit == Unit::kWeekdayFromStart));
  }
}

// The first matching date after `today`, or the last one up to it.
std::optional<TimePoint> SearchDate(const TimeFields& pattern, Unit eDayUnit,
                                    const TimePoint& today, bool bForward) {
  const bool bOneYear = pattern.Has(Unit::kYear);
  TimePoint date = today;
  if (bOneYear && today.m_nYear != YearOf(pattern)) {
    if (bForward != (today.m_nYear < YearOf(pattern))) return std::nullopt;
    date = {YearOf(pattern), bForward ? 1 : TimePoint::kMonthsPerYear};
  }
  for (int i = 0; i < kMaxSearchMonths && (!bOneYear || date.m_nYear == YearOf(pattern)); ++i) {
    uint32_t nDays = MatchingDays(pattern, eDayUnit, date.m_nYear, date.m_nMonth);
    if (date.m_nYear == today.m_nYear && date.m_nMonth == today.m_nMonth) {
      const uint32_t nUpToToday = LowBitsMask(today.m_nDay + 1);
      nDays &= bForward ? ~nUpToToday : nUpToToday;
    }
    if (nDays != 0) {
      date.m_nDay = bForward ? __builtin_ctz(nDays) : static_cast<int>(SignificantBits(nDays)) - 1;
      return date;
    }
    date.AddMonths(bForward ? 1 : -1);
  }
  return std::nullopt;
}

// Weeks begin on Sunday, and the first is the one that holds January 1.
TimePoint DateInWeek(const TimeFields& pattern, int nYear) {
  const int nWeekday = pattern.Has(Unit::kWeekday) ? pattern.Get(Unit::kWeekday) : 1;
  TimePoint date = {nYear, 1, 1};
  date.AddDays((pattern.Get(Unit::kWeekOfYear) - 1) * kDaysPerWeek + nWeekday -
               TimePoint::DayInWeek(nYear, 1, 1));
  return date;
}

std::optional<Occurrences> FindWeekDates(const TimeFields& pattern, const TimePoint& today) {
  if (pattern.Has(Unit::kYear)) {
    const TimePoint date = DateInWeek(pattern, YearOf(pattern));
    return Occurrences{date, date};
  }
  const int nWeek = pattern.Get(Unit::kWeekOfYear);
  if (nWeek < 1 || nWeek > kMaxWeekOfYear) return std::nullopt;
  // The first week of the next year may begin in this one.
  int nYear = today.m_nYear + 1;
  while (DateInWeek(pattern, nYear) - today > 0) --nYear;
  return Occurrences{DateInWeek(pattern, nYear), DateInWeek(pattern, nYear + 1)};
}

std::optional<Occurrences> FindDates(const TimeFields& pattern, Unit eDayUnit,
                                     const TimePoint& today) {
  if (pattern.Has(Unit::kWeekOfYear) &&
      (eDayUnit == Unit::kWeekOfYear || eDayUnit == Unit::kWeekday)) {
    return FindWeekDates(pattern, today);
  }
  // A full date is taken as it stands: April 31 still lies between two real days.
  if (eDayUnit == Unit::kDay && pattern.Has(Unit::kYear) && pattern.Has(Unit::kMonth)) {
    const TimePoint date = {YearOf(pattern), pattern.Get(Unit::kMonth), pattern.Get(Unit::kDay)};
    if (TimePoint::MaxDays(date.m_nYear, date.m_nMonth) == 0) return std::nullopt;
    return Occurrences{date, date};
  }
  const std::optional<TimePoint> latest = SearchDate(pattern, eDayUnit, today, false);
  const std::optional<TimePoint> next = SearchDate(pattern, eDayUnit, today, true);
  if (!latest && !next) return std::nullopt;
  return Occurrences{latest ? *latest : *next, next ? *next : *latest};
}

// A pattern without a date comes every day or, without an hour, every hour.
Occurrences FindClockTimes(const TimeFields& pattern, const TimePoint& reference) {
  const bool bDaily = pattern.Has(Unit::kHour);
  TimePoint time = reference;
  if (bDaily) time.m_nHour = pattern.Get(Unit::kHour);
  time.m_nMinute = pattern.Get(Unit::kMinute);

  Occurrences found = {time, time};
  const bool bStillToCome = reference - time < 0;
  TimePoint& other = bStillToCome ? found.m_latest : found.m_next;
  const int nStep = bStillToCome ? -1 : 1;
  if (bDaily) {
    other.AddDays(nStep);
  } else {
    other.AddHours(nStep);
  }
  return found;
}

}  // namespace

std::optional<Occurrences> FindOccurrences(const TimeFields& pattern, const TimePoint& reference) {
  const std::optional<Unit> eDayUnit = FindDayUnit(pattern);
  if (!eDayUnit) {
    const bool bHasClock = pattern.Has(Unit::kHour) || pattern.Has(Unit::kMinute);
    return bHasClock ? FindClockTimes(pattern, reference) : Occurrences{};
  }
  TimePoint today = {reference.m_nYear, reference.m_nMonth, reference.m_nDay};
  today.AddDays(0);
  std::optional<Occurrences> found = FindDates(pattern, *eDayUnit, today);
  if (found) {
    found->m_latest.m_nHour = found->m_next.m_nHour = pattern.Get(Unit::kHour);
    found->m_latest.m_nMinute = found->m_next.m_nMinute = pattern.Get(Unit::kMinute);
  }
  return found;
}
