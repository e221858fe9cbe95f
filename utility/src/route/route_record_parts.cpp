#include <algorithm>

#include "common/attr/road/attr_road_links.h"
#include "common/attr/road/attr_time_zone.h"
#include "common/route/junction_records.h"
#include "common/route/mandatory_attr.h"
#include "common/route/speed_category.h"
#include "road_attribute.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

// How to get from one feature id to another.
struct IdDistance {
  IdDistance(FeatureId own, FeatureId other) {
    m_bAddSets = VeskHelperEx::CalculateFeatureIdDelta(own.SetId(), other.SetId(), m_nSets);
    m_bAddIndexes = VeskHelperEx::CalculateFeatureIdDelta(own.Index(), other.Index(), m_nIndexes);
  }

  uint32_t m_nSets = 0;
  uint32_t m_nIndexes = 0;
  bool m_bAddSets = false;
  bool m_bAddIndexes = false;
};

void SetFromEdge(MandatoryAttr& header, FeatureId own, DirectedEdgeId edge) {
  const IdDistance distance(own, edge.m_id);
  header.m_nFromDirection = edge.IsForward();
  header.m_bAddFromSet = distance.m_bAddSets;
  header.m_nFromSetDelta = static_cast<uint16_t>(distance.m_nSets);
  header.m_bAddFromIndex = distance.m_bAddIndexes;
  header.m_nFromIndexDelta = distance.m_nIndexes;
}

void SetToEdge(MandatoryAttr& header, FeatureId own, DirectedEdgeId edge) {
  const IdDistance distance(own, edge.m_id);
  header.m_nToDirection = edge.IsForward();
  header.m_bAddToSet = distance.m_bAddSets;
  header.m_nToSetDelta = static_cast<uint16_t>(distance.m_nSets);
  header.m_bAddToIndex = distance.m_bAddIndexes;
  header.m_nToIndexDelta = distance.m_nIndexes;
}

void SortById(RestrictionList& vList) {
  std::stable_sort(vList.begin(), vList.end(),
                   [](Restriction a, Restriction b) { return a.m_nId < b.m_nId; });
}

void Convert(const std::vector<CTInfo>& vRecords, RestrictionList& vToEnd,
             RestrictionList& vFromEnd, TimeRelatedInfo* pTimeInfo) {
  for (const CTInfo& record : vRecords) {
    Restriction word = {};
    word.m_nKind = record.code;
    word.m_nId = record.id;
    word.m_nType = record.restrictionType;
    if (pTimeInfo && !record.attributes.empty()) {
      word.m_bTimeDependent = true;
      pTimeInfo->m_vRestrictions.push_back({word.m_nId, record.attributes});
    }
    if (record.edgeEnd == CTInfo::kAtLastPoint) vToEnd.push_back(word);
    if (record.edgeEnd == CTInfo::kAtFirstPoint) vFromEnd.push_back(word);
  }
  SortById(vToEnd);
  SortById(vFromEnd);
}

}  // namespace

bool VeskHelperEx::CalculateFeatureIdDelta(uint32_t nOwn, uint32_t nOther, uint32_t& nDelta) {
  nDelta = nOther > nOwn ? nOther - nOwn : nOwn - nOther;
  return nOther > nOwn;
}

void VeskHelperEx::GetMandatoryAttr(FeatureId id, const FeatType& type, MandatoryAttr& header,
                                    VeskReader* pReader) {
  DirectedEdgeId edge;
  header.m_bHasFromEdge = GetEdgeRef(id, edge, false, pReader);
  if (header.m_bHasFromEdge) SetFromEdge(header, id, edge);
  header.m_bHasToEdge = GetEdgeRef(id, edge, true, pReader);
  if (header.m_bHasToEdge) SetToEdge(header, id, edge);
  // What is missing is stored as all ones.
  header.m_nLength = GetFeatureLength(id, type, pReader);
  header.m_nBackwardAngle = GetFeatureAngle(id, type, pReader, false);
  header.m_nForwardAngle = GetFeatureAngle(id, type, pReader, true);
}

void VeskHelperEx::ConvertRestriction(const std::vector<CTInfo>& vRecords, RestrictionList& vToEnd,
                                      RestrictionList& vFromEnd, TimeRelatedInfo& timeInfo) {
  Convert(vRecords, vToEnd, vFromEnd, &timeInfo);
}

void VeskHelperEx::ConvertRestriction(const std::vector<CTInfo>& vRecords, RestrictionList& vToEnd,
                                      RestrictionList& vFromEnd) {
  Convert(vRecords, vToEnd, vFromEnd, nullptr);
}

void VeskHelperEx::GetBaseEdgeRestrictions(FeatureId id, const FeatType& type,
                                           RestrictionList& vToEnd, RestrictionList& vFromEnd,
                                           TimeRelatedInfo& timeInfo, VeskReader* pReader) {
  std::vector<CTInfo> vRecords;
  GetFeatureCtInfos(id, vRecords, type, pReader);
  ConvertRestriction(vRecords, vToEnd, vFromEnd, timeInfo);
}

void VeskHelperEx::GetBaseEdgeRestrictions(FeatureId id, RestrictionList& vToEnd,
                                           RestrictionList& vFromEnd, VeskReader* pReader) {
  std::vector<CTInfo> vRecords;
  GetFeatureCtInfos(id, vRecords, GetFeatType(id, pReader), pReader);
  ConvertRestriction(vRecords, vToEnd, vFromEnd);
}

void VeskHelperEx::GetTimeZone(FeatureId id, const FeatType& type, VeskReader* pReader,
                               TimeRelatedInfo& timeInfo) {
  const auto* pZone = ValueOf<AttrTimeZone>(id, type, pReader, KivSymbol::ATTRNAME_TIME_ZONE);
  if (!pZone) return;
  timeInfo.m_zone = pZone->GetTimeZone();
  if (timeInfo.m_zone.m_nDaylightShift == 0) timeInfo.m_zone.m_vDaylightPeriod.clear();
}

void VeskHelperEx::GetBaseEdgeGradeLevel(FeatureId id, const FeatType& type, GRADE_LEVEL& levels,
                                         VeskReader* pReader) {
  std::vector<GSInfo> vCrossings;
  GetFeatureGsInfos(id, vCrossings, type, pReader);
  for (const GSInfo& crossing : vCrossings) {
    (crossing.edgeEnd == GSInfo::kAtLastPoint ? levels.m_nToEnd : levels.m_nFromEnd) =
        crossing.gradeLevel;
  }
}

void VeskHelperEx::GetBaseEdgeUpLink(FeatureId id, const FeatType& type, uint8_t& nStatus,
                                     FeatureId& upLink, VeskReader* pReader) {
  const auto* pLink = ValueOf<AttrUpLink>(id, type, pReader, KivSymbol::ATTRNAME_UPLINK);
  nStatus = pLink ? pLink->GetStatus() : 0;
  if (pLink) upLink = pLink->GetEdgeId();
}

int VeskHelperEx::CalcSpeedCategory(double dSpeed) { return ::CalcSpeedCategory(dSpeed); }
