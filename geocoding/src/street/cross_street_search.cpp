// The road searcher's search for the junctions of a street.
#include <unordered_map>
#include <utility>

#include "quilo/geocoding/name_case.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/result_limit.h"
#include "street_lookup.h"
#include "street_walk.h"
#include "utility/text/geocode_string_utils.h"

namespace {

// Gathers the junctions of one street. Its roads are known by the name that the map gives the
// street, since what was asked for may be the start of it.
class JunctionCollector {
 public:
  // The query and the set of junctions are held by reference and must outlive the collector.
  JunctionCollector(const StreetData& data, const CrossStreetQuery& query,
                    std::string strStreetName, std::set<CrossStreet>& junctions)
      : m_data(data),
        m_query(query),
        m_strStreetName(std::move(strStreetName)),
        m_junctions(junctions),
        m_walk(
            data.Reader(),
            [this](FeatureId roadId, const RoadSummary& road) { return Judge(roadId, road); },
            [this](DirectedEdgeId arrival, FeatureId roadId) { AddJunction(arrival, roadId); }) {
    GeocodeStringUtils::NormalizeStreetName(query.m_strCrossStreet, m_strNormalCrossStreet);
  }

  // The junctions arrive through the walk's second callback, AddJunction. A street without a road
  // list adds nothing.
  void AddStreet(FeatureId streetId) {
    for (const FeatureId roadId : m_data.RoadIds(streetId).value_or(std::vector<FeatureId>())) {
      m_walk.AheadThenBehind(roadId);
    }
  }

 private:
  // Sorts a road into the street itself, a crossing or neither. What is known of a crossing is
  // stored here, so that AddJunction has only the point to add.
  RoadRole Judge(FeatureId roadId, const RoadSummary& road) {
    // This test comes first so that a road bearing both names is followed as part of the street
    // and not reported as crossing it.
    if (road.HasNameInAnyCase(m_strStreetName)) return RoadRole::kOfStreet;

    // The name is tested first, because most roads fail there and their areas cost more to read.
    const std::string_view strWanted =
        m_query.m_strCrossStreet.empty() ? FirstName(roadId) : MatchingName(road);
    if (strWanted.empty()) return RoadRole::kUnrelated;
    // The name is copied before the address is read, so it does not depend on the view outlasting
    // that read.
    std::string strCrossName(strWanted);
    const AttrMultiLanguageStreetAddress* pRoad = m_data.Address(roadId);
    const RoadAdmin* pSide = pRoad ? pRoad->GetAdminLeft() : nullptr;
    // A road without an area on its left is passed over, whatever its name.
    if (!pSide) return RoadRole::kUnrelated;

    CrossStreet& crossing = m_crossings[roadId];
    // The junction carries the street name as it was asked for, not the map's name that the roads
    // are matched by.
    crossing.m_strName = m_query.m_strStreet;
    crossing.m_strCrossName = std::move(strCrossName);
    if (const Admin* pAdmin = GetDefaultLangAdmin(pSide)) crossing.m_admin = *pAdmin;
    return RoadRole::kCrossing;
  }

  // A name matches if it begins with the wanted text regardless of case, or if its normal form
  // begins with the normal form of that text. The result is the name as written, and empty if none
  // matches.
  std::string_view MatchingName(const RoadSummary& road) const {
    for (const RoadName& name : road.m_names) {
      if (BeginsInUpperCase(name.m_strText, m_query.m_strCrossStreet) ||
          GeocodeStringUtils::StartsWith(name.m_strNormal, m_strNormalCrossStreet)) {
        return name.m_strText;
      }
    }
    return {};
  }

  // Used when no cross street was asked for: any road with a leading name may then cross. An empty
  // result makes Judge drop the road.
  std::string_view FirstName(FeatureId roadId) const {
    const AttrRoadStreets* pRoad = m_data.Address(roadId);
    return pRoad ? LeadingRoadName(*pRoad) : std::string_view();
  }

  // The arrival is the edge by which the walk reached the junction. Its shape gives the point,
  // while the crossing road gives the names and area stored by Judge.
  void AddJunction(DirectedEdgeId arrival, FeatureId crossingId) {
    const AttrPolyline* pShape = m_data.Shape(arrival.m_id);
    if (!pShape) return;
    CrossStreet& crossing = m_crossings[crossingId];
    // An edge followed forward ends at its last point, one followed backward at its first. The
    // stored crossing is reused, so a road met at several junctions has its point replaced each
    // time, and the set receives a copy.
    crossing.m_point = arrival.IsForward() ? pShape->GetLastPoint() : pShape->GetFirstPoint();
    if (!crossing.m_point.IsUnset()) m_junctions.insert(crossing);
  }

  const StreetData& m_data;
  const CrossStreetQuery& m_query;
  const std::string m_strStreetName;
  std::set<CrossStreet>& m_junctions;
  std::string m_strNormalCrossStreet;
  std::unordered_map<FeatureId, CrossStreet> m_crossings;  // the roads that were judged to cross
  StreetWalk m_walk;
};

bool CollectByPlace(const StreetData& data, const CrossStreetQuery& query,
                    std::set<CrossStreet>& junctions) {
  StreetLookup hits(data, CityQuery(QueryType::kExact, query.m_admin),
                    MakeStreetQuery(query.m_eType, query.m_strStreet));
  if (!hits.Open()) return false;

  for (KeyGroups keys(0); hits.Next();) {
    // The limit is tested only where a new group of keys starts, so a group once begun is read to
    // its end. The set may therefore outgrow the limit, and GetCrossStreet cuts the list
    // afterwards.
    if (keys.StartsGroup(hits.Hits()) && quilo::IsFull(junctions, query.m_nLimit)) break;
    if (const char* szName = hits.NameIfInArea()) {
      JunctionCollector(data, query, szName, junctions).AddStreet(hits.Id());
    }
  }
  // After a failed read the junctions found so far remain in the set, but GetCrossStreet does not
  // pass them on.
  return !hits.HasFailed();
}

}  // namespace

void RdSearcher::GetCrossStreetByStId(const FeatureId& streetId, const CrossStreetQuery& query,
                                      std::set<CrossStreet>& junctions) const {
  const StreetData data(*m_pReader);
  const char* szName = data.StreetName(streetId);
  // A street whose name cannot be read is matched by the name in the query.
  JunctionCollector(data, query, szName ? szName : query.m_strStreet, junctions)
      .AddStreet(streetId);
}

bool RdSearcher::GetCrossStreet(const CrossStreetQuery& query, const FeatureId& streetId,
                                std::vector<CrossStreet>& vJunctions) const {
  vJunctions.clear();
  std::set<CrossStreet> junctions;
  // A valid id decides the street alone, and the place in the query is then not searched.
  if (streetId.IsValid()) {
    GetCrossStreetByStId(streetId, query, junctions);
  } else if (!CollectByPlace(StreetData(*m_pReader), query, junctions)) {
    return false;
  }
  MoveToList(junctions, vJunctions);
  quilo::KeepFirst(vJunctions, query.m_nLimit);
  return true;
}
