// The last failure of a dataset, for when its result code does not say enough. Takes no lock:
// whoever shares one between threads serialises the reports.
#pragma once

#include <string>

#include "common/base/result_code.h"
#include "io/vk_time.h"

class VeskLastError {
 public:
  // Replaces the report. The message is formatted as by printf and cut at 1023 characters.
  [[gnu::format(printf, 3, 4)]] void SetLastErrorInfo(VESK_RESULT_CODE nCode, const char* szFormat,
                                                      ...);

  VESK_RESULT_CODE GetLastErrorCode() const { return m_nCode; }
  const VkTime& GetLastErrorTime() const { return m_time; }  // UTC
  const char* GetLastErrorDetail() const { return m_strDetail.c_str(); }

 private:
  VESK_RESULT_CODE m_nCode{};
  VkTime m_time;
  std::string m_strDetail;
};

// The text of a result code. No code has one, so it is always empty.
const char* VeskStrError(VESK_RESULT_CODE nCode);
