// A list of names as one text to compare: "Main St:eng|High St|I-80,US-6|". The bars stand between
// official names, alternative names, route numbers and exit numbers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/attr/basic/attr_multi_name.h"

namespace test {

inline std::string SectionsText(const AttrMultiName& names) {
  std::string strText;
  for (const auto getSection : {&AttrMultiName::GetON, &AttrMultiName::GetAN, &AttrMultiName::GetRN,
                                &AttrMultiName::GetEX}) {
    const SingleName stale;
    const SingleName* pNames = &stale;
    const int nCount = (names.*getSection)(&pNames);
    EXPECT_EQ(pNames == nullptr, nCount == 0);
    for (int i = 0; i < nCount; ++i) strText += (i > 0 ? "," : "") + pNames[i].ToString();
    strText += '|';
  }
  strText.pop_back();
  return strText;
}

}  // namespace test
