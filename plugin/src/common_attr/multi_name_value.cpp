/*
 * Serves the sections of one flat name list as slices, ON, AN, RN and then EX, cut at the three
 * ends in `m_ends`.
 */
#include "plugin/common_attr/multi_name_value.h"

#include "plugin/base/hand_out.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_multi_name.h"

int MultiNameValue::GetON(const SingleName** ppNames) const {
  return GetSection(0, m_ends.m_nON, ppNames);
}

int MultiNameValue::GetAN(const SingleName** ppNames) const {
  return GetSection(m_ends.m_nON, m_ends.m_nAN, ppNames);
}

int MultiNameValue::GetRN(const SingleName** ppNames) const {
  return GetSection(m_ends.m_nAN, m_ends.m_nRN, ppNames);
}

int MultiNameValue::GetEX(const SingleName** ppNames) const {
  return GetSection(m_ends.m_nRN, m_vNames.size(), ppNames);
}

// With ends 1, 3, 3 and four names, ON is name 0, AN is names 1 and 2, RN is empty and EX is name
// 3. The ends must be in order, as the difference is unsigned.
int MultiNameValue::GetSection(size_t nFirst, size_t nEnd, const SingleName** ppNames) const {
  return HandOut(m_vNames.data() + nFirst, nEnd - nFirst, ppNames);
}

bool MultiNameValue::WriteKiv(OutputStream* pOut) const {
  KivMultiName record;
  return record.Init(m_vNames, m_ends.m_nON, m_ends.m_nAN, m_ends.m_nRN) &&
         WriteEscapedKivText(pOut, record.ToString());
}

void MultiNameValue::Clear() {
  m_vNames.clear();
  m_ends = {};
}
