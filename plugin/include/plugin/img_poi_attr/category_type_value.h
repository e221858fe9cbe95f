// The main type and sub type that the values of both "CategoryType" encodings hold.
#pragma once

#include <string>

#include "common/attr/display/attr_category_type.h"
#include "plugin/base/encoded_value.h"

class CategoryTypeValue : public EncodedValue<AttrCategoryType> {
 public:
  using EncodedValue::EncodedValue;

  uint8_t GetMainType() const final { return m_nMainType; }
  const char* GetSubType() const final { return m_strSubType.c_str(); }

 protected:
  uint8_t m_nMainType = 0;
  std::string m_strSubType;
};
