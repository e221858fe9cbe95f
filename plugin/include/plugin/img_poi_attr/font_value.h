// The three numbers that the values of both "Font" encodings hold.
#pragma once

#include "common/attr/display/attr_font.h"
#include "plugin/base/encoded_value.h"

class FontValue : public EncodedValue<AttrFont> {
 public:
  using EncodedValue::EncodedValue;

  uint16_t GetFontSize() const final { return m_nFontSize; }
  int GetFontStyle() const final { return m_nFontStyle; }
  int GetIconSize() const final { return m_nIconSize; }

 protected:
  uint16_t m_nFontSize = 0;
  int m_nFontStyle = kUnset;
  int m_nIconSize = kUnset;
};
