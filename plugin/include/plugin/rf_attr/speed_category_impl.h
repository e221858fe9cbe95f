// A road's speed category, in eight bits.
#pragma once

#include "common/attr/basic/attr_speed.h"
#include "common/route/speed_category.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

class AttrSpeedCategoryStd final : public ByteValue<AttrSpeed> {
 public:
  using ByteValue::ByteValue;

  // 0 for a number that is no category.
  uint8_t GetSpeed() const override { return static_cast<uint8_t>(SpeedOfCategory(m_nValue)); }
  uint8_t GetCategory() const override { return m_nValue; }
};

class SpeedCategoryImpl final : public Encoding<SpeedCategoryImpl, AttrSpeedCategoryStd,
                                                FixedWidth<AttrSpeedCategoryStd::kBits>> {
 public:
  static constexpr EncodingId kId{"SC", 0x03000000};

  // Unlike its values, which are of the type "Speed".
  const char* TypeName() const override { return "Speed Category"; }
};
