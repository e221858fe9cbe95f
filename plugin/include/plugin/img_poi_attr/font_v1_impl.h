// A font from a Huffman dictionary. The dictionary may be empty; the attribute then has no values.
#pragma once

#include "plugin/base/dictionary_encoding.h"
#include "plugin/img_poi_attr/font_value.h"

struct PackedFont {
  uint16_t m_nFontSize : 10;
  uint16_t m_nFontStyle : 3;
  uint16_t m_nIconSize : 3;
};
static_assert(sizeof(PackedFont) == 2);

class FontV1Impl;

class FontV1 final : public FontValue {
 public:
  FontV1(VeskReader* pReader, const FontV1Impl& plugin) : FontValue(pReader), m_plugin(plugin) {}

  // Takes the feature's "Font".
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;

  const FontV1Impl& m_plugin;
};

class FontV1Impl final : public Encoding<FontV1Impl, FontV1, HuffmanDictionary<PackedFont>> {
 public:
  static constexpr EncodingId kId{"Font", 0x03010000};

  using FontInfo = PackedFont;

 private:
  int Load(CommonDataReader& in) override;
};
