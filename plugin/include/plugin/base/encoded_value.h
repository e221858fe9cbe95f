// The base of every encoding's value class. A value class writes Decode and its interface's
// getters, and overrides only those other operations that its encoding really has.
#pragma once

#include "common/attr/attr_value.h"
#include "engine/reader/record_cursor.h"

template <class Interface>
class EncodedValue : public Interface {
 public:
  explicit EncodedValue(VeskReader* pReader) : m_pReader(pReader) {}

  int FromVesk(FeatureId id, const BYTE* pBuf, FilePosition nPos, uint32_t nBitOffset) final {
    RecordCursor in(m_pReader, id, pBuf, nPos, nBitOffset);
    return Decode(in);
  }

  bool FromKiv(const BYTE*, uint32_t) override { return false; }
  bool ToKiv(OutputStream*) const override { return false; }
  int ToVesk(OutputStream*) const override { return -1; }
  VESK_RESULT_CODE FromFeature(FeatureId) override { return VESK_NOT_SUPPORTED; }
  int GetRelevance(const char*) const override { return -1; }

 protected:
  VeskReader* Reader() const { return m_pReader; }

 private:
  // Replaces the content with the value at the cursor, and gives `in.BitsRead()`.
  virtual int Decode(RecordCursor& in) = 0;

  VeskReader* m_pReader;
};
