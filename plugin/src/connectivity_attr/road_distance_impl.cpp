/*
 * Holds a road length in whole metres, taken from a record, from KIV text or by measuring the
 * polyline of a feature.
 */
#include "plugin/connectivity_attr/road_distance_impl.h"

#include <algorithm>
#include <cmath>

#include "common/attr/shape/attr_polyline.h"
#include "common/geometry/bin_segment.h"
#include "common/kiv/kiv_symbol.h"
#include "common/stream/record_writer.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/base/value_text.h"

namespace {

// Adds up the distances between neighbouring points and rounds half up, so 12.5 gives 13. A line
// of one point has no segment and gives 0.
uint32_t RoundedLength(const BinPolyline& line) {
  double dMetres = 0;
  for (uint32_t i = 1; i < line.m_nCount; ++i) {
    dMetres += BinSegment(line.m_pPoints[i - 1], line.m_pPoints[i]).EarthDist();
  }
  const double dRounded = std::floor(dMetres + 0.5);
  // The limit is checked before the cast, as converting a double that does not fit is undefined.
  return dRounded < UINT32_MAX ? static_cast<uint32_t>(dRounded) : UINT32_MAX;
}

}  // namespace

int RoadDistance::Decode(RecordCursor& in) {
  const uint32_t nMetres = in.U32();
  // A failed read keeps the length held so far.
  if (in.Ok()) m_nMetres = nMetres;
  return in.BitsRead();
}

int RoadDistance::ToVesk(OutputStream* pOut) const {
  return RecordWriter(pOut).U32(m_nMetres).BitsWritten();
}

bool RoadDistance::FromKiv(const BYTE* pText, uint32_t nLength) {
  const int32_t nMetres = LeadingInteger(KivText(pText, nLength));
  // Text cannot set a length of 0; the old one stays.
  if (nMetres == 0) return false;
  m_nMetres = static_cast<uint32_t>(nMetres);
  return true;
}

bool RoadDistance::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, std::to_string(static_cast<int32_t>(m_nMetres)));
}

VESK_RESULT_CODE RoadDistance::FromFeature(FeatureId id) {
  // Cleared first, so that each failure below leaves 0.
  m_nMetres = 0;
  if (!Reader()) return VESK_INTERNAL_ERROR;
  const int nKey = Reader()->GetAttrId(Reader()->GetFeatType(id), KivSymbol::SHAPE_LINE);
  if (nKey == kNoAttribute) return VESK_INTERNAL_ERROR;
  const auto* pShape = Reader()->GetAttribute<AttrPolyline>(id, nKey);
  if (!pShape) return VESK_NO_ATTRIBUTE;
  const BinPolyline* pLine = pShape->GetPolyline();
  if (!pLine || pLine->m_nCount == 0) return VESK_INTERNAL_ERROR;
  // A shape shorter than half a metre counts as 1, so a length of 0 after this call means that
  // none was found.
  m_nMetres = std::max(RoundedLength(*pLine), 1u);
  return VESK_OK;
}
