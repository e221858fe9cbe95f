// A road's display record from a Huffman dictionary.
#pragma once

#include "common/attr/display/attr_img_rd_attrs.h"
#include "plugin/base/dictionary_encoding.h"

struct BinImgRdAttr {
  uint32_t m_nDirection : 2;
  uint32_t m_nDisplayClass : 3;
  uint32_t m_nSpeedCategory : 4;
  uint32_t m_nRoadType : 4;
  uint32_t m_nRoadSubType : 4;
};
static_assert(sizeof(BinImgRdAttr) == 4);

class AttrImgRdAttrsV1 final : public DictionaryValue<AttrImgRdAttrs, BinImgRdAttr> {
 public:
  using DictionaryValue::DictionaryValue;

  uint32_t GetDirection() const override { return m_entry.m_nDirection; }
  uint32_t GetDisplayClass() const override { return m_entry.m_nDisplayClass; }
  uint32_t GetRoadType() const override { return m_entry.m_nRoadType; }
  uint32_t GetRoadSubType() const override { return m_entry.m_nRoadSubType; }
  uint32_t GetSpeedCategory() const override { return m_entry.m_nSpeedCategory; }

  // Needs all of "DF", "FC", "Speed Category", "RT" and "RST", and keeps of each the low bits that
  // fit its field.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;
};

class ImgRdAttrV1Impl final
    : public Encoding<ImgRdAttrV1Impl, AttrImgRdAttrsV1, HuffmanDictionary<BinImgRdAttr>> {
 public:
  static constexpr EncodingId kId{"ImgRdAttrs", 0x03000000};
};
