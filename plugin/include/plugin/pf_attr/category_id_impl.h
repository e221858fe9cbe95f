// A single category, stored in 32 bits.
#pragma once

#include "common/attr/poi/attr_category.h"
#include "plugin/base/encoding.h"

class CategoryIdStd final : public EncodedValue<AttrCategoryId> {
 public:
  static constexpr int kBits = 32;

  using EncodedValue::EncodedValue;

  int GetCategoryId() const override { return m_nId; }
  int GetRelevance(const char*) const override { return 0; }

 private:
  int Decode(RecordCursor& in) override {
    m_nId = in.I32();
    return in.BitsRead();
  }

  int m_nId = kNoCategory;
};

class CategoryIdImpl final
    : public Encoding<CategoryIdImpl, CategoryIdStd, FixedWidth<CategoryIdStd::kBits>> {
 public:
  static constexpr EncodingId kId{"CategoryID", 0x03000000};
};
