// The list of names that the values of the "MultiName" encodings hold.
#pragma once

#include <cstddef>
#include <vector>

#include "common/attr/basic/attr_multi_name.h"
#include "plugin/base/encoded_value.h"

// Where the first three sections of a list end. The exit numbers take the rest.
struct NameSectionEnds {
  uint32_t m_nON = 0;
  uint32_t m_nAN = 0;
  uint32_t m_nRN = 0;

  bool operator==(const NameSectionEnds& other) const {
    return m_nON == other.m_nON && m_nAN == other.m_nAN && m_nRN == other.m_nRN;
  }
};

class MultiNameValue : public EncodedValue<AttrMultiName> {
 public:
  static constexpr uint32_t kMaxNames = UINT8_MAX;

  using EncodedValue::EncodedValue;

  int GetON(const SingleName** ppNames) const final;
  int GetAN(const SingleName** ppNames) const final;
  int GetRN(const SingleName** ppNames) const final;
  int GetEX(const SingleName** ppNames) const final;

 protected:
  bool WriteKiv(OutputStream* pOut) const;
  void Clear();

  std::vector<SingleName> m_vNames;
  NameSectionEnds m_ends;  // ascending, and within the list

 private:
  int GetSection(size_t nFirst, size_t nEnd, const SingleName** ppNames) const;
};
