// The steps that the text forms of most values share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/types.h"

class OutputStream;

// The argument of FromKiv as a text; empty for null.
inline std::string_view KivText(const BYTE* pText, uint32_t nLength) {
  return pText ? std::string_view(reinterpret_cast<const char*>(pText), nLength) : "";
}

// The argument of FromKiv as a Kiv record. False for an empty text, and for one that is no record.
template <class Record>
bool ParseKivText(const BYTE* pText, uint32_t nLength, Record& record) {
  const std::string_view text = KivText(pText, nLength);
  return !text.empty() && record.FromString(text.data(), nLength);
}

// The decimal number that a text starts with, after any white space; 0 when there is none, and the
// nearest 32-bit number when it is too large.
int32_t LeadingInteger(std::string_view text);

// The result of ToKiv: whether there is a stream and it took the text.
bool WriteKivText(OutputStream* pOut, const std::string& strText);
bool WriteEscapedKivText(OutputStream* pOut, std::string strText);
// For the values to which it is a failure when nothing gets written.
bool WriteNonEmptyKivText(OutputStream* pOut, const std::string& strText);

// Whether a text holds a NUL, and so would come back cut short from a record that ends it with one.
inline bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// What the getters of optional texts give: null when empty.
inline const char* TextOrNull(const std::string& strText) {
  return strText.empty() ? nullptr : strText.c_str();
}

// The way back from such a getter.
inline const char* TextOrEmpty(const char* szText) { return szText ? szText : ""; }
