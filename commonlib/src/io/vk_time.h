// A calendar time, counted as the C library counts it. The clock functions are thread-safe.
#pragma once

#include <cstdint>
#include <ctime>

class VkTime {
 public:
  VkTime() = default;
  VkTime(uint32_t nYear, uint32_t nMonth, uint32_t nDay, uint32_t nHour, uint32_t nMinute,
         uint32_t nSecond, uint32_t nMillisecond)
      : m_nYear(nYear),
        m_nMonth(nMonth),
        m_nDay(nDay),
        m_nHour(nHour),
        m_nMinute(nMinute),
        m_nSecond(nSecond),
        m_nMillisecond(nMillisecond) {}

  // The current time to the second, in the local zone and in UTC.
  static VkTime GetLocalTime();
  static VkTime GetSystemTime();
  // Microseconds since 1970.
  static double GetMicroSecond();

  uint32_t GetYear() const { return m_nYear; }    // since 1900
  uint32_t GetMonth() const { return m_nMonth; }  // 0 to 11
  uint32_t GetDay() const { return m_nDay; }      // 1 to 31
  uint32_t GetHour() const { return m_nHour; }
  uint32_t GetMinute() const { return m_nMinute; }
  uint32_t GetSecond() const { return m_nSecond; }
  uint32_t GetWDay() const { return m_nWeekday; }  // 0 is Sunday
  uint32_t GetMillisecond() const { return m_nMillisecond; }

 private:
  explicit VkTime(const std::tm& calendar);

  uint32_t m_nYear = 0;
  uint32_t m_nMonth = 0;
  uint32_t m_nDay = 0;
  uint32_t m_nHour = 0;
  uint32_t m_nMinute = 0;
  uint32_t m_nSecond = 0;
  uint32_t m_nWeekday = 0;
  uint32_t m_nMillisecond = 0;
};
