// What the two plain encodings of a single name share. Stored from the next byte boundary: the
// name and then its language tag, each ended by a NUL.
#pragma once

#include "common/admin/single_name.h"
#include "common/attr/attr_single_name.h"
#include "plugin/base/encoding.h"

class PlainSingleName : public EncodedValue<AttrSingleName> {
 public:
  using EncodedValue::EncodedValue;

  const char* GetName() const override;
  const char* GetLangTag() const override;

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  // Refuses an empty name.
  int ToVesk(OutputStream* pOut) const override;

 protected:
  SingleName m_name;

 private:
  int Decode(RecordCursor& in) override;
};

class PlainSingleNameEncoding : public ByteAligned {
 private:
  int Measure(RecordCursor& in) const override;
};
