// A street name with the house numbers that a road has under it.
#pragma once

#include <string>
#include <vector>

#include "common/admin/house_number.h"

class StreetAddressEx {
 public:
  // Empty, never null, for a street without a name.
  const char* GetStreetName() const { return m_strStreetName.c_str(); }
  void SetStreetName(const char* szName) { m_strStreetName = szName != nullptr ? szName : ""; }

  void AddHouseNumber(const HouseNumberInfo& info) { m_vHouseNumbers.push_back(info); }

  // Points *ppList at the entries, or sets it to null, and returns their number. They are good
  // until the next one is added.
  int GetHouseNumberList(const HouseNumberInfo** ppList) const {
    *ppList = m_vHouseNumbers.empty() ? nullptr : m_vHouseNumbers.data();
    return static_cast<int>(m_vHouseNumbers.size());
  }

  // Keeps the storage.
  void Clear() {
    m_strStreetName.clear();
    m_vHouseNumbers.clear();
  }

 private:
  std::string m_strStreetName;
  std::vector<HouseNumberInfo> m_vHouseNumbers;
};
