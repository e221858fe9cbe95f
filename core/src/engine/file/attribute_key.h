// The dataset-wide number of an attribute of a feature type. Feature sets order their attributes as
// they like; the key means the same attribute in all of them.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kNoAttribute = -1;
constexpr int kMaxAttributes = 128;  // of a feature set, and of a feature type
constexpr size_t kAttrNameBytes = 32;

struct AttributeKey {
  char m_szName[kAttrNameBytes] = {};
  int32_t m_nId = kNoAttribute;
};

constexpr bool IsAttributeKey(int nKey) { return nKey >= 0 && nKey < kMaxAttributes; }
