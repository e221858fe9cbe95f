/*
 * Takes a name from KIV text as `PlainSingleName` does, then upper-cases the name in place.
 */
#include "plugin/common_attr/single_name_std_impl.h"

#include "common/text/utf8_case.h"

bool SingleNameStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  if (!PlainSingleName::FromKiv(pText, nLength)) return false;
  ToUpperUTF8(m_name.m_strName.data());
  return true;
}
