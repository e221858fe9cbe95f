#include "value_getters.h"

#include <cstring>
#include <vector>

#include "common/attr/address/attr_admin_area.h"
#include "common/attr/address/attr_admin_area_info.h"
#include "common/attr/address/attr_airport.h"
#include "common/attr/address/attr_point_address.h"
#include "common/attr/address/attr_street_address.h"
#include "common/attr/address/attr_zip_code.h"
#include "common/attr/basic/attr_multi_feature_ids.h"
#include "common/attr/basic/attr_multi_name.h"
#include "common/attr/basic/attr_simple_value_string.h"
#include "common/attr/basic/attr_single_name.h"
#include "common/attr/basic/attr_speed.h"
#include "common/attr/display/attr_at4.h"
#include "common/attr/display/attr_category_type.h"
#include "common/attr/display/attr_country.h"
#include "common/attr/display/attr_direction.h"
#include "common/attr/display/attr_img_content.h"
#include "common/attr/display/attr_theme_code.h"
#include "common/attr/poi/attr_actual_address.h"
#include "common/attr/poi/attr_brand_name.h"
#include "common/attr/poi/attr_category.h"
#include "common/attr/poi/attr_multi_poi_address.h"
#include "common/attr/poi/attr_phone_number.h"
#include "common/attr/poi/attr_poi_address.h"
#include "common/attr/road/attr_edge_id.h"
#include "common/attr/road/attr_junction_records.h"
#include "common/attr/road/attr_lanes.h"
#include "common/attr/road/attr_road_kind.h"
#include "common/attr/road/attr_road_links.h"
#include "common/attr/road/attr_sc_expand.h"
#include "common/attr/road/attr_signs.h"
#include "common/attr/road/attr_traffic_locations.h"
#include "common/attr/road/attr_traffic_rules.h"
#include "common/attr/road/route_attrs_value.h"
#include "common/attr/shape/attr_geometry_list.h"
#include "common/attr/shape/attr_partial_polygon.h"
#include "common/attr/shape/attr_polygon.h"
#include "common/attr/shape/attr_polyline.h"
#include "common/bits/bit_fields.h"
#include "common/route/restriction.h"

