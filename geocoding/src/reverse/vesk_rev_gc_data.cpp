/*
 * Holds what a reverse search learns of one road: its type, names, area and shape. Initialize
 * finds the attribute ids for a reader, and the Read methods use them together with m_featureId,
 * which must be set before ReadRouteAttr or ReadRoadAddress runs. RgcProxy calls those two for a
 * description that it can keep, then adds the shape from the current hit to a copy, while Read
 * does everything in one go. ResizeShape sets the point count and the array together, so that the
 * two agree.
 */
#include "quilo/geocoding/vesk_rev_gc_data.h"

#include <algorithm>

#include "common/attr/address/attr_street_address.h"
#include "common/attr/road/route_attrs_value.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "quilo/geocoding/feature_types.h"
#include "quilo/geocoding/positions.h"
#include "quilo/service/service_manager_proxy.h"

namespace {

// The first area in the language of its country, else the very first.
const Admin* PreferredArea(const RoadAdmin& side) {
  // The country has to be known before its language can be, so the areas are first fetched without
  // a language.
  const AdminArea* pAll = nullptr;
  if (side.GetAdminArea(nullptr, &pAll) == 0) return nullptr;
  LangTag language;
  quilo::ServiceManagerProxy::GetDefaultLangTagByCountry(pAll->GetCountry(), language);
  const AdminArea* pNative = nullptr;
  // Nothing is copied, so the result must not outlive the attribute that holds the side.
  return &(side.GetAdminArea(&language, &pNative) > 0 ? pNative : pAll)->GetAdmin();
}

// A template because the two kinds of address describe a side by different types. On a road
// between two cities, the one on the right is taken.
template <class Address>
auto RightElseLeft(const Address& address) {
  const auto* pRight = address.GetAdminRight();
  return pRight ? pRight : address.GetAdminLeft();
}

const Admin* AreaOf(const AttrRoadStreets& streets) {
  // The kind of address is known only at run time. A multi-language one with neither side gives
  // null without a try at the plain form.
  if (const auto* pAddress = dynamic_cast<const AttrMultiLanguageStreetAddress*>(&streets)) {
    const RoadAdmin* pSide = RightElseLeft(*pAddress);
    return pSide ? PreferredArea(*pSide) : nullptr;
  }
  const auto* pAddress = dynamic_cast<const AttrStreetAddress*>(&streets);
  return pAddress ? RightElseLeft(*pAddress) : nullptr;
}

// Unlike for a cross street, a route number goes before an alternate name.
const char* StreetNameOf(const AttrRoadStreets& streets) {
  const StreetAddressEx* pNames = nullptr;
  // Stops at the first kind that has entries, which leaves pNames on that kind's list. A road with
  // a route number and an alternate name but no official one is called by its number.
  const bool bNamed = streets.GetAddressOfON(&pNames) > 0 || streets.GetAddressOfRN(&pNames) > 0 ||
                      streets.GetAddressOfAN(&pNames) > 0;
  return bNamed ? pNames->GetStreetName() : "";
}

}  // namespace

bool VeskRevGCData::Initialize(VeskReader* pReader, AttrIds& ids) {
  const FeatType type = quilo::RgcRoadType();
  ids.m_idRFAddress = pReader->GetAttrId(type, KivSymbol::ATTRNAME_STREET_ADDRESS);
  ids.m_idRFRouteAttr = pReader->GetAttrId(type, KivSymbol::ATTRNAME_RA);
  ids.m_idRFShape = pReader->GetAttrId(type, KivSymbol::SHAPE_LINE);
  // A missing shape id is no failure, because ReadRoadShape takes the points from the hit and not
  // from an attribute.
  return ids.m_idRFAddress != kNoAttribute && ids.m_idRFRouteAttr != kNoAttribute;
}

VeskRevGCData& VeskRevGCData::operator=(const VeskRevGCData& other) {
  CopyData(other);
  return *this;
}

