/*
 * Reads and writes a piece of a polygon in a byte-aligned layout: the fixed fields with both list
 * lengths, then the hole indexes, then the entry and exit pairs. Parse keeps a cursor at the start
 * of the lists and moves the caller's past them. Measure needs no more than that, while Decode
 * fills the lists afterwards from the kept cursor.
 */
#include "plugin/partial_feature_attr/partial_polygon_std_impl.h"

#include "plugin/geometry_attr/stored_points.h"

namespace {

constexpr uint32_t kPairBits = 64;

struct StoredPiece {
  uint32_t m_nReference;
  uint8_t m_nCellType;
  BinRectangle m_cell;
  uint32_t m_nHoles;
  uint32_t m_nPairs;
  BitCursor m_lists;
};

StoredPiece Parse(BitCursor& in) {
  in.Align();
  // The braces fix the order of the reads, and the last element copies the cursor as it stands
  // after them, at the first hole index.
  const StoredPiece stored{in.U32(), in.U8(), ReadRectangle(in), in.U32(), in.U32(), in};
  // Widened first, since 2^26 pairs of 64 bits already overflow 32 bits.
  in.Skip(uint64_t{stored.m_nHoles} * PolygonPiece::kHoleBits +
          uint64_t{stored.m_nPairs} * kPairBits);
  return stored;
}

}  // namespace

int PartialPolygonStdImpl::Measure(RecordCursor& in) const {
  Parse(in);
  return in.BitsRead();
}

void PartialPolygonStd::Reset() {
  PartialPolygonValue::Reset();
  m_piece.m_nReference = FeatureId::kInvalidIndex;
}

int PartialPolygonStd::Decode(RecordCursor& in) {
  Reset();
  StoredPiece stored = Parse(in);
  // A failed parse must return before its counts size the vectors.
  if (!in.Ok()) return -1;
  m_piece.m_nReference = stored.m_nReference;
  m_piece.m_nCellType = stored.m_nCellType;
  m_piece.m_cell = stored.m_cell;
  m_piece.m_vHoles.resize(stored.m_nHoles);
  m_piece.m_vPairs.resize(stored.m_nPairs);
  for (uint32_t& nHole : m_piece.m_vHoles) nHole = stored.m_lists.U32();
  for (EntryExitPair& pair : m_piece.m_vPairs) pair = {stored.m_lists.U32(), stored.m_lists.U32()};
  return in.BitsRead();
}

int PartialPolygonStd::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align().U32(m_piece.m_nReference).U8(m_piece.m_nCellType);
  WriteRectangle(out, m_piece.m_cell).U32(GetHoleIndexes(nullptr)).U32(GetEntryExitPairs(nullptr));
  for (const uint32_t nHole : m_piece.m_vHoles) out.U32(nHole);
  for (const EntryExitPair& pair : m_piece.m_vPairs) out.U32(pair.m_nEntry).U32(pair.m_nExit);
  return out.BitsWritten();
}
