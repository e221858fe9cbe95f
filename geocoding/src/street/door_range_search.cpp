// The road searcher's search for the span of a street's house numbers.
#include <algorithm>
#include <unordered_map>

#include "house_numbers.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/result_limit.h"
#include "street_lookup.h"
#include "street_walk.h"

namespace {

void Widen(DoorRange& span, const HouseNumberRange& range) {
  if (!range.IsValid()) return;
  const char* szFrom = range.GetFromNumber();
  const char* szTo = range.GetToNumber();
  span.Merge(LeadingNumber(szFrom) < LeadingNumber(szTo) ? DoorRange{szFrom, szTo}
                                                         : DoorRange{szTo, szFrom});
}

// Gives each road of a street the span of the connected stretch that it lies in, which is walked
// only once.
class StretchSpans {
 public:
  StretchSpans(const StreetData& data, std::string strStreet)
      : m_data(data),
        m_strStreet(std::move(strStreet)),
        m_walk(data.Reader(),
               [this](FeatureId roadId, const RoadSummary& road) { return Judge(roadId, road); }) {}

  // Null for a road without an address. Only the two ranges are set.
  const Road* SpanAround(FeatureId roadId) {
    const auto known = m_stretchOfRoad.find(roadId);
    if (known != m_stretchOfRoad.end()) return &m_vStretches[known->second];

    const AttrMultiLanguageStreetAddress* pRoad = m_data.Address(roadId);
    if (!pRoad) return nullptr;
    m_vStretches.emplace_back();
    AddNumbers(*pRoad);
    // A start of another name may join stretches that do not reach each other over it.
    m_bOneStretch = RdSearcher::IsSameRoad(pRoad, m_strStreet, false);
    m_walk.Forget();
    m_walk.AheadThenBehind(roadId);
    return &m_vStretches.back();
  }

 private:
  RoadRole Judge(FeatureId roadId, const RoadSummary& road) {
    const auto* pRoad = road.HasName(m_strStreet) ? m_data.Address(roadId) : nullptr;
    if (!pRoad) return RoadRole::kUnrelated;
    AddNumbers(*pRoad);
    if (m_bOneStretch) m_stretchOfRoad[roadId] = m_vStretches.size() - 1;
    return RoadRole::kOfStreet;
  }

  void AddNumbers(const AttrRoadStreets& road) {
    for (const StreetAddressEx& street : GetStreetAddressOfKind(road, kOfficialName)) {
      for (const HouseNumberInfo& numbers : HouseNumbersOf(street)) {
        Widen(m_vStretches.back().m_leftRange, numbers.GetHouseNumberLeft());
        Widen(m_vStretches.back().m_rightRange, numbers.GetHouseNumberRight());
      }
    }
  }

  const StreetData& m_data;
  const std::string m_strStreet;
  StreetWalk m_walk;
  std::vector<Road> m_vStretches;  // the last is the one being walked
  std::unordered_map<FeatureId, size_t> m_stretchOfRoad;
  bool m_bOneStretch = false;
};

void AddRoadsOfStreet(const StreetData& data, const Street& street, std::vector<Road>& vRoads) {
  StretchSpans spans(data, street.m_strName);
  for (const FeatureId roadId : data.RoadIds(street.m_id).value_or(std::vector<FeatureId>())) {
    const Road* pSpan = spans.SpanAround(roadId);
    if (!pSpan || !(pSpan->m_leftRange.IsValid() || pSpan->m_rightRange.IsValid())) continue;
    Road& road = vRoads.emplace_back(*pSpan);
    road.m_strName = street.m_strName;
    road.m_admin = street.m_admin;
  }
}

}  // namespace

bool RdSearcher::GetDoorNumberRange(const RoadQuery& query, std::vector<Road>& vRoads) const {
  const StreetData data(*m_pReader);
  StreetLookup hits(data, CityQuery(query.m_eType, query.m_admin),
                    MakeStreetQuery(query.m_eType, query.m_strStreet));
  if (!hits.Open()) return false;
  vRoads.clear();

  for (KeyGroups keys(0); hits.Next();) {
    if (keys.StartsGroup(hits.Hits()) && quilo::IsFull(vRoads, query.m_nLimit)) break;
    const char* szName = hits.NameIfWanted();
    if (szName) AddRoadsOfStreet(data, {szName, hits.AreaAdmin(), hits.Id()}, vRoads);
  }
  if (hits.HasFailed()) return false;

  std::stable_sort(vRoads.begin(), vRoads.end());
  quilo::KeepFirst(vRoads, query.m_nLimit);
  return true;
}
