/*
 * Checks VkTime against the clock and calendar functions of the C library.
 */
#include "io/vk_time.h"

#include <gtest/gtest.h>

namespace {

// Copies the fields unchanged, so GetYear has to count from 1900 and GetMonth from 0, as std::tm
// does.
std::tm ToCalendar(const VkTime& time) {
  std::tm calendar{};
  calendar.tm_year = time.GetYear();
  calendar.tm_mon = time.GetMonth();
  calendar.tm_mday = time.GetDay();
  calendar.tm_hour = time.GetHour();
  calendar.tm_min = time.GetMinute();
  calendar.tm_sec = time.GetSecond();
  // -1 lets mktime work out daylight saving time itself.
  calendar.tm_isdst = -1;
  return calendar;
}

TEST(VkTime, CountsAsTheCLibraryDoes) {
  const std::time_t nBefore = std::time(nullptr);
  const VkTime now = VkTime::GetSystemTime();
  const std::time_t nAfter = std::time(nullptr);

  std::tm calendar = ToCalendar(now);
  const std::time_t nNow = timegm(&calendar);
  // The clock may tick between the calls, so the time is bracketed instead of compared for
  // equality.
  EXPECT_TRUE(nBefore <= nNow && nNow <= nAfter);
  // timegm has filled in tm_wday from the date, whatever it held before.
  EXPECT_EQ(static_cast<int>(now.GetWDay()), calendar.tm_wday);

  constexpr double kTwoHours = 7200;  // more than a change of daylight saving time
  calendar = ToCalendar(VkTime::GetLocalTime());
  EXPECT_NEAR(std::mktime(&calendar), nNow, kTwoHours);
  EXPECT_NEAR(VkTime::GetMicroSecond() / 1e6, nNow, kTwoHours);
}

}  // namespace
