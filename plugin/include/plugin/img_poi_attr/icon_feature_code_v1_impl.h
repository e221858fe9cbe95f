// An icon's feature code from a Huffman dictionary.
#pragma once

#include "common/attr/display/attr_feature_code.h"
#include "plugin/img_poi_attr/dictionary_number.h"

class IconFeatureCodeV1 final : public DictionaryNumber<AttrFeatureCode> {
 public:
  using DictionaryNumber::DictionaryNumber;

  uint16_t GetFeatureCode() const override { return m_entry; }
};

class IconFeatureCodeV1Impl final
    : public Encoding<IconFeatureCodeV1Impl, IconFeatureCodeV1, HuffmanDictionary<uint16_t>> {
 public:
  static constexpr EncodingId kId{"FeatureCode", 0x03010000};
};
