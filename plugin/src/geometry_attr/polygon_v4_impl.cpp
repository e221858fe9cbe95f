#include "plugin/geometry_attr/polygon_v4_impl.h"

#include <algorithm>
#include <utility>

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "utility/codec/var_int.h"

namespace {

// Ring sizes and deviations may take no bits, so a record's size alone would allow a value far too
// many. Measuring needs no such bound: the blocks of so many points have to fit in the record.
constexpr uint32_t kMaxPoints = 1 << 23;
// A table entry and the shortest key point.
constexpr uint32_t kMinBlockBits = PointBlocks::kUsualLengthBits + 2 * kBitsPerByte;

BinPoint ReadOffsetFrom(BitCursor& in, BinPoint corner) {
  return Moved(corner, {VarUInt32::Read(in), VarUInt32::Read(in)});
}

BinRectangle ReadBoundary(BitCursor& in) {
  const BinPoint corner = ReadPoint(in);
  return {corner, ReadOffsetFrom(in, corner)};
}

// The number of blocks of that many points. No points, more than `nMaxPoints`, or more than can
// follow, fail the cursor.
uint32_t FitBlocks(BitCursor& in, uint64_t nPoints, uint64_t nMaxPoints) {
  if (nPoints == 0 || nPoints > nMaxPoints) in.Fail();
  const uint64_t nBlocks = (nPoints - 1) / PolygonV4Impl::kPointsPerBlock + 1;
  return in.Fit(static_cast<uint32_t>(std::min<uint64_t>(nBlocks, UINT32_MAX)), kMinBlockBits);
}

}  // namespace

PointBlocks PolygonV4Impl::ReadRings(BitCursor& in, std::vector<uint32_t>* pRingEnds) const {
  const uint64_t nMaxPoints = pRingEnds ? kMaxPoints : UINT64_MAX;
  const uint32_t nRings = ReadCount(kRingCounts, in);
  FitBlocks(in, nRings, nMaxPoints);  // a polygon has no more rings than points
  uint64_t nPoints = 0;
  for (uint32_t i = 0; i < nRings && in.Ok(); ++i) {
    nPoints += ReadCount(kRingSizes, in);
    if (pRingEnds) pRingEnds->push_back(static_cast<uint32_t>(nPoints));
  }
  return {kPointsPerBlock, FitBlocks(in, nPoints, nMaxPoints)};
}

int PolygonV4Impl::Measure(RecordCursor& in) const {
  ReadBoundary(in);
  const PointBlocks blocks = ReadRings(in, nullptr);
  blocks.SeekBlock(in, blocks.m_nTableEntries);
  return in.BitsRead();
}

int PolygonV4::Decode(RecordCursor& in) {
  const std::optional<BinRectangle> query = std::exchange(m_query, std::nullopt);
  Reset();
  m_boundary = ReadBoundary(in);
  if (in.Ok() && query && query->GetRelationship(m_boundary) == BinRectangle::kDisjoint) return 0;

  m_blocks = m_plugin.ReadRings(in, &m_vRingEnds);
  m_table = in.Place();
  if (!m_blocks.SeekBlock(in, m_blocks.m_nTableEntries)) Reset();
  m_table.m_nEnd = in.Position();
  return in.BitsRead();
}

bool PolygonV4::ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  RecordCursor in(Reader(), m_table);
  return m_blocks.Read(
      in, nFirst, nLast, pOut, [&](uint32_t) { return ReadOffsetFrom(in, m_boundary.m_ptMin); },
      [&] { return m_plugin.ReadDelta(in); });
}

VESK_RESULT_CODE PolygonV4::FromFeature(FeatureId id) {
  if (!Reader()) return VESK_INTERNAL_ERROR;
  const auto* pSource = Reader()->GetAttribute<AttrPolygon>(id, KivSymbol::SHAPE_RING);
  if (!pSource) return VESK_NO_ATTRIBUTE;
  const uint32_t* pRingEnds = nullptr;
  const BinPoint* pPoints = nullptr;
  const uint32_t nRings = pSource->GetRings(&pRingEnds);
  const uint32_t nPoints = pSource->GetPoints(&pPoints);
  if (nRings == 0 || nPoints == 0) return VESK_INTERNAL_ERROR;
  Assign(*pSource->GetBoundary(), {pRingEnds, pRingEnds + nRings}, {pPoints, pPoints + nPoints});
  return VESK_OK;
}
