// The base of the encodings whose index keys are category numbers.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/base/index_keys.h"

// The attribute that holds a feature's list of categories, and what its plugins call its type.
constexpr char kCategoryStringAttribute[] = "Category String";
constexpr char kCategoryStringType[] = "category string";

class CategoryEncoding : public EncodingBase {
 public:
  // The numbers of a comma-separated list, as far as there is room for them. An empty piece is left
  // out, except for the last, which counts as 0.
  int KeysForQuery(const char* szText, uint32_t* pKeys) final;

 protected:
  // The result of KeysForAttribute: -1 when the codes do not all fit.
  template <class Code>
  static int KeysForCodes(const Code* pCodes, int nCodes, uint32_t* pKeys) {
    IndexKeys keys(pKeys);
    for (int i = 0; i < nCodes; ++i) {
      if (!keys.Add(pCodes[i])) return -1;
    }
    return keys.Count();
  }
};
