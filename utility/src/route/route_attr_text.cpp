#include "common/attr/route_attrs_value.h"
#include "common/kiv/kiv_symbol.h"
#include "common/stream/output_stream.h"
#include "engine/reader/vesk_reader.h"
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

bool VeskHelperEx::IsShortcut(FeatureId id, VeskReader* pReader) {
  const FeatType type = pReader ? pReader->GetFeatType(id) : FeatType();
  return type == KivSymbol::RECORD_TYPE_SC_2 || type == KivSymbol::RECORD_TYPE_SC_3 ||
         type == KivSymbol::RECORD_TYPE_SC_4 || type == KivSymbol::RECORD_TYPE_SC_5;
}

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
