// The order in which the service hands out the results of an address search.
#include <algorithm>
#include <tuple>

#include "common/geometry/bin_segment.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/service_geo_coding.h"
#include "quilo/geocoding/street_records.h"

namespace quilo {
namespace {

struct sSortFullAddress {
  auto Names() const {
    const CombinedAddress& parts = m_pAddress->m_combined;
    return std::tie(parts.m_strCountry, parts.m_strState, parts.m_strCity, parts.m_strStreet);
  }

  // Results as far away as each other, as all beyond the radius are, come in the order of their
  // names in upper case, which does not depend on how the map spells them.
  bool operator<(const sSortFullAddress& other) const {
    if (m_nDistance != other.m_nDistance) return m_nDistance < other.m_nDistance;
    const CombinedAddress& mine = m_pAddress->m_combined;
    const CombinedAddress& theirs = other.m_pAddress->m_combined;
    for (const auto field : {&CombinedAddress::m_strCountry, &CombinedAddress::m_strState,
                             &CombinedAddress::m_strCity, &CombinedAddress::m_strStreet}) {
      if (mine.*field != theirs.*field) return NameBefore(mine.*field, theirs.*field);
    }
    return false;
  }
  bool operator==(const sSortFullAddress& other) const {
    return PositionOf(m_pAddress->m_combined) == PositionOf(other.m_pAddress->m_combined) &&
           Names() == other.Names();
  }

  int32_t m_nDistance;  // in metres; all that lie beyond the search radius count as equally far
  FullAddress* m_pAddress;
};

void SortAndDropRepeats(std::vector<FullAddress>& vResults, BinPoint reference,
                        int32_t nMaxDistance) {
  std::vector<sSortFullAddress> vEntries;
  vEntries.reserve(vResults.size());
  for (FullAddress& result : vResults) {
    const BinSegment way(reference, ToBinPoint(PositionOf(result.m_combined)));
    vEntries.push_back({std::min(TruncateToInt32(way.EarthDist()), nMaxDistance), &result});
  }
  std::stable_sort(vEntries.begin(), vEntries.end());
  vEntries.erase(std::unique(vEntries.begin(), vEntries.end()), vEntries.end());

  std::vector<FullAddress> vSorted;
  vSorted.reserve(vEntries.size());
  for (const sSortFullAddress& entry : vEntries) vSorted.push_back(std::move(*entry.m_pAddress));
  vResults = std::move(vSorted);
}

}  // namespace

void ServiceGeoCoding::SortSuggestedList(std::vector<FullAddress>& vResults,
                                         const BaseIntLatLon& position) const {
  if (vResults.size() > 1) {
    SortAndDropRepeats(vResults, ToBinPoint(position), m_pImpl->m_nDefaultAdminSearchRadius);
  }
  for (FullAddress& result : vResults) ConstructTwoBoxString(result);
}

}  // namespace quilo
