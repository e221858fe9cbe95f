#include "common/geometry/bin_rectangle.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

int32_t Moved(int32_t nCoordinate, int64_t nDistance) {
  return SaturateToInt32(nCoordinate + nDistance);
}

}  // namespace

void VeskHelperEx::QueryBaseEdges(BinPoint center, int nDistance, std::vector<FeatureId>& vRoads,
                                  VeskReader* pReader) {
  if (!pReader || nDistance < 0) return;
  const BinRectangle box = {Moved(center.m_nX, -nDistance), Moved(center.m_nY, -nDistance),
                            Moved(center.m_nX, nDistance), Moved(center.m_nY, nDistance)};
  std::string strTags;
  GetTagsByRect(box, strTags, pReader);
  ResultSet roads;
  const VESK_RESULT_CODE nResult =
      pReader->Query(roads, KivSymbol::RECORD_TYPE_ROAD, box, nullptr, nullptr, strTags.c_str());
  if (Failed(nResult)) return;
  while (roads.Next(true)) roads.GetFeatureId(vRoads.emplace_back());
}
