// A plain category, stored from the next byte boundary: the main type in one byte, then the sub
// type and a NUL.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/img_poi_attr/category_type_value.h"

class CategoryType final : public CategoryTypeValue {
 public:
  using CategoryTypeValue::CategoryTypeValue;

  // Refuses an empty sub type.
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
};

class CategoryTypeImpl final : public Encoding<CategoryTypeImpl, CategoryType, ByteAligned> {
 public:
  static constexpr EncodingId kId{"CategoryType", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
