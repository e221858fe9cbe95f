// A plain font: its size in sixteen bits, then its style and the icon's size in eight each.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/img_poi_attr/font_value.h"

class Font final : public FontValue {
 public:
  static constexpr int kBits = 32;

  using FontValue::FontValue;

 private:
  int Decode(RecordCursor& in) override {
    m_nFontSize = in.U16();
    m_nFontStyle = in.U8();
    m_nIconSize = in.U8();
    return in.BitsRead();
  }
};

class FontImpl final : public Encoding<FontImpl, Font, FixedWidth<Font::kBits>> {
 public:
  static constexpr EncodingId kId{"Font", 0x03000100};
};
