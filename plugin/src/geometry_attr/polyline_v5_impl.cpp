/*
 * Decodes a line whose body is preceded by its length in bits. ReadBody cuts the body out, and
 * Decode copies it and then reads the stored ends and the point count, which leaves m_blocks at
 * the block data. ReadBlocks later works from that copy. Measure needs the length alone.
 */
#include "plugin/geometry_attr/polyline_v5_impl.h"

#include "plugin/geometry_attr/end_point_offsets.h"

void PolylineV5Impl::ParseCommonData(CommonDataReader& in) {
  m_nMaxGroupBitSize = in.U32();
  m_nMinGroupBitSize = in.U32();
  LoadTables(in, kTableCount);
}

int PolylineV5Impl::Measure(RecordCursor& in) const {
  ReadBody(in);
  return in.BitsRead();
}

BitCursor PolylineV5Impl::ReadBody(BitCursor& in) const {
  const uint32_t nBits = ReadCount(kLengths, in);
  const uint32_t nStart = in.Position();
  // A length beyond the end of the record gives an empty cursor.
  if (!in.Skip(nBits)) return {};
  BitCursor body(in.Data(), BytesForBits(in.Position()), nStart);
  body.EndAt(in.Position());
  return body;
}

uint32_t PolylineV5Impl::ReadPointCount(BitCursor& body) const {
  const uint32_t nPoints = ReadCount(kCounts, body);
  // Checked before BlocksOf, whose unsigned subtraction would wrap for a smaller count.
  if (nPoints < JunctionPolyline::kMinPoints) {
    body.Fail();
    return 0;
  }
  // A deviation may take no bits, but a key point follows every full block.
  const PointBlocks blocks = BlocksOf(nPoints);
  body.Fit(blocks.m_nTableEntries, blocks.m_nLengthBits + BinPoint::kStoredBits);
  return body.Ok() ? nPoints : 0;
}

PointBlocks PolylineV5Impl::BlocksOf(uint32_t nPoints) const {
  // The division rounds down, so a last block that is not full gets no table entry.
  return {kPointsPerBlock, (nPoints - JunctionPolyline::kMinPoints) / kPointsPerBlock,
          BitsForGroupBitSizeDelta(), m_nMinGroupBitSize};
}

BinVector PolylineV5Impl::ReadDelta(BitCursor& body) const {
  // Widened before multiplying, so that a large code cannot overflow 32 bits.
  return {int64_t{ReadCode(kDeltas, body)} * kShapeGrid,
          int64_t{ReadCode(kDeltas, body)} * kShapeGrid};
}

int PolylineV5::Decode(RecordCursor& in) {
  // Has to be set before the ends are read, since the end reader looks up the road by it.
  m_id = in.Feature();
  m_blocks = KeepCopy(m_plugin.ReadBody(in));
  ReadStoredEnds(m_blocks);
  Reset(m_plugin.ReadPointCount(m_blocks));
  // The body has a cursor of its own, so its failure must be passed on to the record's cursor.
  return m_blocks.Ok() ? in.BitsRead() : in.Fail();
}

// By the time that the points are asked for, the reader has often moved on to other records.
BitCursor PolylineV5::KeepCopy(const BitCursor& body) {
  if (!body.Ok()) return {};
  // The copy starts at a whole byte and keeps the bit offset within it. A body at bit 13 with 20
  // bits left has offset 5, so 4 bytes are copied from byte 1 on, and the copy runs from bit 5 to
  // bit 25.
  const uint32_t nFirstBit = body.Position() % kBitsPerByte;
  const uint32_t nBytes = BytesForBits(nFirstBit + body.BitsLeft());
  const size_t nRoom = size_t{nBytes} + BitCursor::kLookaheadBytes;
  // The buffer is reused and never shrinks; each new copy overwrites the bytes that the previous
  // m_blocks pointed to.
  if (m_vBody.size() < nRoom) m_vBody.resize(nRoom);
  std::copy_n(body.Data() + body.Position() / kBitsPerByte, nBytes, m_vBody.data());
  BitCursor copy(m_vBody.data(), nBytes, nFirstBit, BitCursor::kLookaheadBytes);
  copy.EndAt(nFirstBit + body.BitsLeft());
  return copy;
}

void PolylineV5::ReadStoredEnds(BitCursor& body) {
  m_ends = {};
  const EndFlags stored = EndFlags::Read(body);
  if (stored.m_bFirst) m_ends.m_first = m_endReader.ReadFirstPoint(body, m_id);
  if (stored.m_bLast && body.Ok()) {
    // The stored offset is added to the first point, so that one must be read before; if it is
    // unset, the body fails.
    m_ends.m_last = m_endReader.ReadLastPoint(body, m_id, GetFirstPoint());
  }
}

bool PolylineV5::ReadBlocks(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  // Reading moves the cursor, so a copy is used and m_blocks stays at the first block for the next
  // request.
  BitCursor in = m_blocks;
  const PointBlocks blocks = m_plugin.BlocksOf(GetNumberOfPoints());
  return blocks.Read(
      in, nFirst, nLast, pOut, [&](uint32_t nIndex) { return ReadKeyPoint(in, nIndex); },
      [&] { return m_plugin.ReadDelta(in); });
}
