/*
 * Formats a failure's message on the stack, then stores it with code and time.
 */
#include "common/base/last_error.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr size_t kDetailCapacity = 1024;

}  // namespace

void VeskLastError::SetLastErrorInfo(VESK_RESULT_CODE nCode, const char* szFormat, ...) {
  char szDetail[kDetailCapacity] = {};
  va_list arguments;
  va_start(arguments, szFormat);
  std::vsnprintf(szDetail, sizeof szDetail, szFormat, arguments);
  va_end(arguments);

  // Formatting comes first, so an argument may point into the old detail text.
  m_nCode = nCode;
  m_time = VkTime::GetSystemTime();
  m_strDetail = szDetail;
}

const char* VeskStrError(VESK_RESULT_CODE) { return ""; }
