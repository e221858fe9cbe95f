// The fields of the 32-bit keys that stand for places. The encodings of places make such keys, and
// those of street names take them apart.
#pragma once

#include <cstdint>

#include "common/bits/bit_fields.h"

// The lowest bits of the fields. The country ends the key, and the sub-city begins it.
struct AdminKeyLayout {
  uint32_t Key(uint32_t nCountry, uint32_t nState, uint32_t nCity) const {
    return nCountry << m_nCountryShift | nState << m_nStateShift | nCity << m_nCityShift;
  }

  uint32_t Country(uint32_t nKey) const { return nKey >> m_nCountryShift; }
  uint32_t State(uint32_t nKey) const { return nKey >> m_nStateShift & AnyState(); }
  uint32_t City(uint32_t nKey) const { return nKey >> m_nCityShift & AnyCity(); }
  uint32_t SubCity(uint32_t nKey) const { return nKey & LowBitsMask(m_nCityShift); }

  // The highest value of a field stands for any name in an index key; the one below it, for none in
  // a record.
  uint32_t AnyState() const { return LowBitsMask(m_nCountryShift - m_nStateShift); }
  uint32_t AnyCity() const { return LowBitsMask(m_nStateShift - m_nCityShift); }
  uint32_t NoState() const { return AnyState() - 1; }
  uint32_t NoCity() const { return AnyCity() - 1; }

  uint32_t m_nCountryShift;
  uint32_t m_nStateShift;
  uint32_t m_nCityShift;
};

constexpr AdminKeyLayout kAdminSectionKeys{30, 24, 14};
constexpr AdminKeyLayout kAdminSectionV1Keys{27, 19, 0};
constexpr AdminKeyLayout kMultiLangAdminKeys{27, 18, 0};
