// The name and language tag that the values of the "SingleName" encodings hold.
#pragma once

#include "common/admin/single_name.h"
#include "common/attr/basic/attr_single_name.h"
#include "plugin/base/encoded_value.h"

class SingleNameValue : public EncodedValue<AttrSingleName> {
 public:
  using EncodedValue::EncodedValue;

  const char* GetName() const final;
  const char* GetLangTag() const final;

  bool ToKiv(OutputStream* pOut) const final;

 protected:
  // Takes the feature's "Street Name", or its "Name" if its type has no street names.
  VESK_RESULT_CODE CopyNameOf(FeatureId id);

  SingleName m_name;
};
