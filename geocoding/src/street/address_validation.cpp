// The road searcher's placing of a typed house number on a street.
#include <strings.h>

#include "house_numbers.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rd_searcher.h"
#include "street_lookup.h"
#include "street_walk.h"

namespace {

// Tries the house number of a record on road after road, and writes into it where the number fits.
class NumberPlacer {
 public:
  // The typed number is a view into address.m_strHouseNumber, so that string must stay unchanged
  // and outlive the placer. The placing methods below write only the position and the area fields.
  NumberPlacer(const StreetData& data, StreetAddress& address, bool bCheckAdmin)
      : m_data(data),
        m_address(address),
        m_number(address.m_strHouseNumber),
        m_bCheckAdmin(bCheckAdmin) {}

  // Returns kStreetUnknown when the street has no road list, kNumberPlaced at the first road that
  // takes the number, and kNumberNotPlaced otherwise. In the last case the address may still have
  // been given a position.
  int PlaceOnStreet(FeatureId streetId) {
    const std::optional<std::vector<FeatureId>> roadIds = m_data.RoadIds(streetId);
    if (!roadIds) return kStreetUnknown;

    // Judging a road can itself fill in the address: by the time the walk hears of a goal, the
    // position and area are written.
    StreetWalk walk(m_data.Reader(), [this](FeatureId roadId, const RoadSummary& road) {
      return Judge(roadId, road);
    });
    for (const FeatureId roadId : *roadIds) {
      if (walk.HasFollowed(roadId)) continue;
      // A listed road is tried without the name test that Judge puts to the roads met on the walk.
      // The walk starts only if the listed road does not take the number.
      if (PlaceIfSpanned(roadId, walk.SummaryOf(roadId)) || walk.AheadThenBehind(roadId)) {
        return kNumberPlaced;
      }
    }
    // As a fallback the address gets the middle of the last listed road. The list may be empty, so
    // that is tested before back() is called.
    const AttrPolyline* pShape = roadIds->empty() ? nullptr : m_data.Shape(roadIds->back());
    if (pShape) PlaceAtMiddle(*pShape);
    return kNumberNotPlaced;
  }

  // The first fit wins, in the order of kNameKinds and with the left side before the right.
  bool PlaceOnRoad(FeatureId roadId, const AttrMultiLanguageStreetAddress* pRoad) {
    if (!pRoad) return false;
    for (const NameKind eKind : kNameKinds) {
      for (const StreetAddressEx& street : GetStreetAddressOfKind(*pRoad, eKind)) {
        for (const HouseNumberInfo& numbers : HouseNumbersOf(street)) {
          if (PlaceOnSide(roadId, *pRoad, numbers.GetHouseNumberLeft(), kLeftSide) ||
              PlaceOnSide(roadId, *pRoad, numbers.GetHouseNumberRight(), kRightSide)) {
            return true;
          }
        }
      }
    }
    return false;
  }

 private:
  RoadRole Judge(FeatureId roadId, const RoadSummary& road) {
    if (!road.HasNameInAnyCase(m_address.m_strStreet)) return RoadRole::kUnrelated;
    return PlaceIfSpanned(roadId, road) ? RoadRole::kGoal : RoadRole::kOfStreet;
  }

  // The bounds in the summary spare reading the address of a road that cannot hold the number: 120
  // is dropped at once on a road with numbers 1 to 99. A number with a prefix passes this test
  // whatever the bounds are.
  bool PlaceIfSpanned(FeatureId roadId, const RoadSummary& road) {
    return m_number.MayLieBetween(road.m_nLowestNumber, road.m_nHighestNumber) &&
           PlaceOnRoad(roadId, m_data.Address(roadId));
  }

  bool PlaceOnSide(FeatureId roadId, const AttrMultiLanguageStreetAddress& road,
                   const HouseNumberRange& range, StreetSide eSide) {
    if (!range.IsValid()) return false;
    const std::optional<double> fraction = m_number.FractionOf(range);
    if (!fraction) return false;

    const Admin* pAdmin =
        GetDefaultLangAdmin(eSide == kLeftSide ? road.GetAdminLeft() : road.GetAdminRight());
    // This stands before the first write, so a side in the wrong place leaves the address as it
    // was.
    if (m_bCheckAdmin && !IsInOwnPlace(pAdmin)) return false;
    const AttrPolyline* pShape = m_data.Shape(roadId);
    // The middle serves when no point can be found along the shape, as when it has no length. If
    // that fails too, the side counts as not fitting and the search goes on.
    if (!pShape || !(PlaceAlong(*pShape, *fraction) || PlaceAtMiddle(*pShape))) return false;

    // The area of the matched side replaces what the address held. Without a known area the old
    // values stay.
    if (pAdmin) {
      m_address.m_strSubCity = pAdmin->GetSubCity();
      m_address.m_strCity = pAdmin->GetCity();
      m_address.m_strState = pAdmin->GetState();
    }
    return true;
  }

