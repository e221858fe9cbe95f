// The list behind a getter that hands out its first element and gives its length:
//
//   const std::vector<SRInfo> vSigns = HandedOut(value, &AttrSR::GetSRInfo);
#pragma once

#include <gtest/gtest.h>

#include <vector>

namespace test {

// Expects null for an empty list, and only then.
template <class Value, class Interface, class Count, class T>
std::vector<T> HandedOut(const Value& value, Count (Interface::*getter)(const T**) const) {
  const T untouched{};
  const T* pFirst = &untouched;
  const Count nCount = (value.*getter)(&pFirst);
  EXPECT_EQ(pFirst == nullptr, nCount == 0);
  return {pFirst, pFirst + nCount};
}

}  // namespace test
