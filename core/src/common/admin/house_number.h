// The house numbers along a stretch of street. They are texts, since they may hold letters.
#pragma once

#include <cstddef>
#include <cstdint>

enum VESK_HOUSE_NUMBER_SCHEME : uint32_t {
  kSchemeUnspecified = 0,
  kSchemeEven = 1,
  kSchemeOdd = 2,
  kSchemeMixed = 3
};

class HouseNumberRange {
 public:
  static constexpr size_t kMaxLength = 15;

  HouseNumberRange() = default;
  HouseNumberRange(uint32_t nFrom, uint32_t nTo, VESK_HOUSE_NUMBER_SCHEME eScheme);
  // Each text is cut to kMaxLength; null counts as empty.
  HouseNumberRange(const char* szFrom, const char* szTo, VESK_HOUSE_NUMBER_SCHEME eScheme);

  const char* GetFromNumber() const { return m_szFrom; }
  const char* GetToNumber() const { return m_szTo; }
  VESK_HOUSE_NUMBER_SCHEME GetScheme() const { return m_eScheme; }
  bool IsValid() const { return m_szFrom[0] != '\0' && m_szTo[0] != '\0'; }

  // The scheme is not compared.
  bool operator==(const HouseNumberRange& other) const;
  bool operator!=(const HouseNumberRange& other) const { return !(*this == other); }

 private:
  char m_szFrom[kMaxLength + 1] = {};
  char m_szTo[kMaxLength + 1] = {};
  VESK_HOUSE_NUMBER_SCHEME m_eScheme = kSchemeUnspecified;
};

// Both sides of the street; a side without numbers has a range that is not valid.
class HouseNumberInfo {
 public:
  const HouseNumberRange& GetHouseNumberLeft() const { return m_left; }
  const HouseNumberRange& GetHouseNumberRight() const { return m_right; }
  void SetHouseNumberLeft(const HouseNumberRange& range) { m_left = range; }
  void SetHouseNumberRight(const HouseNumberRange& range) { m_right = range; }

 private:
  HouseNumberRange m_left;
  HouseNumberRange m_right;
};