  // An empty state or city in the address admits every name, and case is ignored. A side without
  // an area passes only if the address names neither. The sub-city is not compared.
  bool IsInOwnPlace(const Admin* pAdmin) const {
    if (!pAdmin) return m_address.m_strState.empty() && m_address.m_strCity.empty();
    const auto admits = [](const std::string& strOwn, const std::string& strName) {
      return strOwn.empty() || strcasecmp(strOwn.c_str(), strName.c_str()) == 0;
    };
    return admits(m_address.m_strState, pAdmin->GetState()) &&
           admits(m_address.m_strCity, pAdmin->GetCity());
  }

  bool PlaceAlong(const AttrPolyline& shape, double dFraction) {
    const std::optional<BinPoint> point = PointAlongRoad(shape, dFraction);
    if (point) quilo::SetPosition(m_address, quilo::ToLatLon(*point));
    return point.has_value();
  }

  bool PlaceAtMiddle(const AttrPolyline& shape) {
    const std::optional<BaseIntLatLon> middle = MiddlePosition(shape);
    if (middle) quilo::SetPosition(m_address, *middle);
    return middle.has_value();
  }

  const StreetData& m_data;
  StreetAddress& m_address;
  const TypedHouseNumber m_number;
  const bool m_bCheckAdmin;
};

}  // namespace

int RdSearcher::ValidateStreetAddress(const FeatureId& streetId, StreetAddress* pAddress,
                                      bool bCheckAdmin) const {
  if (!pAddress) return kStreetUnknown;
  const StreetData data(*m_pReader);
  return NumberPlacer(data, *pAddress, bCheckAdmin).PlaceOnStreet(streetId);
}

int RdSearcher::ValidateStreetAddress(StreetAddress* pAddress) const {
  if (!pAddress) return kStreetUnknown;
  const StreetData data(*m_pReader);
  StreetLookup hits(data, *pAddress, MatchDefaultLangArea);
  if (!hits.Open()) return kValidationFailed;

  int nCode = kStreetUnknown;
  // The result is the code of the last wanted street that was tried, as each one overwrites the
  // code before it.
  while (nCode != kNumberPlaced && hits.Next()) {
    const char* szName = hits.NameIfWanted();
    if (!szName) continue;
    // This must come before the placing, because Judge compares the names of roads with
    // m_strStreet. The name stays in the address even if the number finds no place.
    pAddress->m_strStreet = szName;
    nCode = NumberPlacer(data, *pAddress, false).PlaceOnStreet(hits.Id());
  }
  return hits.HasFailed() ? kValidationFailed : nCode;
}

// Tries this one road, without a walk, a test of its name or a fallback to its middle.
bool RdSearcher::ValidateStAddressInOneRd(const FeatureId& roadId, StreetAddress* pAddress,
                                          bool bCheckAdmin) const {
  const StreetData data(*m_pReader);
  return pAddress &&
         NumberPlacer(data, *pAddress, bCheckAdmin).PlaceOnRoad(roadId, data.Address(roadId));
}

bool RdSearcher::IsInDoorNumberRange(const StreetAddress* pAddress, const HouseNumberRange& range,
                                     double& dFraction) {
  const std::optional<double> fraction =
      pAddress ? TypedHouseNumber(pAddress->m_strHouseNumber).FractionOf(range) : std::nullopt;
  // A number outside the range is reported by false and also by a fraction of -1.
  dFraction = fraction.value_or(-1);
  return fraction.has_value();
}

bool RdSearcher::GetDoorNumberLocation(const AttrPolyline* pShape, double dFraction,
                                       BinPoint& point) {
  // The shape functions count segments as points less one, so they need two points or more.
  if (!pShape || pShape->GetNumberOfPoints() < 2) return false;
  const std::optional<BinPoint> found = PointAlongRoad(*pShape, dFraction);
  // On failure the caller's point keeps its value.
  point = found.value_or(point);
  return found.has_value();
}
