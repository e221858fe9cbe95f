// The names drawn along a road, as the values of both "ImgRdName" encodings hold them: at most one
// official name and one route number.
#pragma once

#include "common/attr/basic/attr_multi_name.h"
#include "plugin/base/encoded_value.h"
#include "plugin/base/hand_out.h"

class ImgRdNameValue : public EncodedValue<AttrMultiName> {
 public:
  using EncodedValue::EncodedValue;

  int GetON(const SingleName** ppNames) const final { return Section(m_officialName, ppNames); }
  int GetAN(const SingleName** ppNames) const final { return NoSection(ppNames); }
  int GetRN(const SingleName** ppNames) const final { return Section(m_routeNumber, ppNames); }
  int GetEX(const SingleName** ppNames) const final { return NoSection(ppNames); }

  VESK_RESULT_CODE FromFeature(FeatureId) final { return VESK_INTERNAL_ERROR; }

 protected:
  // A name with an empty text is absent.
  SingleName m_officialName;
  SingleName m_routeNumber;

 private:
  static int Section(const SingleName& name, const SingleName** ppNames) {
    return HandOut(&name, !ppNames || name.m_strName.empty() ? 0 : 1, ppNames);
  }

  static int NoSection(const SingleName** ppNames) {
    return HandOut<SingleName>(nullptr, 0, ppNames);
  }
};
