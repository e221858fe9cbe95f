// An airport's code, stored from the next byte boundary and ended by a NUL. The index key is only
// its first byte, in upper case, so the hits of a query still have to be compared with the text.
#pragma once

#include <string>

#include "common/attr/address/attr_airport.h"
#include "plugin/base/plain_text.h"

class AirportCodeStd final : public EncodedValue<AttrAirport> {
 public:
  using EncodedValue::EncodedValue;

  const char* GetName() const override;

  // The text is the code, without escapes.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  std::string m_strCode;
};

class AirportCodeImpl final : public Encoding<AirportCodeImpl, AirportCodeStd, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"AirportCode", 0x03000000};

  // -1 for an airport without a code.
  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) override;
  int KeysForQuery(const char* szQuery, uint32_t* pKeys) override;
};
