#include <ostream>

#include "common/attr/road/route_attrs_value.h"
#include "common/geometry/bin_segment.h"
#include "common/stream/output_stream.h"
#include "utility/route/route_attr_access.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

constexpr char kLineBreak[] = "\r\n\t";

std::string IdText(FeatureId id) {
  return std::to_string(id.SetId()) + ',' + std::to_string(id.Index());
}

std::string EdgeLine(const char* szLabel, DirectedEdgeId edge) {
  return szLabel + ("=(" + IdText(edge.m_id)) + ',' + std::to_string(edge.m_nDirection) + ')' +
         kLineBreak;
}

std::string NumberLine(const char* szLabel, int64_t nValue, const char* szBreak = kLineBreak) {
  return szLabel + ('=' + std::to_string(nValue)) + szBreak;
}

}  // namespace

bool VeskHelperEx::RouteAttrToKiv(FeatureId id, const RouteAttrsValue& value, OutputStream* pOut,
                                  VeskReader* pReader) {
  std::string strText = kLineBreak + ("FeatureID=(" + IdText(id)) + ')' + kLineBreak;
  strText += NumberLine("Road Type", value.GetRoadType());
  strText += NumberLine("Road SubType", value.GetSubRoadType());
  strText += NumberLine("Speed", value.GetSpeed(), "\n");
  strText += NumberLine("FunctionClass", value.GetFunctionClass());
  strText += NumberLine("Length", value.GetLength());
  strText += NumberLine("Is Forward open", value.IsTrafficDirectionFlowOpen(true));
  strText += NumberLine("Is backward open", value.IsTrafficDirectionFlowOpen(false));
  strText += NumberLine("Forward turn cost", value.GetTurnCost(true));
  strText += NumberLine("Backward turn cost", value.GetTurnCost(false));
  DirectedEdgeId upLink;
  if (value.GetUpLink(upLink, true)) strText += EdgeLine("Forward uplink", upLink);
  if (value.GetUpLink(upLink, false)) strText += EdgeLine("Backward uplink", upLink);
  // The dump only says that a shortcut has a down link, not which.
  if (IsShortcut(id, pReader)) strText += EdgeLine("downlink", DirectedEdgeId());
  return pOut && pOut->WriteString(strText.c_str()) >= 0;
}

void VeskHelperEx::ShapePointsToStatistics(FeatureId id, const std::vector<BinPoint>& vPoints,
                                           std::ostream& out) {
  for (size_t i = 0; i < vPoints.size(); ++i) {
    out << IdText(id) << ',' << i << ',' << vPoints[i].m_nY << ',' << vPoints[i].m_nX << std::endl;
  }
}

void VeskHelperEx::ShapePointsToStatistics_AFLF(FeatureId id, const std::vector<BinPoint>& vPoints,
                                                std::ostream& out, VeskReader*) {
  int64_t nMetres = 0;
  for (size_t i = 1; i < vPoints.size(); ++i) {
    nMetres += static_cast<int64_t>(BinSegment(vPoints[i - 1], vPoints[i]).EarthDist());
  }
  out << IdText(id) << ',' << vPoints.size() << ',' << nMetres << std::endl;
}

void VeskHelperEx::ShapePointsToStatistics_RF(FeatureId id, const std::vector<BinPoint>& vPoints,
                                              std::ostream& out, VeskReader* pReader) {
  const uint32_t nMetres = RouteAttrAccess::Instance().GetLength(id, pReader);
  out << IdText(id) << ',' << vPoints.size() << ',' << nMetres << std::endl;
}
