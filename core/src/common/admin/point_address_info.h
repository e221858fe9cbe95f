// A house number that is stored with a position of its own, not as part of a range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/bin_point.h"

// The numbers in a house-number text, in order: "12-14A" has 12, ending at 2, and 14, ending at 5.
struct PANumber {
  static constexpr uint32_t kMaxNumber = 0xFFFF;
  static constexpr uint32_t kMaxEndPosition = 0xFF;

  void Add(uint32_t nNumber, uint32_t nEndPosition) {
    m_vNumbers.push_back(nNumber);
    m_vEndPositions.push_back(nEndPosition);
    ++m_nCount;
  }

  uint32_t m_nCount = 0;                  // the length of both lists
  std::vector<uint32_t> m_vEndPositions;  // the index just past each number's last digit
  std::vector<uint32_t> m_vNumbers;
};

struct PointAddressInfo {
  BinPoint m_position;
  PANumber m_numbers;
  std::string m_strText;
};
