// A list of 32-bit categories. Stored from any bit: the count and the ids, each a VInt32.
#pragma once

#include <vector>

#include "common/attr/poi/attr_category.h"
#include "plugin/pf_attr/category_encoding.h"

class CategoryStringV2 final : public EncodedValue<AttrCategoryString> {
 public:
  using EncodedValue::EncodedValue;

  int GetCategories(const uint16_t**) const override { return 0; }
  int GetCategories32(const int** ppCodes) const override;

  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  std::vector<int> m_vIds;
};

class CategoryStringV2Impl final
    : public Encoding<CategoryStringV2Impl, CategoryStringV2, CategoryEncoding> {
 public:
  static constexpr EncodingId kId{"CategoryString", 0x03010001};

  const char* TypeName() const override { return kCategoryStringType; }

  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) override;

 private:
  int Measure(RecordCursor& in) const override;
};
