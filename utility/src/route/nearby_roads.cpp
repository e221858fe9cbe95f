#include <algorithm>

#include "common/geometry/meridian_boxes.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "utility/route/vesk_helper_ex.h"

// Near the 180th meridian the square is searched on both sides. A road that meets both boxes is
// listed once.
void VeskHelperEx::QueryBaseEdges(BinPoint center, int nDistance, std::vector<FeatureId>& vRoads,
                                  VeskReader* pReader) {
  if (!pReader || nDistance < 0) return;
  const size_t nFirst = vRoads.size();
  // The roads of the first box, among which those of the second may be found again.
  size_t nEndOfFirstBox = nFirst;
  const MeridianBoxes vBoxes =
      BoxesOfSpan(SaturateToInt32(int64_t{center.m_nY} - nDistance),
                  SaturateToInt32(int64_t{center.m_nY} + nDistance),
                  int64_t{center.m_nX} - nDistance, int64_t{center.m_nX} + nDistance);
  for (const BinRectangle& box : vBoxes) {
    std::string strTags;
    GetTagsByRect(box, strTags, pReader);
    ResultSet roads;
    const VESK_RESULT_CODE nResult =
        pReader->Query(roads, KivSymbol::RECORD_TYPE_ROAD, box, nullptr, nullptr, strTags.c_str());
    if (Failed(nResult)) {
      vRoads.resize(nFirst);
      return;
    }
    const bool bSecondBox = &box != vBoxes.data();
    for (FeatureId id; roads.Next(true);) {
      roads.GetFeatureId(id);
      const auto itFirstBoxEnd = vRoads.begin() + nEndOfFirstBox;
      if (!bSecondBox || std::find(vRoads.begin() + nFirst, itFirstBoxEnd, id) == itFirstBoxEnd) {
        vRoads.push_back(id);
      }
    }
    nEndOfFirstBox = vRoads.size();
  }
}
