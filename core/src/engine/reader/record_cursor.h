// The cursor through which an encoding reads a stored value. It stands at the value's first bit and
// ends where the feature's record ends:
//
//   RecordCursor in(pReader, id, pBuf, nPos, nBitOffset);
//   m_nSpeed = in.Bits(kSpeedBits);
//   return in.BitsRead();
//
// With a reader, the bytes are those of the feature's record from file position `nPos` on, whether
// or not `pBuf` points to them; a position outside the record gives a failed cursor. They stay in
// place for as long as the cursor lives, whatever else is read through the reader meanwhile. A
// value that comes back later for more keeps Place, not the cursor and not its bytes.
//
// A buffer that comes without a reader, or without a file position, is read on the caller's word.
#pragma once

#include <utility>

#include "common/base/feature_id.h"
#include "common/base/types.h"
#include "common/bits/bit_cursor.h"
#include "engine/reader/record_store.h"

class VeskReader;

// Where a value, or a part of one, is stored.
struct RecordPlace {
  static constexpr uint32_t kRecordEnd = UINT32_MAX;

  FeatureId m_id;
  const BYTE* m_pBuf = nullptr;  // only a buffer that the caller vouches for
  FilePosition m_nPos = 0;
  uint32_t m_nBitOffset = 0;
  // The Position after the value's last bit, or kRecordEnd where that is not known.
  uint32_t m_nEnd = kRecordEnd;
};

class RecordCursor : public BitCursor {
 public:
  RecordCursor(VeskReader* pReader, FeatureId id, const BYTE* pBuf, FilePosition nPos,
               uint32_t nBitOffset)
      : m_pReader(pReader), m_id(id), m_nPos(nPos) {
    if (!pReader || nPos == 0) {
      BitCursor::operator=(Unbounded(pBuf, nBitOffset));
      return;
    }
    m_record = Pin(*pReader, id, nPos);
    if (!m_record) return;
    const uint32_t nSkipped = nPos - m_record->m_nValuesAddress;
    BitCursor::operator=(BitCursor(m_record->Values() + nSkipped,
                                   m_record->m_nValuesSize - nSkipped, nBitOffset,
                                   kLookaheadBytes));
  }

  // Ends at the place's end, when that is known.
  RecordCursor(VeskReader* pReader, const RecordPlace& place)
      : RecordCursor(pReader, place.m_id, place.m_pBuf, place.m_nPos, place.m_nBitOffset) {
    if (place.m_nEnd != RecordPlace::kRecordEnd) EndAt(place.m_nEnd);
  }

  // Null when the cursor was made without one.
  VeskReader* Reader() const { return m_pReader; }
  FeatureId Feature() const { return m_id; }

  // The file position of Data. With Data and Position, it is what a nested FromVesk or BitSize
  // takes.
  FilePosition FilePos() const { return m_nPos; }

  // Where the cursor stands, in a form that outlasts it. It ends with the record until the caller
  // sets its end.
  RecordPlace Place() const { return {m_id, m_record ? nullptr : Data(), m_nPos, Position()}; }

 private:
  static RecordPin Pin(VeskReader& reader, FeatureId id, FilePosition nPos);

  VeskReader* m_pReader;
  FeatureId m_id;
  FilePosition m_nPos;
  RecordPin m_record;
};
