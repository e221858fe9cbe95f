// A point's sub type from a Huffman dictionary.
#pragma once

#include "common/attr/display/attr_poi_sub_type.h"
#include "plugin/img_poi_attr/dictionary_number.h"

class ImgSubTypeV1 final : public DictionaryNumber<AttrPoiSubType> {
 public:
  using DictionaryNumber::DictionaryNumber;

  uint16_t GetType() const override { return m_entry; }
};

class ImgSubTypeV1Impl final
    : public Encoding<ImgSubTypeV1Impl, ImgSubTypeV1, HuffmanDictionary<uint16_t>> {
 public:
  static constexpr EncodingId kId{"PST", 0x03010000};
};
