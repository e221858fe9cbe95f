// The service's address search: from a street line and a place line to candidate addresses.
#include <algorithm>
#include <limits>
#include <optional>

#include "quilo/geocoding/exact_filter.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/result_limit.h"
#include "quilo/geocoding/service_geo_coding.h"
#include "quilo/geocoding/street_line.h"
#include "quilo/geocoding/street_match.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

// No position of the map comes to this, so it shows that a lookup has written none.
constexpr int32_t kUnplaced = std::numeric_limits<int32_t>::min();

FullAddress ResultOn(const Street& street, BaseIntLatLon position) {
  FullAddress result;
  CombinedAddress& parts = result.m_combined;
  parts.m_strCountry = street.m_admin.GetCountry();
  parts.m_strState = street.m_admin.GetState();
  parts.m_strCity = street.m_admin.GetCity();
  parts.m_strSubCity = street.m_admin.GetSubCity();
  parts.m_strStreet = street.m_strName;
  SetPosition(parts, position);
  return result;
}

FullAddress ResultAt(AdminCenter place) {
  FullAddress result;
  CombinedAddress& parts = result.m_combined;
  parts.m_strCountry = std::move(place.m_strCountry);
  parts.m_strState = std::move(place.m_strState);
  parts.m_strCity = std::move(place.m_strCity);
  parts.m_strPostalCode = std::move(place.m_strPostalCode);
  SetPosition(parts, PositionOf(place));
  return result;
}

// The streets of a place, one for each name, with the place's own names for their area.
std::vector<Street> StreetsIn(const GeoCodingImpl& engine, const AdminCenter& place,
                              const std::string& strStreet) {
  int nCount = 0;
  std::vector<StreetCandidate> vCandidates;
  std::vector<FeatureId> vIds;
  engine.GetStreetCandidates(place.m_strCountry, place.m_strState, place.m_strCity, strStreet,
                             nullptr, nCount, vCandidates, vIds, nullptr);
  std::vector<Street> vStreets;
  vStreets.reserve(vIds.size());
  for (size_t i = 0; i < vIds.size(); ++i) {
    vStreets.push_back({std::move(vCandidates[i].m_strName),
                        Admin(place.m_strCountry, place.m_strState, place.m_strCity, ""), vIds[i]});
  }
  return vStreets;
}

// Of the results on one street at one point only the first is handed out. Where W OAK ST becomes
// E OAK ST, or ASH ST becomes ASH STREET PL, that has to be the one that was asked for.
void PutBestMatchesFirst(std::vector<XStreetInfo>& vJunctions, const std::string& strCrossStreet) {
  if (vJunctions.size() < 2) return;
  std::string strNormal;
  GeocodeStringUtils::NormalizeStreetName(strCrossStreet, strNormal);
  const auto isStrong = [&](const XStreetInfo& junction) {
    const std::string strName = GeocodeStringUtils::StringToUpper(junction.m_strName);
    return MatchStreetName(strName, strCrossStreet, strNormal) == kStrongMatch;
  };
  const auto isWhole = [&](const XStreetInfo& junction) {
    return IsWholeStreetName(junction.m_strName, strCrossStreet, strNormal);
  };
  std::stable_partition(vJunctions.begin(), vJunctions.end(), isStrong);
  std::stable_partition(vJunctions.begin(), vJunctions.end(), isWhole);
}

// Turns streets into results, of which the approximate ones last only until an exact one comes.
class ResultList {
 public:
  ResultList(const GeoCodingImpl& engine, std::vector<FullAddress>& vResults)
      : m_engine(engine), m_vResults(vResults) {}

  bool IsFull() const { return quilo::IsFull(m_vResults, m_engine.m_nMaxCandidateCount); }
  bool SawExact() const { return m_exact.SawExact(); }

  // Stops when the list is full. False when the lookup failed.
  bool AddJunctions(const Street& street, const std::string& strCrossStreet) {
    const Admin& admin = street.m_admin;
    int nCount = 0;
    std::vector<XStreetInfo> vJunctions;
    if (m_engine.GetCrossStreetCandidates(admin.GetCountry(), admin.GetState(), admin.GetCity(),
                                          street.m_strName, strCrossStreet, street.m_id, nullptr,
                                          nCount, vJunctions, nullptr) != kSuccess) {
      return false;
    }
    PutBestMatchesFirst(vJunctions, strCrossStreet);
    for (XStreetInfo& junction : vJunctions) {
      m_vResults.push_back(ResultOn(street, PositionOf(junction)));
      m_vResults.back().m_combined.m_strCrossStreet = std::move(junction.m_strName);
      if (IsFull()) break;
    }
    return true;
  }

