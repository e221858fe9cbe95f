// The Kiv record of house numbers that have positions of their own:
// "12-14 Main:37.1234567,-122.1234567!16:37.1,-122.2".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/admin/point_address_info.h"
#include "utility/kiv/kiv_object.h"
#include "utility/kiv/kiv_string.h"

class KivPointAddress : public KivObject {
 public:
  static constexpr uint32_t kMaxTextLength = 255;

  // Appends the addresses that can be read and skips the others. True when it then holds any.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetPointAddressCount() const { return static_cast<uint32_t>(m_vAddresses.size()); }
  bool GetOnePointAddress(int nIndex, PointAddressInfo& address) const;

  bool InsertOneRecord(const PointAddressInfo& address);
  // False for a record without a position or without a house number.
  bool InsertRecord(const KivString& record);

  // Adds to `numbers` the runs of digits in a text, but for those that are too large or end too
  // late to be stored. True when it then holds any.
  static bool ParsePAString(const KivString& text, PANumber& numbers);

 private:
  std::vector<PointAddressInfo> m_vAddresses;
};
