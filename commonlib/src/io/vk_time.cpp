#include "io/vk_time.h"

#include <chrono>

VkTime::VkTime(const std::tm& calendar)
    : VkTime(calendar.tm_year, calendar.tm_mon, calendar.tm_mday, calendar.tm_hour, calendar.tm_min,
             calendar.tm_sec, 0) {
  m_nWeekday = calendar.tm_wday;
}

VkTime VkTime::GetLocalTime() {
  const std::time_t nNow = std::time(nullptr);
  std::tm calendar{};
  localtime_r(&nNow, &calendar);
  return VkTime(calendar);
}

VkTime VkTime::GetSystemTime() {
  const std::time_t nNow = std::time(nullptr);
  std::tm calendar{};
  gmtime_r(&nNow, &calendar);
  return VkTime(calendar);
}

double VkTime::GetMicroSecond() {
  const auto elapsed = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}
