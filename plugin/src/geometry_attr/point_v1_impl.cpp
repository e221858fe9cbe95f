/*
 * Rebuilds a point from two one-byte steps and the rounded minimum corner of its feature's quad
 * cell, or takes it from another point attribute of the feature.
 */
#include "plugin/geometry_attr/point_v1_impl.h"

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/geometry_attr/stored_points.h"

namespace {

constexpr int32_t kCornerGrid = 10;

BinPoint ToGrid(BinPoint corner, int32_t nBias) {
  const BinPoint biased = Moved(corner, {nBias, nBias});
  // Integer division truncates towards zero, so the sign matters: with the bias of -9 for a
  // minimum corner, 25 becomes 16 and then 10, while -25 becomes -34 and then -30.
  return {biased.m_nX / kCornerGrid * kCornerGrid, biased.m_nY / kCornerGrid * kCornerGrid};
}

}  // namespace

BinRectangle PointV1::RoundQuadCell(const BinRectangle& cell) {
  return {ToGrid(cell.m_ptMin, 1 - kCornerGrid), ToGrid(cell.m_ptMax, kCornerGrid - 1)};
}

int PointV1::Decode(RecordCursor& in) {
  const BinVector offset{in.U8() * kUnitsPerStep, in.U8() * kUnitsPerStep};
  if (const auto cell = FindQuadCell(in)) m_point = Moved(RoundQuadCell(*cell).m_ptMin, offset);
  return in.BitsRead();
}

VESK_RESULT_CODE PointV1::FromFeature(FeatureId id) {
  if (!Reader()) return VESK_INTERNAL_ERROR;
  const int nKey = Reader()->GetAttrId(Reader()->GetFeatType(id), KivSymbol::SHAPE_POINT);
  // A feature type that lacks the attribute is an ordinary miss; a type that has it but yields no
  // value is an error.
  if (nKey == kNoAttribute) return VESK_NO_ATTRIBUTE;
  const auto* pSource = Reader()->GetAttribute<AttrPoint>(id, nKey);
  if (!pSource) return VESK_INTERNAL_ERROR;
  m_point.FromLatLon(pSource->GetLatitude(), pSource->GetLongitude());
  return VESK_OK;
}
