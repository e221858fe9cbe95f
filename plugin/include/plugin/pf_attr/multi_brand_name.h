// What the encodings of several brand names share: the value, and the plain record.
#pragma once

#include <vector>

#include "common/attr/poi/attr_brand_name.h"
#include "plugin/base/encoding.h"

constexpr char kMultiBrandNameType[] = "multi brand name";

// The official names, then the alternate ones, then the trade names.
struct BrandNameGroups {
  std::vector<SingleName> m_vNames;
  uint32_t m_nFirstAlternate = 0;
  uint32_t m_nFirstTrade = 0;
};

class MultiBrandName : public EncodedValue<AttrBrandName> {
 public:
  using EncodedValue::EncodedValue;

  uint32_t GetON(const SingleName** ppNames) const override;
  uint32_t GetAN(const SingleName** ppNames) const override;
  uint32_t GetTN(const SingleName** ppNames) const override;

  // The best score of any name, and at least 0; -1 for an empty pattern.
  int GetRelevance(const char* szPattern) const override;

 protected:
  BrandNameGroups m_groups;

 private:
  uint32_t GetNames(size_t nFirst, size_t nEnd, const SingleName** ppNames) const;
};

// Stored from the next byte boundary: a byte each for the number of names, the first alternate and
// the first trade name; then each name and its language tag, both ended by a NUL.
class PlainMultiBrandName : public MultiBrandName {
 public:
  using MultiBrandName::MultiBrandName;

 private:
  int Decode(RecordCursor& in) override;
};

class PlainMultiBrandNameEncoding : public ByteAligned {
 private:
  int Measure(RecordCursor& in) const override;
};
