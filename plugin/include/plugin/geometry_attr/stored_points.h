// Points and boxes as the geometry encodings store them in full: x, then y, 32 bits each.
#pragma once

#include "common/bits/bit_cursor.h"
#include "common/geometry/bin_rectangle.h"
#include "common/stream/record_writer.h"

constexpr uint32_t kStoredRectangleBits = 2 * BinPoint::kStoredBits;

inline BinPoint ReadPoint(BitCursor& in) { return {in.I32(), in.I32()}; }

inline BinRectangle ReadRectangle(BitCursor& in) { return {ReadPoint(in), ReadPoint(in)}; }

// The points nFirst to nLast of an array that starts at the cursor.
inline bool ReadPlainPoints(BitCursor& in, uint32_t nFirst, uint32_t nLast, BinPoint* pOut) {
  return in.Skip(uint64_t{nFirst} * BinPoint::kStoredBits) &&
         in.CopyBits(pOut, (uint64_t{nLast} - nFirst + 1) * BinPoint::kStoredBits);
}

inline RecordWriter& WritePoint(RecordWriter& out, BinPoint point) {
  return out.I32(point.m_nX).I32(point.m_nY);
}

inline RecordWriter& WriteRectangle(RecordWriter& out, const BinRectangle& box) {
  return WritePoint(WritePoint(out, box.m_ptMin), box.m_ptMax);
}

// Coordinates wrap round in 32 bits, so that any stored offset has a result.
constexpr BinPoint Moved(BinPoint point, BinVector offset) {
  return {static_cast<int32_t>(point.m_nX + offset.m_nX),
          static_cast<int32_t>(point.m_nY + offset.m_nY)};
}