// Leaves m_featureId, m_nHeading and m_strCrossStreet alone, so code that needs them on the copy
// must set them there.
void VeskRevGCData::CopyData(const VeskRevGCData& other) {
  // Without this, a copy onto itself would lose its points, as ResizeShape replaces the array
  // before they are read.
  if (this == &other) return;
  m_nRoadType = other.m_nRoadType;
  m_nSubRoadType = other.m_nSubRoadType;
  m_strStreetName = other.m_strStreetName;
  m_strHouseNumber = other.m_strHouseNumber;
  m_nSpeedCategory = other.m_nSpeedCategory;
  m_nTrafficFlow = other.m_nTrafficFlow;
  m_strCity = other.m_strCity;
  m_strState = other.m_strState;
  m_strCountry = other.m_strCountry;
  m_ptNearest = other.m_ptNearest;
  m_dDistanceKm = other.m_dDistanceKm;
  m_dDistance = other.m_dDistance;
  // A source without an array counts as having no points, whatever its count says.
  ResizeShape(other.m_pPoints ? other.m_nPointCount : 0);
  std::copy_n(other.m_pPoints.get(), m_nPointCount, m_pPoints.get());
}

bool VeskRevGCData::Read(VeskReader* pReader, ResultSet& hit) {
  hit.GetFeatureId(m_featureId);
  ReadRouteAttr(pReader);
  ReadRoadAddress(pReader);
  ReadRoadShape(hit);
  return true;
}

void VeskRevGCData::ReadRouteAttr(VeskReader* pReader) {
  // A road without route attributes gets the defaults, so these four fields are set in either
  // case.
  const auto* pAttrs = pReader->GetAttribute<RouteAttrsValue>(m_featureId, m_ids.m_idRFRouteAttr);
  m_nRoadType = pAttrs ? pAttrs->GetRoadType() : kDefaultRoadType;
  m_nSubRoadType = pAttrs ? pAttrs->GetSubRoadType() : kDefaultSubRoadType;
  m_nTrafficFlow = pAttrs ? pAttrs->GetTrafficDirectionFlow() : kDefaultTrafficFlow;
  m_nSpeedCategory = pAttrs ? pAttrs->GetSpeedCategory() : 0;
}

void VeskRevGCData::ReadRoadAddress(VeskReader* pReader) {
  const auto* pStreets = pReader->GetAttribute<AttrRoadStreets>(m_featureId, m_ids.m_idRFAddress);
  // Unlike the route attributes, a missing address resets nothing, so the object should be a fresh
  // one.
  if (!pStreets) return;
  m_strStreetName = StreetNameOf(*pStreets);
  if (const Admin* pArea = AreaOf(*pStreets)) {
    m_strCity = pArea->GetCity();
    m_strState = pArea->GetState();
    m_strCountry = pArea->GetCountry();
  }
}

void VeskRevGCData::ReadRoadShape(ResultSet& hit) {
  const BinPolyline* pLine = nullptr;
  // The line is not clipped to the searched box, so the nearest point may lie outside it. A hit
  // without geometry gets an empty shape, which the distance test then rejects for having fewer
  // than two points.
  if (hit.GetGeometry(pLine, /*bClip=*/false, /*bProject=*/false) == 0) return ResizeShape(0);
  ResizeShape(static_cast<int32_t>(pLine->m_nCount));
  std::transform(pLine->begin(), pLine->end(), m_pPoints.get(),
                 [](BinPoint point) { return quilo::ToLatLon(point); });
}

// Drops the old points and does not carry them over. A negative count becomes 0, and a count of 0
// means a null array.
void VeskRevGCData::ResizeShape(int32_t nPointCount) {
  m_nPointCount = std::max(nPointCount, 0);
  m_pPoints = m_nPointCount > 0 ? std::make_unique<BaseIntLatLon[]>(m_nPointCount) : nullptr;
}

// The caller provides room for m_nPointCount points. Longitude goes first, as x, and latitude
// second, as y.
void VeskRevGCData::GetVKDoublePointArray(VK_DOUBLE_POINT* pPoints) const {
  for (int32_t i = 0; i < m_nPointCount; ++i) {
    const BaseDoubleLatLon degrees = quilo::ToDegrees(m_pPoints[i]);
    pPoints[i] = {degrees.m_dLon, degrees.m_dLat};
  }
}

void VeskRevGCData::GetDoublePointVec(std::vector<BaseDoubleLatLon>& vPoints) const {
  vPoints.resize(m_nPointCount);
  std::transform(m_pPoints.get(), m_pPoints.get() + m_nPointCount, vPoints.begin(),
                 quilo::ToDegrees);
}
