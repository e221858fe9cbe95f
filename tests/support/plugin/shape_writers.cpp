/*
 * Writes points, lines and areas as records that need no common data. The Std forms store full
 * coordinates, while PointV1 and PointV2 store the distance from the lower corner of the feature's
 * quad cell. Those two therefore need a feature that already has a spatial key in the set. The
 * partial forms refer to another shape by number and add the piece's own data.
 */
#include "support/plugin/shape_writers.h"

#include <stdexcept>

#include "engine/key/spatial_key_generator.h"
#include "support/utility/code_writers.h"

namespace test {
namespace {

BitWriter& AppendPoints(BitWriter& out, const Points& vPoints) {
  for (const BinPoint& point : vPoints) out.I32(point.m_nX).I32(point.m_nY);
  return out;
}

BinPoint LowerCornerOf(const SetWriter& set, uint32_t nFeature) {
  const BinPoint corner = QuadCellOf(set, nFeature).m_ptMin;
  if (corner.IsUnset()) throw std::invalid_argument("the feature has no cell");
  return corner;
}

// Counts steps of 20 units from a base that is a multiple of 10. Taking 9 off makes the truncating
// division round a negative corner down: -11 gives the base -20. Adding 10 picks the nearest step,
// so coordinate 35 gives 65 / 20 = 3, which stands for 40.
uint32_t CoarseSteps(int32_t nCorner, int32_t nCoordinate) {
  const int32_t nSteps = (nCoordinate - (nCorner - 9) / 10 * 10 + 10) / 20;
  // The result has to fit the single byte that EncodePointV1 writes.
  if (nSteps < 0 || nSteps > UINT8_MAX) throw std::invalid_argument("the cell is too large");
  return nSteps;
}

}  // namespace

BinRectangle QuadCellOf(const SetWriter& set, uint32_t nFeature, bool bExactBox, int nLevelLimit) {
  BinRectangle cell;
  unsigned nLevel = 0;
  const SpatialKey nKey = set.KeyOf(nFeature);
  // Without a key there is nothing to look up, and the box keeps its initial state.
  if (nKey != kUnkeyedFeatureKey) {
    set.Keys().QueryQuadcell(nKey, cell.m_ptMin, cell.m_ptMax, nLevel, bExactBox, nLevelLimit);
  }
  return cell;
}

BitWriter EncodePolylineStd(const Points& vPoints) {
  return AppendPoints(BitWriter().Align().U32(static_cast<uint32_t>(vPoints.size())), vPoints);
}

BitWriter EncodePolygonStd(const Rings& vRings) {
  Points vAll;
  BitWriter ringEnds;
  for (const Points& vRing : vRings) {
    vAll.insert(vAll.end(), vRing.begin(), vRing.end());
    // Stores running totals instead of ring sizes: rings of 4 and 3 points give 4 and 7. The last
    // total is thus the number of all points, which is not written separately.
    ringEnds.U32(static_cast<uint32_t>(vAll.size()));
  }
  BitWriter out;
  out.Align().Append(EncodeBoundingBox(BoundsOf(vAll)));
  return AppendPoints(out.U32(static_cast<uint32_t>(vRings.size())).Append(ringEnds), vAll);
}

BitWriter EncodeBoundingBox(const BinRectangle& box) {
  return EncodePointStd(box.m_ptMin).Append(EncodePointStd(box.m_ptMax));
}

BitWriter EncodePointStd(BinPoint point) { return BitWriter().I32(point.m_nX).I32(point.m_nY); }

BitWriter EncodePointV1(const SetWriter& set, uint32_t nFeature, BinPoint point) {
  const BinPoint corner = LowerCornerOf(set, nFeature);
  return BitWriter()
      .U8(CoarseSteps(corner.m_nX, point.m_nX))
      .U8(CoarseSteps(corner.m_nY, point.m_nY));
}

BitWriter EncodePointV2(const SetWriter& set, uint32_t nFeature, BinPoint point) {
  const BinPoint corner = LowerCornerOf(set, nFeature);
  BitWriter out;
  // Halving drops the odd unit, so a distance of 7 is stored as 3 and stands for 6.
  WriteVInt32(out, (point.m_nX - corner.m_nX) / 2);
  return WriteVInt32(out, (point.m_nY - corner.m_nY) / 2);
}

BitWriter EncodePartialPolylineStd(uint32_t nReference, uint32_t nBegin, uint32_t nEnd) {
  return BitWriter().U32(nReference).U32(nBegin).U32(nEnd);
}

BitWriter EncodePartialPolygonStd(uint32_t nReference, const AreaPiece& piece) {
  BitWriter out;
  out.Align().U32(nReference).U8(piece.m_nCellType).Append(EncodeBoundingBox(piece.m_cell));
  // Both counts come before the two lists, so the length of each is known before its first entry.
  out.U32(static_cast<uint32_t>(piece.m_vHoles.size()));
  out.U32(static_cast<uint32_t>(piece.m_vArcs.size()));
  for (const uint32_t nHole : piece.m_vHoles) out.U32(nHole);
  for (const EntryExitPair& arc : piece.m_vArcs) out.U32(arc.m_nEntry).U32(arc.m_nExit);
  return out;
}

}  // namespace test
