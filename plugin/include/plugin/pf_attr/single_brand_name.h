// The base of the brand-name values that hold one official name and no other.
#pragma once

#include <string>

#include "common/attr/poi/attr_brand_name.h"
#include "plugin/base/encoded_value.h"

class SingleBrandName : public EncodedValue<AttrBrandName> {
 public:
  using EncodedValue::EncodedValue;

  uint32_t GetON(const SingleName** ppNames) const override;
  uint32_t GetAN(const SingleName** ppNames) const override;
  uint32_t GetTN(const SingleName** ppNames) const override;

  // Takes the feature's "Name" where that is a single name.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 protected:
  SingleName m_name;
  std::string m_strText;  // the name with its language tag
};
