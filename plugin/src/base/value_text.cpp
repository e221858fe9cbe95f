/*
 * Converts numbers and writes texts for KIV, where the writers differ in escaping and in whether
 * an empty write succeeds.
 */
#include "plugin/base/value_text.h"

#include <algorithm>
#include <cstdlib>

#include "common/kiv/kiv_pre_coder.h"
#include "common/stream/output_stream.h"

int32_t LeadingInteger(std::string_view text) {
  const long long nNumber = std::strtoll(std::string(text).c_str(), nullptr, 10);
  // Out-of-range numbers saturate: "3000000000" gives 2147483647. A text without leading digits
  // gives 0.
  return static_cast<int32_t>(std::clamp<long long>(nNumber, INT32_MIN, INT32_MAX));
}

bool WriteKivText(OutputStream* pOut, const std::string& strText) {
  return pOut && pOut->WriteString(strText.c_str()) >= 0;
}

bool WriteEscapedKivText(OutputStream* pOut, std::string strText) {
  KivPreCoder::Encode(strText);
  return WriteKivText(pOut, strText);
}

bool WriteNonEmptyKivText(OutputStream* pOut, const std::string& strText) {
  // Unlike WriteKivText, a result of 0 counts as failure here.
  return pOut && pOut->WriteString(strText.c_str()) > 0;
}
