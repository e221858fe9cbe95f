// A list of categories. Stored from the next byte boundary: a count byte and the 16-bit codes.
#pragma once

#include <vector>

#include "common/attr/poi/attr_category.h"
#include "plugin/pf_attr/category_encoding.h"

class CategoryStringV1 final : public EncodedValue<AttrCategoryString> {
 public:
  using EncodedValue::EncodedValue;

  int GetCategories(const uint16_t** ppCodes) const override;
  // The same codes, except that 0xFFFF is -100.
  int GetCategories32(const int** ppCodes) const override;

  int ToVesk(OutputStream* pOut) const override;
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;
  void WidenCodes();

  std::vector<uint16_t> m_vCodes;
  std::vector<int> m_vWideCodes;
};

class CategoryStringV1Impl final
    : public Encoding<CategoryStringV1Impl, CategoryStringV1, CategoryEncoding> {
 public:
  static constexpr EncodingId kId{"CategoryString", 0x03000001};

  const char* TypeName() const override { return kCategoryStringType; }

  int CopyValue(OutputStream* pOut, const BYTE* pBuf, uint32_t nBitOffset) override {
    return CopyAlignedValue(pOut, pBuf, nBitOffset);
  }
  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) override;

 private:
  int Measure(RecordCursor& in) const override;
};
