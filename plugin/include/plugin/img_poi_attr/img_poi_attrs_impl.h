// The image codes AC and DC, in four bits each.
#pragma once

#include "common/attr/display/attr_img_poi_attrs.h"
#include "plugin/base/encoding.h"

class ImgPoiAttrs final : public EncodedValue<AttrImgPoiAttrs> {
 public:
  static constexpr int kCodeBits = 4;

  using EncodedValue::EncodedValue;

  uint8_t GetAC() const override { return m_nAC; }
  uint8_t GetDC() const override { return m_nDC; }

  // "AC,DC" in decimal.
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  uint8_t m_nAC = 0;
  uint8_t m_nDC = 0;
};

class ImgPoiAttrsImpl final
    : public Encoding<ImgPoiAttrsImpl, ImgPoiAttrs, FixedWidth<2 * ImgPoiAttrs::kCodeBits>> {
 public:
  static constexpr EncodingId kId{"ImgPoiAttrs", 0x03000000};
};
