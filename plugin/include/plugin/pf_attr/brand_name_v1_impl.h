// A brand name of Chinese maps. Stored from the next byte boundary: the name with its language tag,
// ended by a NUL. The common data is a BrandPinyinIndex.
#pragma once

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/plain_text.h"
#include "plugin/pf_attr/brand_pinyin_index.h"
#include "plugin/pf_attr/single_brand_name.h"

class BrandNameV1 final : public SingleBrandName {
 public:
  using SingleBrandName::SingleBrandName;

  // The text as it is stored, without escapes.
  bool ToKiv(OutputStream* pOut) const override;
  int GetRelevance(const char* szPattern) const override;

 private:
  int Decode(RecordCursor& in) override;
};

class BrandNameV1Impl final : public Encoding<BrandNameV1Impl, BrandNameV1, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"BrandName", 0x03010200};

  const char* TypeName() const override { return KivSymbol::ATTRNAME_BRAND_NAME; }

  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) override;
  int KeysForQuery(const char* szText, uint32_t* pKeys) override;

 private:
  int Load(CommonDataReader& in) override { return m_index.Load(in); }

  BrandPinyinIndex m_index;
};
