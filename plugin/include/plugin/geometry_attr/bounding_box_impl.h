// A feature's covering rectangle: its lower and its upper corner in full, at any bit position.
#pragma once

#include "common/attr/shape/attr_bounding_box.h"
#include "plugin/base/encoding.h"
#include "plugin/geometry_attr/stored_points.h"

class BoundingBox final : public EncodedValue<AttrBoundingBox> {
 public:
  using EncodedValue::EncodedValue;

  const BinRectangle* GetBoundingBox() const override { return &m_box; }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  BinRectangle m_box;
};

class BoundingBoxImpl final
    : public Encoding<BoundingBoxImpl, BoundingBox, FixedWidth<kStoredRectangleBits>> {
 public:
  static constexpr EncodingId kId{"BoundingBox", 0x03000000};
};
