#include "common/attr/attr_polyline.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

bool GetEndPoint(FeatureId id, const FeatType& type, VeskReader* pReader, bool bLast,
                 BinPoint& point) {
  point = BinPoint();
  if (!pReader) return false;
  const auto* pShape =
      pReader->GetAttribute<AttrPolyline>(id, pReader->GetAttrId(type, KivSymbol::SHAPE_LINE));
  if (pShape) point = bLast ? pShape->GetLastPoint() : pShape->GetFirstPoint();
  return point != BinPoint();
}

}  // namespace

bool VeskHelperEx::GetShapeLineFirstPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                          BinPoint& point) {
  return GetEndPoint(id, type, pReader, false, point);
}

bool VeskHelperEx::GetShapeLineLastPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                         BinPoint& point) {
  return GetEndPoint(id, type, pReader, true, point);
}
