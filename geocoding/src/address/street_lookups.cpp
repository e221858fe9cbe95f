// The engine's lookups of streets, their junctions and the places of their house numbers.
#include <algorithm>
#include <cmath>
#include <map>

#include "common/geometry/bin_segment.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rd_searcher.h"
#include "text_arguments.h"

namespace quilo {
namespace {

// One degree of latitude is thus about 111.4 km.
constexpr double kDegreesPerMeter = 8.98e-6;
// Junctions of two streets that lie closer than this are one, as where a divided road crosses.
constexpr double kSameJunctionMeters = 300;

// Leaves nMin strictly below nMax, so that a span is never turned round or without extent: 7 and 3
// become 3 and 7, while 5 and 5 become 5 and 6.
void Normalize(int32_t& nMin, int32_t& nMax) {
  if (nMin > nMax) std::swap(nMin, nMax);
  if (nMin == nMax) ++nMax;
}

// Near the 180th meridian, a box on each side.
MeridianBoxes SquaresAround(BaseIntLatLon center, int32_t nSideMeters) {
  constexpr double kUnits = BaseIntLatLon::kUnitsPerDegree;
  // Whole metres, so an odd side loses one: 1001 gives 500.
  const int32_t nHalfSide = nSideMeters / 2;
  const double dHalfHeight = nHalfSide * kDegreesPerMeter;
  // Meridians draw together towards the poles, so the same distance spans more degrees of
  // longitude. For a side of 2000 m the half height is 0.00898 degrees, and at 60 degrees of
  // latitude the half width is twice that.
  const double dHalfWidth = dHalfHeight / std::cos(center.m_nLat / kUnits * kRadiansPerDegree);
  const auto shifted = [&](int32_t nCoordinate, double dDegrees) {
    // The shifted coordinate is first cut to a whole unit of BaseIntLatLon and only then scaled
    // and rounded to the units of BinPoint.
    const double dShifted = TruncateToInt32(nCoordinate + dDegrees * kUnits) / kUnits;
    return RoundToInt32(dShifted * BinPoint::kUnitsPerDegree);
  };

  MeridianBoxes boxes =
      BoxesOfSpan(shifted(center.m_nLat, -dHalfHeight), shifted(center.m_nLat, dHalfHeight),
                  shifted(center.m_nLon, -dHalfWidth), shifted(center.m_nLon, dHalfWidth));
  // A small side can shrink to nothing in the rounding, and each box has to keep some extent.
  for (BinRectangle& box : boxes) {
    Normalize(box.m_ptMin.m_nX, box.m_ptMax.m_nX);
    Normalize(box.m_ptMin.m_nY, box.m_ptMax.m_nY);
  }
  return boxes;
}

// Appends to vCrossStreets without clearing it, in the order of vJunctions. The first junction of
// a name is always taken, since there is no point yet that could stand for it.
void AddDistinctJunctions(const std::vector<CrossStreet>& vJunctions, bool bOnePerName,
                          std::vector<XStreetInfo>& vCrossStreets) {
  // The keys are views of the names in vJunctions, which must stay unchanged while the map is in
  // use.
  std::map<std::string_view, std::vector<BinPoint>> accepted;
  for (const CrossStreet& junction : vJunctions) {
    std::vector<BinPoint>& vPoints = accepted[junction.m_strCrossName];
    const auto standsForIt = [&](BinPoint point) {
      return bOnePerName || BinSegment(point, junction.m_point).EarthDist() < kSameJunctionMeters;
    };
    // Only accepted points are compared, not the ones passed over. For one name at 0, 250 and 400
    // metres along a line, the second is dropped and the third kept, because it is 400 metres from
    // the first.
    if (std::any_of(vPoints.begin(), vPoints.end(), standsForIt)) continue;

    vPoints.push_back(junction.m_point);
    const BaseIntLatLon position = ToLatLon(junction.m_point);
    vCrossStreets.push_back({junction.m_strCrossName, position.m_nLat, position.m_nLon});
  }
}

// The country is not asked for here, unlike in the lookups of candidates.
bool NamesStreetAndPlace(const StreetAddress* pAddress) {
  return pAddress && !AnyEmpty(pAddress->m_strState, pAddress->m_strCity, pAddress->m_strStreet);
}

int CodeOf(bool bSucceeded) { return bSucceeded ? kSuccess : kSearchFailed; }

// The code of a lookup, which runs on a reader that is borrowed for it.
template <class Lookup>
int WithSearcher(Lookup lookup) {
  // Declared before the searcher is made, so the reader stays borrowed until the lookup has
  // returned and the searcher is gone.
  const GeoCodingReaderGuard guard;
  return guard.m_pReader ? lookup(RdSearcher(guard.m_pReader)) : kNoReader;
}

}  // namespace

// Finds streets by the beginning of their name and merges those of the same name. If both lists
// come in empty, vStreetIds runs parallel to vCandidates and holds the id of the first street of
// each name. On failure nCount and both lists are left as they were.
int GeoCodingImpl::GetStreetCandidates(const std::string& strCountry, const std::string& strState,
                                       const std::string& strCity, const std::string& strStreet,
                                       std::string*, int& nCount,
                                       std::vector<StreetCandidate>& vCandidates,
                                       std::vector<FeatureId>& vStreetIds, std::string*) const {
  if (AnyEmpty(strCountry, strState, strCity, strStreet)) return kSearchFailed;
  RoadQuery query(QueryType::kPrefix, Admin(strCountry, strState, strCity, ""), strStreet);
  query.m_nLimit = kLookupLimit;
  std::vector<Street> vStreets;
  const int nCode = WithSearcher(
      [&](const RdSearcher& searcher) { return CodeOf(searcher.SearchStreet(query, vStreets)); });
  if (nCode != kSuccess) return nCode;

  // Counts the streets before merging. MAIN ST, MAIN ST and MAIN AVE give 3 here, but two
  // candidates with the counts 2 and 1.
  nCount = static_cast<int>(vStreets.size());
  for (Street& street : vStreets) {
    const auto known =
        std::find_if(vCandidates.begin(), vCandidates.end(),
                     [&](const StreetCandidate& c) { return c.m_strName == street.m_strName; });
    if (known != vCandidates.end()) {
      ++known->m_nCount;
    } else {
      // The name is moved out of the street, so nothing after this may read it; the id is still
      // intact.
      vCandidates.push_back({std::move(street.m_strName), 1});
      vStreetIds.push_back(street.m_id);
    }
  }
  return kSuccess;
}

// Searches around a position instead of within a named place, hence the empty Admin. The street
// text is used as it comes, so any change of case is up to the caller.
int GeoCodingImpl::GetStreetCandidatesNearby(const std::string& strStreet,
                                             const BaseIntLatLon& position,
                                             std::vector<Street>& vStreets) const {
  if (strStreet.empty()) return kSearchFailed;
  RoadQuery query(QueryType::kPrefix, Admin(), strStreet);
  query.m_nLimit = m_nMaxCandidateCount;
  // The configured radius is passed as the side of the square, so the search reaches half of it in
  // each direction. Near the 180th meridian one request covers both boxes.
  const MeridianBoxes boxes = SquaresAround(position, m_nDefaultStreetSearchRadius);
  return WithSearcher([&](const RdSearcher& searcher) {
    return CodeOf(searcher.SearchStreetInBoxes(query, boxes, vStreets));
  });
}

int GeoCodingImpl::GetCrossStreetCandidates(
    const std::string& strCountry, const std::string& strState, const std::string& strCity,
    const std::string& strStreet, const std::string& strCrossStreet, const FeatureId& streetId,
    std::string*, int& nCount, std::vector<XStreetInfo>& vCrossStreets, std::string*) const {
  // A valid id settles which street is meant, so the names are required only without one. The
  // cross street may be empty in both cases.
  if (!streetId.IsValid() && AnyEmpty(strCountry, strState, strCity, strStreet)) {
    return kSearchFailed;
  }
  CrossStreetQuery query(QueryType::kPrefix, Admin(strCountry, strState, strCity, ""), strStreet);
  query.m_strCrossStreet = strCrossStreet;
  std::vector<CrossStreet> vJunctions;
  const int nCode = WithSearcher([&](const RdSearcher& searcher) {
    return CodeOf(searcher.GetCrossStreet(query, streetId, vJunctions));
  });
  if (nCode != kSuccess) return nCode;

  // The number of junctions found, which can be larger than the number of entries added below.
  nCount = static_cast<int>(vJunctions.size());
  // With no cross street asked for, one entry for each name is enough. With one given, the places
  // where the two streets meet matter, so distant junctions of the same name stay apart.
  AddDistinctJunctions(vJunctions, strCrossStreet.empty(), vCrossStreets);
  return kSuccess;
}

// The house number and the street are needed even with a valid id, while the city is needed only
// without one. The state may be empty.
int GeoCodingImpl::ValidateStreetAddress(const FeatureId& streetId, StreetAddress* pAddress,
                                         bool bCheckAdmin) const {
  if (!pAddress || AnyEmpty(pAddress->m_strHouseNumber, pAddress->m_strStreet) ||
      (!streetId.IsValid() && pAddress->m_strCity.empty())) {
    return kSearchFailed;
  }
  return WithSearcher([&](const RdSearcher& searcher) {
    // The searcher's own code goes back to the caller here, without the mapping to two codes that
    // CodeOf does.
    return searcher.ValidateStreetAddress(streetId, pAddress, bCheckAdmin);
  });
}

int GeoCodingImpl::ValidateStreetAddress(StreetAddress* pAddress) const {
  if (!pAddress ||
      AnyEmpty(pAddress->m_strHouseNumber, pAddress->m_strCity, pAddress->m_strStreet)) {
    return kSearchFailed;
  }
  return WithSearcher(
      [&](const RdSearcher& searcher) { return searcher.ValidateStreetAddress(pAddress); });
}

// A valid id stands in for state, city and street, which are then not checked.
int GeoCodingImpl::GetStreetMiddleAddress(const FeatureId& streetId,
                                          StreetAddress* pAddress) const {
  if (!streetId.IsValid() && !NamesStreetAndPlace(pAddress)) return kSearchFailed;
  return WithSearcher([&](const RdSearcher& searcher) {
    return CodeOf(searcher.GetStreetMiddleAddress(streetId, pAddress));
  });
}

int GeoCodingImpl::GetStreetMiddleAddress(StreetAddress* pAddress) const {
  if (!NamesStreetAndPlace(pAddress)) return kSearchFailed;
  return WithSearcher([&](const RdSearcher& searcher) {
    return CodeOf(searcher.GetStreetMiddleAddress(pAddress));
  });
}

}  // namespace quilo
