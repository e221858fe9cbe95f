/*
 * Checks calendar arithmetic against the platform's gmtime_r and against hand-picked dates. Times
 * have no seconds, and differences of 0 stand for equality throughout.
 */
#include "common/time/time_point.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

constexpr uint32_t kDay = 86400;

TEST(TimePoint, AgreesWithThePlatformsCalendarOneDayLater) {
  // The count of seconds runs one day ahead of the platform's, so 0 means day 0 of January 1970.
  // The step adds 67 minutes to three days, which varies the time of day but stays on whole
  // minutes.
  for (uint32_t nSeconds = kDay; nSeconds < 0x7F000000; nSeconds += 3 * kDay + 4020) {
    const time_t platformTime = nSeconds - kDay;
    tm expected;
    gmtime_r(&platformTime, &expected);
    const TimePoint time = {expected.tm_year + 1900, expected.tm_mon + 1, expected.tm_mday,
                            expected.tm_hour, expected.tm_min};
    ASSERT_EQ(TimePoint::FromSeconds(nSeconds) - time, 0) << nSeconds;
    ASSERT_EQ(time.ToSeconds(), nSeconds);
    // Weekdays run from 1 for Sunday to 7 for Saturday.
    ASSERT_EQ(TimePoint::DayInWeek(time.m_nYear, time.m_nMonth, time.m_nDay), expected.tm_wday + 1);
  }
  EXPECT_EQ(TimePoint::FromSeconds(0) - (TimePoint{1970, 1, 0}), 0);
}

TEST(TimePoint, CarriesInBothDirections) {
  // The Gregorian calendar repeats after 146097 days, so 146098 days back is 400 years and one
  // day. Adding months keeps the day even where it does not exist, as in 2014-02-31.
  const struct {
    TimePoint time;
    void (TimePoint::*add)(int);
    int nAmount;
    TimePoint expected;
  } cases[] = {
      {{2012, 2, 28, 23, 10}, &TimePoint::AddHours, 25, {2012, 3, 1, 0, 10}},
      {{2013, 3, 1}, &TimePoint::AddDays, -1, {2013, 2, 28}},
      {{2013, 3, 1}, &TimePoint::AddDays, -146098, {1613, 2, 28}},
      {{2013, 1, 31}, &TimePoint::AddMonths, -1, {2012, 12, 31}},
      {{2013, 1, 31}, &TimePoint::AddMonths, 13, {2014, 2, 31}},
      {{2013, 1, 1}, &TimePoint::AddMinutes, -1, {2012, 12, 31, 23, 59}},
      {{2013, 14, 1}, &TimePoint::AddDays, 28, {2014, 3, 1}},
  };
  // Each row is copied because the call changes its time in place.
  for (auto c : cases) {
    (c.time.*c.add)(c.nAmount);
    EXPECT_EQ(c.time - c.expected, 0) << c.nAmount;
  }
}

TEST(TimePoint, CountsWeekdaysFromEitherEndOfAMonth) {
  // June 2013 has Sundays on 2, 9, 16, 23 and 30. With false the count runs from the end of the
  // month, and 0 means there is no such day.
  EXPECT_EQ(TimePoint::DayInMonth(2013, 6, 5, 1, true), 30);
  EXPECT_EQ(TimePoint::DayInMonth(2013, 2, 5, 1, true), 0);
  EXPECT_EQ(TimePoint::DayInMonth(2013, 6, 1, 2, false), 24);
  EXPECT_EQ(TimePoint::DayInMonth(2013, 6, 5, 7, false), 1);
  EXPECT_EQ(TimePoint::DayInMonth(2013, 6, 5, 6, false), 0);
  EXPECT_EQ(TimePoint::DayInMonth(2013, 13, 1, 1, true), 0);
}

TEST(TimePoint, AllowsTheEndOfADayButNoMissingDate) {
  EXPECT_TRUE((TimePoint{2012, 2, 29, 24, 60}).IsValidate());
  for (const TimePoint& time : {TimePoint{2100, 2, 29}, TimePoint{2012, 13, 1},
                                TimePoint{2012, 1, 0}, TimePoint{2012, 1, 1, 25}}) {
    EXPECT_FALSE(time.IsValidate());
  }
  // Day 0 fails the full check but does not count as an invalid day. Only a day past the month's
  // end does so here.
  EXPECT_FALSE((TimePoint{2012, 1, 0}).IsInvalidDay());
  EXPECT_TRUE((TimePoint{2012, 4, 31}).IsInvalidDay());
}

}  // namespace
