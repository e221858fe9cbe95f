// A line's display class and feature code from a Huffman dictionary.
#pragma once

#include "common/attr/display/attr_img_share_attrs.h"
#include "common/bits/little_endian.h"
#include "plugin/base/dictionary_encoding.h"

struct BinImgShareAttrs {
  uint8_t m_nDisplayClass;
  BYTE m_aFeatureCode[sizeof(uint16_t)];
};
static_assert(sizeof(BinImgShareAttrs) == 3);

class AttrImgShareAttrsV1 final : public DictionaryValue<AttrImgShareAttrs, BinImgShareAttrs> {
 public:
  using DictionaryValue::DictionaryValue;

  uint32_t GetDisplayClass() const override { return m_entry.m_nDisplayClass; }
  uint32_t GetFeatureCode() const override {
    return LoadLittleEndian<uint16_t>(m_entry.m_aFeatureCode);
  }

  // Needs both "Display Class" and "Feature Code".
  VESK_RESULT_CODE FromFeature(FeatureId id) override;
};

class ImgShareAttrsV1Impl final : public Encoding<ImgShareAttrsV1Impl, AttrImgShareAttrsV1,
                                                  HuffmanDictionary<BinImgShareAttrs>> {
 public:
  static constexpr EncodingId kId{"ImgShareAttrs", 0x03000000};
};
