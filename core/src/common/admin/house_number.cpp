#include "common/admin/house_number.h"

#include <charconv>
#include <cstring>

HouseNumberRange::HouseNumberRange(uint32_t nFrom, uint32_t nTo, VESK_HOUSE_NUMBER_SCHEME eScheme)
    : m_eScheme(eScheme) {
  std::to_chars(m_szFrom, m_szFrom + kMaxLength, nFrom);
  std::to_chars(m_szTo, m_szTo + kMaxLength, nTo);
}

HouseNumberRange::HouseNumberRange(const char* szFrom, const char* szTo,
                                   VESK_HOUSE_NUMBER_SCHEME eScheme)
    : m_eScheme(eScheme) {
  if (szFrom != nullptr) std::memcpy(m_szFrom, szFrom, strnlen(szFrom, kMaxLength));
  if (szTo != nullptr) std::memcpy(m_szTo, szTo, strnlen(szTo, kMaxLength));
}

bool HouseNumberRange::operator==(const HouseNumberRange& other) const {
  return std::strcmp(m_szFrom, other.m_szFrom) == 0 && std::strcmp(m_szTo, other.m_szTo) == 0;
}
