// The road searcher's offers for a house number that is still being typed.
#include <algorithm>

#include "common/attr/address/attr_point_address.h"
#include "house_numbers.h"
#include "quilo/geocoding/rd_searcher.h"
#include "street_data.h"
#include "street_walk.h"
#include "utility/text/geocode_string_utils.h"

namespace {

// Follows the number in the text of a found address, so 12 becomes 12号.
constexpr char kDoorNumberSuffix[] = "号";

// Tells a text without a number apart from one with the number 0. The position that the call also
// reports is not needed.
std::optional<int> FirstNumberIn(const std::string& strText) {
  int nPosition = 0, nNumber = 0;
  if (!GeocodeStringUtils::GetNumberFromString(strText.c_str(), static_cast<int>(strText.size()),
                                               nPosition, nNumber)) {
    return std::nullopt;
  }
  return nNumber;
}

// Both ends belong to the range, which may run either way. In 2 to 20, the number 12 has the same
// parity, 13 the other, and 21 is outside.
DoorNumberFit FitOf(int nNumber, const HouseNumberRange& range) {
  const int nFrom = LeadingNumber(range.GetFromNumber());
  const int nTo = LeadingNumber(range.GetToNumber());
  // LeadingNumber gives 0 for an end without a number, so a range with such an end holds nothing.
  if (nFrom == 0 || nTo == 0 || nNumber < std::min(nFrom, nTo) || nNumber > std::max(nFrom, nTo)) {
    return kNotInRange;
  }
  // The parity of the range is taken from its first end alone.
  return (nNumber % 2 == 0) == (nFrom % 2 == 0) ? kSameParity : kOtherParity;
}

// The sign works out for falling ranges too: 12 lies at 10/18 of 2 to 20, and at -8/-18 of 20 to
// 2. Doubles keep the division from being cut to a whole number, and equal ends, which would
// divide by zero, give halfway.
double FractionOf(int nNumber, const HouseNumberRange& range) {
  const int nFrom = LeadingNumber(range.GetFromNumber());
  const int nTo = LeadingNumber(range.GetToNumber());
  const double dFrom = nFrom;
  return nFrom == nTo ? kHalfway : (nNumber - dFrom) / (nTo - dFrom);
}

// A point with the street's name and area, and no more; nothing when either is unknown.
std::optional<PointAddress> PointOfStreet(const StreetData& data, FeatureId streetId) {
  const char* szName = data.StreetName(streetId);
  if (!szName) return std::nullopt;
  PointAddress point;
  point.m_strStreet = szName;
  const Admin* pAdmin = data.StreetAdmin(streetId);
  if (!pAdmin) return std::nullopt;
  point.m_admin = *pAdmin;
  return point;
}

// Seeks a number on the roads of a street that have a given area on their left.
class RangeFinder {
 public:
  // The area and the street name are held by reference and must outlive the finder.
  RangeFinder(const StreetData& data, int nNumber, const Admin& admin, const std::string& strStreet)
      : m_data(data),
        m_nNumber(nNumber),
        m_admin(admin),
        m_strStreet(strStreet),
        m_walk(data.Reader(),
               [this](FeatureId roadId, const RoadSummary& road) { return Judge(roadId, road); }) {}

  // Whether a road that can be reached from this one holds the number.
  bool FindFrom(FeatureId startId) {
    // Only a walk that found nothing rules out the roads that it has seen.
    if (std::exchange(m_bFound, false)) m_walk.Forget();
    // The last walk found nothing if this is reached with its roads still remembered, so a road
    // that it followed need not be tried again.
    if (m_walk.HasFollowed(startId)) return false;
    const AttrMultiLanguageStreetAddress* pStart = m_data.Address(startId);
    // The start must have the right area but is not tested for its name. A fit of the other parity
    // is noted and the walk still goes out for a better one; if none turns up, the noted road
    // stands.
    if (pStart && Check(startId, *pStart) != kSameParity) m_walk.Outward(startId);
    return m_bFound;
  }

  // What was found last.
  FeatureId m_roadId;
  HouseNumberRange m_range;

 private:
  // Only a fit of the same parity is a goal. With the other parity the road is noted by Check and
  // followed like any other road of the street.
  RoadRole Judge(FeatureId roadId, const RoadSummary& road) {
    const auto* pRoad = road.HasNameInAnyCase(m_strStreet) ? m_data.Address(roadId) : nullptr;
    if (!pRoad) return RoadRole::kUnrelated;
    return Check(roadId, *pRoad) == kSameParity ? RoadRole::kGoal : RoadRole::kOfStreet;
  }

  DoorNumberFit Check(FeatureId roadId, const AttrMultiLanguageStreetAddress& road) {
    const Admin* pAdmin = GetDefaultLangAdmin(road.GetAdminLeft());
    // A road of another area is not searched for the number, but Judge still lets the walk follow
    // it.
    if (!pAdmin || *pAdmin != m_admin) return kNotInRange;
    const DoorNumberFit eFit = CheckDoorNumberInEdge(&road, m_nNumber, m_range);
    // The range is written only on a fit, so m_roadId and m_range always change together and
    // describe the same road.
    if (eFit != kNotInRange) {
      m_roadId = roadId;
      m_bFound = true;
    }
    return eFit;
  }

