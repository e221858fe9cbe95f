// What the two plain encodings of a list of names share. Stored from the next byte boundary: one
// byte each for the number of names and the ends of the first three sections, then every name and
// its language tag, each ended by a NUL.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/common_attr/multi_name_value.h"

class PlainMultiName : public MultiNameValue {
 public:
  using MultiNameValue::MultiNameValue;

 private:
  int Decode(RecordCursor& in) final;
};

class PlainMultiNameEncoding : public ByteAligned {
 private:
  int Measure(RecordCursor& in) const final;
};
