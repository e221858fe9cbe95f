/*
 * Turns the getters' answers into text, one line for each group of answers. Every group fills a
 * Line, which drops absent items and comes out empty when no item is left. RouteAnswers joins the
 * groups in a fixed order, so two values can be compared as strings.
 */
#include "support/plugin/route_answers.h"

#include <sstream>

#include "common/geometry/bin_point.h"
#include "common/route/combined_attrs.h"
#include "common/route/restriction.h"
#include "common/time/time_related_info.h"

namespace test {
namespace {

// A label, followed by items with commas between them.
class Line {
 public:
  explicit Line(std::string strLabel = "") : m_strText(std::move(strLabel)) {}

  Line& Add(const std::string& strItem, bool bPresent = true) {
    // The count rises only for items that are present, so a dropped one leaves no stray comma. The
    // first item follows the label directly.
    if (bPresent) m_strText += (m_nItems++ > 0 ? ", " : "") + strItem;
    return *this;
  }
  // Zero counts as absent, while a negative value is listed.
  Line& Number(const std::string& strName, int64_t nValue) {
    return Add(strName + ' ' + std::to_string(nValue), nValue != 0);
  }
  // Set 0, index 3, forward reads as "0.3+"; a backward edge ends in a minus sign.
  Line& Edge(const std::string& strName, DirectedEdgeId edge) {
    return Add(strName + ' ' + std::to_string(edge.m_id.SetId()) + '.' +
                   std::to_string(edge.m_id.Index()) + (edge.IsForward() ? '+' : '-'),
               edge.IsValid());
  }

  // A label without items gives no line at all, not even a line break.
  std::string Text() const { return m_nItems > 0 ? m_strText + '\n' : ""; }

 private:
  std::string m_strText;
  int m_nItems = 0;
};

std::string Codes(const RouteAttrsValue& value) {
  Line line;
  line.Number("class", value.GetFunctionClass());
  // The type is added without a condition, so this line is there even when all other codes are
  // zero.
  line.Add("type " + std::to_string(value.GetRoadType()) + '/' +
           std::to_string(value.GetSubRoadType()));
  line.Number("category", value.GetSpeedCategory()).Number("speed", value.GetSpeed());
  line.Number("flow", value.GetTrafficDirectionFlow()).Number("side", value.GetDriveSideFlag());
  line.Add("through", value.IsThroughTraffic())
      .Add("toll", value.IsToll())
      .Add("ferry", value.IsFerry());
  return line.Add("hov", value.IsHov()).Add("unpaved", value.IsUnpavedRoad()).Text();
}

std::string Measures(const RouteAttrsValue& value) {
  DirectedEdgeId downLink;
  value.GetDownLink(downLink);
  Line line;
  line.Number("length", value.GetLength()).Number("highway", value.GetHighwayLength());
  line.Number("bridge", value.GetBridgeLength()).Number("tunnel", value.GetTunnelLength());
  return line.Edge("down", downLink).Number("count", value.GetDownLinkCount()).Text();
}

// The flag bEnd goes to each getter: false asks about the first shape point, true about the last.
std::string End(const RouteAttrsValue& value, bool bEnd) {
  DirectedEdgeId next, upLink;
  value.GetConnectedDirEdge(next, bEnd);
  value.GetUpLink(upLink, bEnd);
  BinPoint point;
  value.GetEndPoint(point, bEnd);
  Line line(bEnd ? "last: " : "first: ");
  line.Add("at " + std::to_string(point.m_nX) + ' ' + std::to_string(point.m_nY), !point.IsUnset());
  line.Edge("next", next).Number("angle", value.GetTurnCost(bEnd));
  line.Number("grade", value.GetGradeLevel(bEnd)).Edge("up", upLink);
  const Restriction* pWords = nullptr;
  const uint32_t nWords = value.GetRestrictions(&pWords, bEnd, 0);
  // The words keep the order in which GetRestrictions gives them, so two values with the same
  // restrictions in another order give different text.
  for (uint32_t i = 0; i < nWords; ++i) {
    std::ostringstream word;
    word << "restriction " << std::hex << WordToNumber(pWords[i]);
    line.Add(word.str());
  }
  return line.Text();
}

std::string Times(const TimeRelatedInfo& info) {
  Line line("time: ");
  line.Number("offset", info.m_zone.m_nOffset).Number("shift", info.m_zone.m_nDaylightShift);
  line.Number("daylight bytes", static_cast<int64_t>(info.m_zone.m_vDaylightPeriod.size()));
  for (const TimeRelatedRestriction& rule : info.m_vRestrictions) {
    // Only the length of a period is shown, not its bytes: rule 7 with 12 bytes reads "rule 7
    // bytes 12". A rule with an empty period is dropped by Number.
    line.Number("rule " + std::to_string(rule.m_nId) + " bytes",
                static_cast<int64_t>(rule.m_vPeriod.size()));
  }
  return line.Text();
}

}  // namespace

std::string RouteAnswers(const RouteAttrsValue& value) {
  // The time information is dereferenced without a check, so the value must give a pointer that is
  // not null.
  return Codes(value) + Measures(value) + End(value, false) + End(value, true) +
         Times(*value.GetTimeRelatedInfo());
}

}  // namespace test