  const StreetData& m_data;
  const int m_nNumber;
  const Admin& m_admin;
  const std::string& m_strStreet;
  StreetWalk m_walk;
  bool m_bFound = false;
};

// A road found without a usable shape does not end the search: the next listed road is tried, with
// the walk forgotten because something had been found.
std::optional<BinPoint> LocateNumber(const StreetData& data, const std::vector<FeatureId>& vRoadIds,
                                     int nNumber, const PointAddress& street) {
  RangeFinder finder(data, nNumber, street.m_admin, street.m_strStreet);
  for (const FeatureId roadId : vRoadIds) {
    const AttrPolyline* pShape = finder.FindFrom(roadId) ? data.Shape(finder.m_roadId) : nullptr;
    if (!pShape) continue;
    const auto point = PointAlongInnerRoad(*pShape, FractionOf(nNumber, finder.m_range));
    if (point) return point;
  }
  return std::nullopt;
}

// Takes the first listed road whose middle can be read.
std::optional<BinPoint> LocateMiddle(const StreetData& data,
                                     const std::vector<FeatureId>& vRoadIds) {
  for (const FeatureId roadId : vRoadIds) {
    const AttrPolyline* pShape = data.Shape(roadId);
    if (const auto middle = pShape ? MiddlePoint(*pShape) : std::nullopt) return middle;
  }
  return std::nullopt;
}

}  // namespace

// Looks at the ranges of the official name only. For 13 on a road with 2 to 20 on the left and 1
// to 19 on the right, the left range is kept as second best until the right one replaces it. The
// range is left untouched if neither side fits.
DoorNumberFit CheckDoorNumberInEdge(const AttrMultiLanguageStreetAddress* pRoad, int nNumber,
                                    HouseNumberRange& range) {
  if (!pRoad) return kNotInRange;
  DoorNumberFit eBest = kNotInRange;
  for (const StreetAddressEx& street : GetStreetAddressOfKind(*pRoad, kOfficialName)) {
    for (const HouseNumberInfo& numbers : HouseNumbersOf(street)) {
      for (const auto* pSide : {&numbers.GetHouseNumberLeft(), &numbers.GetHouseNumberRight()}) {
        const DoorNumberFit eFit = FitOf(nNumber, *pSide);
        if (eFit == kNotInRange) continue;
        // Among fits of the other parity the last one seen is kept.
        range = *pSide;
        eBest = eFit;
        if (eBest == kSameParity) return eBest;
      }
    }
  }
  return eBest;
}

// A true result may rest on a range of the other parity. The road and range are written only on
// success.
bool RdSearcher::MatchDoorNumberInNetwork(const FeatureId& startId, int nNumber, const Admin& admin,
                                          const std::string& strStreet, FeatureId& roadId,
                                          HouseNumberRange& range) const {
  const StreetData data(*m_pReader);
  RangeFinder finder(data, nNumber, admin, strStreet);
  if (!finder.FindFrom(startId)) return false;
  roadId = finder.m_roadId;
  range = finder.m_range;
  return true;
}

// Both lists are emptied before anything can fail, so a false result leaves them empty.
bool RdSearcher::SearchPointAddress(const FeatureId& streetId, const std::string& strText,
                                    std::vector<PointAddress>& vExact,
                                    std::vector<PointAddress>& vOther) const {
  vExact.clear();
  vOther.clear();
  const StreetData data(*m_pReader);
  const std::optional<int> number = FirstNumberIn(strText);
  const std::optional<PointAddress> street = PointOfStreet(data, streetId);
  const auto* pPoints = data.Read<AttrPointAddress>(streetId, StreetData::kPointAddress);
  if (!number || !street || !pPoints) return false;

  ItemList<PointAddressInfo> points;
  points.m_nCount = pPoints->GetOnePointAddress(&points.m_pItems);
  for (const PointAddressInfo& point : points) {
    const std::vector<uint32_t>& vNumbers = point.m_numbers.m_vNumbers;
    for (size_t i = 0; i < vNumbers.size(); ++i) {
      if (vNumbers[i] != static_cast<uint32_t>(*number)) continue;
      // A point may carry several numbers, and only its first counts as exact. Asked for 14, a
      // point with the numbers 12 and 14 goes to vOther; asked for 12, it goes to vExact.
      std::vector<PointAddress>& vList = i == 0 ? vExact : vOther;
      vList.push_back({point.m_position, street->m_admin, point.m_strText, street->m_strStreet});
    }
  }
  return !vExact.empty() || !vOther.empty();
}

// True means that the number itself was located. On false the address may still have been filled
// with the middle of the street and an empty number text, or left as it was.
bool RdSearcher::SearchDoorNumber(const FeatureId& streetId, const std::string& strText,
                                  PointAddress& address) const {
  const StreetData data(*m_pReader);
  const std::optional<PointAddress> street = PointOfStreet(data, streetId);
  const std::optional<std::vector<FeatureId>> roadIds = data.RoadIds(streetId);
  if (!street || !roadIds) return false;

  // A text without a number is treated like the number 0, and both go straight to the middle of
  // the street.
  const int nNumber = FirstNumberIn(strText).value_or(0);
  if (const auto at = nNumber ? LocateNumber(data, *roadIds, nNumber, *street) : std::nullopt) {
    const std::string strNumber = std::to_string(nNumber) + kDoorNumberSuffix;
    address = {*at, street->m_admin, strNumber, street->m_strStreet};
    return true;
  }
  if (const std::optional<BinPoint> middle = LocateMiddle(data, *roadIds)) {
    address = {*middle, street->m_admin, "", street->m_strStreet};
  }
  return false;
}