  void AddMiddle(const Street& street) {
    StreetAddress middle;
    if (m_engine.GetStreetMiddleAddress(street.m_id, &middle) == kSuccess &&
        m_exact.Admits(true, m_vResults)) {
      m_vResults.push_back(ResultOn(street, PositionOf(middle)));
    }
  }

  // `bInPlace` is for a street that was found by its place: the number has to lie there too, and
  // the result names no sub-city.
  void AddHouse(const Street& street, const std::string& strHouseNumber, bool bInPlace) {
    StreetAddress house;
    house.m_strHouseNumber = strHouseNumber;
    house.m_strStreet = street.m_strName;
    house.m_nLat = kUnplaced;
    if (bInPlace) {
      house.m_strState = street.m_admin.GetState();
      house.m_strCity = street.m_admin.GetCity();
    }
    const bool bExact =
        m_engine.ValidateStreetAddress(street.m_id, &house, bInPlace) == kNumberPlaced;
    if (house.m_nLat == kUnplaced || !m_exact.Admits(bExact, m_vResults)) return;

    CombinedAddress& parts =
        m_vResults.emplace_back(ResultOn(street, PositionOf(house))).m_combined;
    parts.m_strHouseNumber = strHouseNumber;
    if (!bExact) return;
    parts.m_strState = std::move(house.m_strState);
    parts.m_strCity = std::move(house.m_strCity);
    if (!bInPlace) parts.m_strSubCity = std::move(house.m_strSubCity);
  }

 private:
  const GeoCodingImpl& m_engine;
  std::vector<FullAddress>& m_vResults;
  ExactFilter m_exact;
};

// A street as it was typed, in upper case, and what it comes to once normalised. It remembers its
// last answer, for the results on one street that follow one another.
class TypedStreet {
 public:
  explicit TypedStreet(std::string strText) : m_strText(std::move(strText)) {
    GeocodeStringUtils::NormalizeStreetName(m_strText, m_strNormal);
  }

  bool IsWhole(const std::string& strName) {
    if (!m_bAsked || strName != m_strLastName) {
      m_strLastName = strName;
      m_bLastWhole = IsWholeStreetName(strName, m_strText, m_strNormal);
      m_bAsked = true;
    }
    return m_bLastWhole;
  }

 private:
  const std::string m_strText;
  std::string m_strNormal;
  std::string m_strLastName;
  bool m_bAsked = false;
  bool m_bLastWhole = false;
};

// Whoever types a whole name of the map means that street, and not the longer names that begin
// with it, however much nearer they are: the results on the typed street, and for a junction on
// both typed streets, come first. Each group keeps its order.
void PutTypedStreetsFirst(std::vector<FullAddress>& vResults, const std::string& strStreetLine) {
  if (vResults.size() < 2) return;
  std::string strStreet, strCrossStreet, strHouseNumber;
  SplitStreetLine(strStreetLine, strStreet, strCrossStreet, strHouseNumber);
  if (strStreet.empty()) return;
  TypedStreet street(strStreet), cross(strCrossStreet);
  // The number may have been taken as part of the name, as in "5 MILE RD".
  std::optional<TypedStreet> numbered;
  if (!strHouseNumber.empty()) numbered.emplace(strHouseNumber + ' ' + strStreet);
  const auto isTyped = [&](const FullAddress& result) {
    const CombinedAddress& parts = result.m_combined;
    const bool bStreet =
        street.IsWhole(parts.m_strStreet) || (numbered && numbered->IsWhole(parts.m_strStreet));
    return bStreet && (strCrossStreet.empty() || cross.IsWhole(parts.m_strCrossStreet));
  };
  std::stable_partition(vResults.begin(), vResults.end(), isTyped);
}

std::string TrimmedUpper(const std::string& strText) {
  return GeocodeStringUtils::StringToUpper(GeocodeStringUtils::Trimmed(strText));
}

}  // namespace

int ServiceGeoCoding::GetAddressCandidates(const FullAddress& request,
                                           std::vector<FullAddress>& vResults) const {
  const GeoCodingReaderGuard guard;
  const std::string strStreetLine = TrimmedUpper(request.m_strLine1);
  std::string strPlaceLine = request.m_strLine2;
  GeocodeStringUtils::EraseDelim(strPlaceLine, false);
  strPlaceLine = TrimmedUpper(strPlaceLine);

  if (strPlaceLine.empty()) {
    DoNearbySearch(strStreetLine, vResults, request.m_latLon);
  } else {
    std::vector<AdminCenter> vPlaces;
    GetAdminCandidates(strPlaceLine, GeocodeStringUtils::StringToUpper(request.m_strCountry),
                       vPlaces, &request.m_latLon);
    if (!strStreetLine.empty() && vPlaces.size() <= AsLimit(m_pImpl->m_nEndurableCountForSearch)) {
      SearchInOrNearCities(strStreetLine, vPlaces, vResults, request.m_latLon);
    } else {
      for (AdminCenter& place : vPlaces) vResults.push_back(ResultAt(std::move(place)));
    }
  }
  SortSuggestedList(vResults, request.m_latLon);
  PutTypedStreetsFirst(vResults, strStreetLine);
  return kSuccess;
}

