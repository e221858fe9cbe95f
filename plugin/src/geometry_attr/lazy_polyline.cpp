/*
 * Serves a line whose points are fetched on request instead of at decoding. GetPoints hands the
 * cache a callback to ReadPoints, and the whole line, single points and text output all go through
 * it. Assign takes the other way and puts points straight into the cache, as CopyShapeOf does with
 * another attribute's line.
 */
#include "plugin/geometry_attr/lazy_polyline.h"

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_shapes.h"

const BinPoint* LazyPolyline::GetPoints(uint32_t nFirst, uint32_t nLast) const {
  return m_cache.Get(nFirst, nLast, m_nPoints,
                     [&](BinPoint* pOut) { return ReadPoints(nFirst, nLast, pOut); });
}

const BinPolyline* LazyPolyline::GetPolyline() const {
  // The view is a member that the next call overwrites, so a caller must not keep the pointer
  // across calls.
  m_view = {m_nPoints, GetPoints(0, m_nPoints - 1)};
  return m_view.m_pPoints ? &m_view : nullptr;
}

BinPoint LazyPolyline::PointAt(uint32_t nIndex) const {
  const BinPoint* pPoint = GetPoints(nIndex, nIndex);
  return pPoint ? *pPoint : BinPoint();
}

bool LazyPolyline::ToKiv(OutputStream* pOut) const {
  const BinPolyline* pLine = GetPolyline();
  return pLine && WriteKivText(pOut, KivLineString(pLine->m_pPoints, pLine->m_nCount).ToString());
}

void LazyPolyline::Assign(std::vector<BinPoint> vPoints) {
  // The count has to be taken before the move, which leaves the vector without its points.
  m_nPoints = static_cast<uint32_t>(vPoints.size());
  m_cache.Assign(std::move(vPoints));
}

VESK_RESULT_CODE LazyPolyline::CopyShapeOf(FeatureId id) {
  if (!Reader()) return VESK_INTERNAL_ERROR;
  const auto* pSource = Reader()->GetAttribute<AttrPolyline>(id, KivSymbol::SHAPE_LINE);
  if (!pSource) return VESK_NO_ATTRIBUTE;
  const BinPolyline* pLine = pSource->GetPolyline();
  if (!pLine) return VESK_INTERNAL_ERROR;
  Assign({pLine->begin(), pLine->end()});
  return VESK_OK;
}
