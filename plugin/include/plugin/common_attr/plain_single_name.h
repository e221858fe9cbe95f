// What the two plain encodings of a single name share. Stored from the next byte boundary: the
// name and then its language tag, each ended by a NUL.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/common_attr/single_name_value.h"

class PlainSingleName : public SingleNameValue {
 public:
  using SingleNameValue::SingleNameValue;

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  // Refuses an empty name, and a name or tag with a NUL in it, which would not read back.
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
};

class PlainSingleNameEncoding : public ByteAligned {
 private:
  int Measure(RecordCursor& in) const override;
};