namespace fuzz {
namespace {

volatile size_t g_nSink;

template <class Item>
void Touch(const Item* pItems, size_t nCount) {
  if (!pItems) return;
  const auto* pBytes = reinterpret_cast<const BYTE*>(pItems);
  for (size_t i = 0; i < nCount; ++i) g_nSink = pBytes[(i + 1) * sizeof(Item) - 1];
}

template <class Attr>
void ReadText(const AttrValue& value, const char* (Attr::*get)() const) {
  const auto* pAttr = dynamic_cast<const Attr*>(&value);
  if (const char* szText = pAttr ? (pAttr->*get)() : nullptr) g_nSink = std::strlen(szText);
}

template <class Attr, class Count, class Item>
void ReadList(const AttrValue& value, Count (Attr::*get)(const Item**) const) {
  const auto* pAttr = dynamic_cast<const Attr*>(&value);
  const Item* pItems = nullptr;
  const Count nCount = pAttr ? (pAttr->*get)(&pItems) : 0;
  if (nCount > 0) Touch(pItems, nCount);
}

// For a getter without parameters that looks its answer up, or works it out.
template <class Attr, class Result>
void ReadOne(const AttrValue& value, Result (Attr::*get)() const) {
  if (const auto* pAttr = dynamic_cast<const Attr*>(&value)) (pAttr->*get)();
}

void ReadSingles(const AttrValue& value) {
  ReadOne(value, &AttrGeometryList::GetBoundingBox);
  ReadOne(value, &AttrGeometryList::GetGeometryList);
  ReadOne(value, &AttrMultiLanguageStreetAddress::GetAdminLeft);
  ReadOne(value, &AttrMultiLanguageStreetAddress::GetAdminRight);
  ReadOne(value, &AttrMultiPoiAddress::GetAdminArea);
  ReadOne(value, &AttrPoiAddress::GetAdminArea);
  ReadOne(value, &AttrPolygon::GetBoundary);
  ReadOne(value, &AttrSpeed::GetSpeed);
  ReadOne(value, &AttrStreetAddress::GetAdminLeft);
  ReadOne(value, &AttrStreetAddress::GetAdminRight);
  ReadOne(value, &RouteAttrsValue::GetSpeed);
  ReadOne(value, &RouteAttrsValue::GetTimeRelatedInfo);
}

void ReadTexts(const AttrValue& value) {
  ReadText(value, &AttrAirport::GetName);
  ReadText(value, &AttrAT4::GetValueString);
  ReadText(value, &AttrAdminAreaInfo::GetValueString);
  ReadText(value, &AttrCategoryType::GetSubType);
  ReadText(value, &AttrCountry::GetCountry);
  ReadText(value, &AttrEdgeID::GetID);
  ReadText(value, &AttrImgContent::GetImgContent);
  ReadText(value, &AttrPoiAddress::GetName);
  ReadText(value, &AttrPoiAddress::GetHouseNumber);
  ReadText(value, &AttrRoadType::GetCountry);
  ReadText(value, &AttrSingleName::GetName);
  ReadText(value, &AttrSingleName::GetLangTag);
  ReadText(value, &AttrThemeCode::GetCountry);
  ReadText(value, &AttrTmcIdRaw::GetString);
}

void ReadLists(const AttrValue& value) {
  ReadList(value, &AttrActualAddress::GetAddress);
  ReadList(value, &AttrBrandName::GetON);
  ReadList(value, &AttrBrandName::GetAN);
  ReadList(value, &AttrBrandName::GetTN);
  ReadList(value, &AttrCategoryString::GetCategories);
  ReadList(value, &AttrCategoryString::GetCategories32);
  ReadList(value, &AttrDirection::GetDirection);
  ReadList(value, &AttrTB::GetTBInfo);
  ReadList(value, &AttrCT::GetCTInfo);
  ReadList(value, &AttrBF::GetBFInfo);
  ReadList(value, &AttrTS::GetTSInfo);
  ReadList(value, &AttrGS::GetGSInfo);
  ReadList(value, &AttrJV::GetJVInfo);
  ReadList(value, &AttrLC::GetLCInfo);
  ReadList(value, &AttrLaneInfo::GetLaneInformation);
  ReadList(value, &AttrLaneInfo::GetLaneDivider);
  ReadList(value, &AttrMultiName::GetON);
  ReadList(value, &AttrMultiName::GetAN);
  ReadList(value, &AttrMultiName::GetRN);
  ReadList(value, &AttrMultiName::GetEX);
  ReadList(value, &AttrMultiPoiAddress::GetON);
  ReadList(value, &AttrMultiPoiAddress::GetAN);
  ReadList(value, &AttrMultiPoiAddress::GetRN);
  ReadList(value, &AttrMultiPoiAddress::GetEX);
  ReadList(value, &AttrMultiPoiAddress::GetAddress);
  ReadList(value, &AttrPartialPolygon::GetHoleIndexes);
  ReadList(value, &AttrPartialPolygon::GetEntryExitPairs);
  ReadList(value, &AttrPhoneNumber::GetPhoneNumber);
  ReadList(value, &AttrPointAddress::GetOnePointAddress);
  ReadList(value, &AttrPolygon::GetPoints);
  ReadList(value, &AttrPolygon::GetRings);
  ReadList(value, &AttrDownLinks::GetDownLinks);
  ReadList(value, &AttrScExpand::GetExpandShortcuts);
  ReadList(value, &AttrScExpand::GetEdgeSummarys);
  ReadList(value, &AttrSR::GetSRInfo);
  ReadList(value, &AttrSP::GetSPInfo);
  ReadList(value, &AttrRoadStreets::GetAddressOfON);
  ReadList(value, &AttrRoadStreets::GetAddressOfAN);
  ReadList(value, &AttrRoadStreets::GetAddressOfRN);
  ReadList(value, &AttrTmcId::GetFwdTmcIds);
  ReadList(value, &AttrTmcId::GetBkdTmcIds);
  ReadList(value, &AttrTTL::GetFwdTTLs);
  ReadList(value, &AttrTTL::GetBkdTTLs);
  ReadList(value, &AttrSpeedLimit::GetSpeedLimits);
  ReadList(value, &AttrZipCode::GetZipCodeList);
}

void Read(const AttrPolyline& line) {
  line.GetLastPoint();
  line.GetFirstPoint();
  const uint32_t nPoints = line.GetNumberOfPoints();
  if (nPoints > 1) Touch(line.GetPoints(1, nPoints - 1), nPoints - 1);
  line.GetPolyline();
}

void Read(const AttrPolygon& area) {
  constexpr uint32_t kRangePoints = 3;
  BinPoint aPoints[kRangePoints];
  area.GetRangePoints(1, kRangePoints, aPoints);
  for (const uint32_t nRing : {area.GetNumberOfRings() - 1, 0u}) {
    const BinPoint* pPoints = nullptr;
    const uint32_t nPoints = area.GetPointsInRing(nRing, &pPoints);
    Touch(pPoints, nPoints);
  }
}

void Read(const AttrAdminArea& places) {
  const LangTag* pTags = nullptr;
  const int nTags = places.GetLangTagList(&pTags);
  for (const LangTag& tag : std::vector(pTags, pTags + nTags)) {
    const AdminArea* pAreas = nullptr;
    const int nAreas = places.GetAdminArea(&tag, &pAreas);
    Touch(pAreas, nAreas);
  }
}

void Read(const AttrAdminAreaInfo& places) {
  for (int i = 0; i < places.GetAdminCount(); ++i) Touch(&places.GetAdmin(i), 1);
}

template <class Area>
void Read(const AttrRoadAddress<Area>& address) {
  address.CheckAdminSide({0, 0});
}

void Read(const AttrSimpleValueString& flags) {
  Touch(flags.GetValue(), AttrSimpleValueString::kValueBytes);
}

void Read(const AttrMultiFeatureIds& ids) {
  for (uint32_t i = 0; i < ids.GetFeatureIdCount(); ++i) Touch(ids.GetFeatureId(i), 1);
}

void Read(const RouteAttrsValue& route) {
  constexpr uint32_t kSomeTime = 800000000;
  for (const bool bEnd : {false, true}) {
    DirectedEdgeId edge;
    route.GetConnectedDirEdge(edge, bEnd);
    route.GetUpLink(edge, bEnd);
    route.GetDownLink(edge);
    route.GetTurnCost(bEnd);
    route.GetGradeLevel(bEnd);
    BinPoint point;
    route.GetEndPoint(point, bEnd);
    for (const auto get :
         {&RouteAttrsValue::GetRestrictions, &RouteAttrsValue::GetUnblockedRestrictions}) {
      const Restriction* pRestrictions = nullptr;
      const uint32_t nCount = (route.*get)(&pRestrictions, bEnd, kSomeTime);
      Touch(pRestrictions, nCount);
    }
  }
}

template <class Attr>
void ReadAs(const AttrValue& value) {
  if (const auto* pAttr = dynamic_cast<const Attr*>(&value)) Read(*pAttr);
}

}  // namespace

uint32_t TouchingStream::WriteBytes(const void* pSrc, uint32_t nBytes) {
  Touch(static_cast<const BYTE*>(pSrc), nBytes);
  return nBytes;
}

uint32_t TouchingStream::WriteBits(const void* pSrc, uint32_t nBits) {
  return WriteBytes(pSrc, BytesForBits(nBits));
}

void CallGetters(const AttrValue& value) {
  ReadAs<AttrPolyline>(value);
  ReadAs<AttrPolygon>(value);
  ReadAs<AttrAdminArea>(value);
  ReadAs<AttrAdminAreaInfo>(value);
  ReadAs<AttrMultiLanguageStreetAddress>(value);
  ReadAs<AttrStreetAddress>(value);
  ReadAs<AttrSimpleValueString>(value);
  ReadAs<AttrMultiFeatureIds>(value);
  ReadAs<RouteAttrsValue>(value);
  ReadSingles(value);
  ReadTexts(value);
  ReadLists(value);
}

void WriteAndMatch(const AttrValue& value, const char* szPattern) {
  TextOutputStream text;
  value.ToKiv(&text);
  TouchingStream stored;
  value.ToVesk(&stored);
  value.GetRelevance(szPattern);
}

}  // namespace fuzz
