// The bases of the encodings that store, from a byte boundary, a count and that many records of
// whole bytes. The value class says what a record is:
//
//   static constexpr uint32_t kMinRecordBytes;
//   static void ReadRecord(BitCursor& in, Record* pRecord);  // only passes over it, given null
#pragma once

#include <vector>

#include "plugin/base/encoding.h"
#include "plugin/base/hand_out.h"
#include "plugin/base/read_list.h"

// `Base` is the EncodedValue of the interface.
template <class Value, class Record, class Base>
class AlignedList : public Base {
 public:
  // A value class with a narrower count hides this with its own.
  static constexpr uint32_t kCountBits = 32;

  using Base::Base;

  static int Parse(BitCursor& in, std::vector<Record>* pRecords) {
    in.Align();
    const uint32_t nCount = in.Count(Value::kCountBits, Value::kMinRecordBytes * kBitsPerByte);
    ReadList(in, nCount, pRecords, &Value::ReadRecord);
    return in.BitsRead();
  }

 protected:
  uint32_t Count() const { return static_cast<uint32_t>(m_vRecords.size()); }

  std::vector<Record> m_vRecords;

 private:
  int Decode(RecordCursor& in) final { return Parse(in, &m_vRecords); }
};

template <class Value>
class AlignedListEncoding : public ByteAligned {
 private:
  int Measure(RecordCursor& in) const final { return Value::Parse(in, nullptr); }
};
