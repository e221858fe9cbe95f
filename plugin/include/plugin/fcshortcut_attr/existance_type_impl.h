// A mark that takes no bits: the feature's mask says whether it is there.
#pragma once

#include "common/attr/road/attr_road_kind.h"
#include "plugin/base/encoding.h"

class ExistanceType final : public EncodedValue<AttrExistance> {
 public:
  using EncodedValue::EncodedValue;

  bool Exist() const override { return true; }

 private:
  int Decode(RecordCursor&) override { return 0; }
};

class ExistanceTypeImpl final : public Encoding<ExistanceTypeImpl, ExistanceType, FixedWidth<0>> {
 public:
  static constexpr EncodingId kId{"Existence", 0x03000000};
};