void ServiceGeoCoding::SearchInOrNearCities(const std::string& strStreetLine,
                                            const std::vector<AdminCenter>& vPlaces,
                                            std::vector<FullAddress>& vResults,
                                            const BaseIntLatLon& position) const {
  bool bFound = false;
  SearchInCities(strStreetLine, vPlaces, vResults, position, bFound);
  if (bFound && !vResults.empty()) return;

  std::vector<FullAddress> vNearby;
  for (const AdminCenter& place : vPlaces) {
    DoNearbySearch(strStreetLine, vNearby, PositionOf(place));
    for (FullAddress& result : vNearby) vResults.push_back(std::move(result));
    if (vResults.size() > AsLimit(m_pImpl->m_nMaxCandidateCount)) break;
  }
}

int ServiceGeoCoding::SearchInCities(const std::string& strStreetLine,
                                     const std::vector<AdminCenter>& vPlaces,
                                     std::vector<FullAddress>& vResults,
                                     const BaseIntLatLon& position, bool& bFound) const {
  const GeoCodingReaderGuard guard;
  std::string strStreet, strCrossStreet, strHouseNumber;
  SplitStreetLine(strStreetLine, strStreet, strCrossStreet, strHouseNumber);
  TrySearchInCities(strStreet, strHouseNumber, strCrossStreet, vPlaces, vResults, position, bFound);
  // The number may belong to the name, as in "5 MILE RD".
  if (vResults.empty() && !strHouseNumber.empty() && strCrossStreet.empty()) {
    TrySearchInCities(strHouseNumber + ' ' + strStreet, "", "", vPlaces, vResults, position,
                      bFound);
  }
  return kSuccess;
}

int ServiceGeoCoding::TrySearchInCities(const std::string& strStreet,
                                        const std::string& strHouseNumber,
                                        const std::string& strCrossStreet,
                                        const std::vector<AdminCenter>& vPlaces,
                                        std::vector<FullAddress>& vResults, const BaseIntLatLon&,
                                        bool& bFound) const {
  const GeoCodingReaderGuard guard;
  bFound = false;
  ResultList results(*m_pImpl, vResults);
  for (const AdminCenter& place : vPlaces) {
    for (const Street& street : StreetsIn(*m_pImpl, place, strStreet)) {
      if (!strCrossStreet.empty()) {
        if (results.AddJunctions(street, strCrossStreet)) bFound = true;
      } else if (!strHouseNumber.empty()) {
        results.AddHouse(street, strHouseNumber, true);
      } else {
        results.AddMiddle(street);
      }
      if (results.SawExact()) bFound = true;
      if (results.IsFull()) return kSuccess;
    }
  }
  return kSuccess;
}

int ServiceGeoCoding::DoNearbySearch(const std::string& strStreetLine,
                                     std::vector<FullAddress>& vResults,
                                     const BaseIntLatLon& position) const {
  const GeoCodingReaderGuard guard;
  vResults.clear();
  std::string strStreet, strCrossStreet, strHouseNumber;
  SplitStreetLine(strStreetLine, strStreet, strCrossStreet, strHouseNumber);
  std::vector<Street> vStreets;
  m_pImpl->GetStreetCandidatesNearby(strStreet, position, vStreets);

  ResultList results(*m_pImpl, vResults);
  if (!strCrossStreet.empty() && !IsFull(vStreets, m_pImpl->m_nMaxCandidateCount)) {
    for (const Street& street : vStreets) {
      results.AddJunctions(street, strCrossStreet);
      if (results.IsFull()) break;
    }
  } else if (!strHouseNumber.empty() && !vStreets.empty()) {
    for (const Street& street : vStreets) results.AddHouse(street, strHouseNumber, false);
  } else {
    if (!strHouseNumber.empty()) {
      m_pImpl->GetStreetCandidatesNearby(strHouseNumber + ' ' + strStreet, position, vStreets);
    }
    for (const Street& street : vStreets) results.AddMiddle(street);
  }
  return kSuccess;
}

}  // namespace quilo
