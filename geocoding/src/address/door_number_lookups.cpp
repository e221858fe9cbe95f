// The engine's lookups of the house numbers that a street has.
#include <algorithm>

#include "quilo/geocoding/exact_filter.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/name_case.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/st_searcher.h"
#include "text_arguments.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

// The stored points of some streets that have a number, as SearchPointAddress divides them.
struct StoredPoints {
  std::vector<PointAddress> m_vMatching;
  std::vector<PointAddress> m_vOther;
};

// The points of all the streets are gathered before they are narrowed down, so an exact hit on one
// street also drops the near misses on the others.
StoredPoints FindStoredPoints(const RdSearcher& searcher, const std::set<FeatureId>& streetIds,
                              const std::string& strNumber) {
  StoredPoints points;
  std::vector<PointAddress> vExact, vOther;
  for (const FeatureId streetId : streetIds) {
    searcher.SearchPointAddress(streetId, strNumber, vExact, vOther);
    points.m_vMatching.insert(points.m_vMatching.end(), vExact.begin(), vExact.end());
    points.m_vOther.insert(points.m_vOther.end(), vOther.begin(), vOther.end());
  }

  // One who types "12A" and hits it does not want 12B. One who types "12" may. The map may store
  // the number as "12a".
  if (GeocodeStringUtils::IsStringAllNumber(strNumber)) return points;
  StoredPoints exact;
  std::copy_if(points.m_vMatching.begin(), points.m_vMatching.end(),
               std::back_inserter(exact.m_vMatching), [&](const PointAddress& point) {
                 return EqualInUpperCase(point.m_strHouseNumber, strNumber);
               });
  // With an exact hit, `m_vOther` goes out empty as well. For "12A" where the map has 12a and 12B,
  // only 12a is left; where it has only 12B, everything found stays.
  return exact.m_vMatching.empty() ? points : exact;
}

// The number on the roads of the streets. When none has it, the middles of the streets: of those
// whose name is the whole text, if there are such.
std::vector<PointAddress> PlaceOnRoads(VeskReader* pReader, const std::set<FeatureId>& streetIds,
                                       const RoadQuery& query, const std::string& strNumber) {
  std::vector<PointAddress> vPoints;
  // `placed` lets a number found on a road displace the middles of streets. `named` does the same
  // among the middles, for a street whose name is the whole text.
  ExactFilter placed, named;
  for (const FeatureId streetId : streetIds) {
    Street street;
    // Only the success of this read counts. The names and the area of the result come from
    // `point`.
    if (!StSearcher(pReader).GetStreet(streetId, street)) continue;
    PointAddress point;
    const bool bPlaced = RdSearcher(pReader).SearchDoorNumber(streetId, strNumber, point);
    if (!placed.Admits(bPlaced, vPoints)) continue;
    // Only a middle is judged by its name, as a number that was placed needs no such preference.
    // The query holds the text with the number still in it, so for "HIGHWAY 12" a street of just
    // that name wins.
    if (!bPlaced &&
        !named.Admits(EqualInUpperCase(point.m_strStreet, query.m_strStreet), vPoints)) {
      continue;
    }

    // A point without a state is dropped, and so is one in another city than the one asked for.
    if (!point.m_admin.GetState().empty() &&
        EqualInUpperCase(point.m_admin.GetCity(), query.m_admin.GetCity())) {
      vPoints.push_back(std::move(point));
    }
  }
  return vPoints;
}

void AddCandidates(const std::vector<PointAddress>& vPoints, StreetAddress::MatchType eType,
                   std::vector<StreetAddress>& vCandidates) {
  for (const PointAddress& point : vPoints) {
    StreetAddress& address = vCandidates.emplace_back();
    address.m_strCountry = point.m_admin.GetCountry();
    address.m_strState = point.m_admin.GetState();
    address.m_strCity = point.m_admin.GetCity();
    address.m_strSubCity = point.m_admin.GetSubCity();
    address.m_strStreet = point.m_strStreet;
    address.m_strHouseNumber = point.m_strHouseNumber;
    address.m_nMatchType = eType;
    SetPosition(address, ToLatLon(point.m_point));
  }
}

}  // namespace

// When no road is found the answer is still kSuccess and `range` keeps what the caller had in it,
// so the code alone does not show that there are numbers.
int GeoCodingImpl::GetDoorNumberRange(const std::string& strCountry, const std::string& strState,
                                      const std::string& strCity, const std::string& strStreet,
                                      DoorNumberRange& range) const {
  if (AnyEmpty(strCountry, strState, strCity, strStreet)) return kSearchFailed;
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;

  RoadQuery query(QueryType::kExact, Admin(strCountry, strState, strCity, ""), strStreet);
  query.m_nLimit = kLookupLimit;
  std::vector<Road> vRoads;
  if (!RdSearcher(guard.m_pReader).GetDoorNumberRange(query, vRoads)) return kSearchFailed;
  if (vRoads.empty()) return kSuccess;

  // Only the first road counts. Its two sides become one span: 1 to 99 on the left and 2 to 100 on
  // the right give 1 to 100.
  DoorRange span = vRoads.front().m_leftRange;
  span.Merge(vRoads.front().m_rightRange);
  range = {span.m_strLow, span.m_strHigh};
  return kSuccess;
}

int GeoCodingImpl::GetDoorNumberCandidates(const std::string& strCountry,
                                           const std::string& strState, const std::string& strCity,
                                           const std::string& strText,
                                           std::vector<StreetAddress>& vCandidates) const {
  if (AnyEmpty(strCountry, strState, strCity, strText)) return kSearchFailed;
  // Empty arguments return before this and leave the caller's list as it was. Without a reader the
  // list comes back empty.
  vCandidates.clear();
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;

  const RdSearcher searcher(guard.m_pReader);
  const RoadQuery query(QueryType::kPrefix, Admin(strCountry, strState, strCity, ""), strText);
  std::set<FeatureId> streetIds;
  int nStreetBytes = 0;
  // A search that fails and one that finds no street look the same to the caller: kSuccess and an
  // empty list.
  if (!searcher.SearchPrefixStreet(query, streetIds, nStreetBytes) || streetIds.empty()) {
    return kSuccess;
  }

  // The street search tells how much of the text it used, and the rest is the number: when it used
  // the 8 bytes of "MAIN ST ", "MAIN ST 12" leaves "12". The count must not exceed the length of
  // the text, or substr throws.
  const std::string strNumber = strText.substr(static_cast<size_t>(nStreetBytes));
  const StoredPoints points = FindStoredPoints(searcher, streetIds, strNumber);
  AddCandidates(points.m_vMatching, StreetAddress::kMatchingPoint, vCandidates);
  if (points.m_vMatching.empty()) {
    AddCandidates(PlaceOnRoads(guard.m_pReader, streetIds, query, strNumber),
                  StreetAddress::kOnRoad, vCandidates);
  }
  // These come last, behind the matching points or the places on the road that stand in for them,
  // and do not keep the roads from being tried.
  AddCandidates(points.m_vOther, StreetAddress::kOtherPoint, vCandidates);
  return kSuccess;
}

}  // namespace quilo
