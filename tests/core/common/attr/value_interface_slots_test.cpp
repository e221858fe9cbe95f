/*
 * Pins the places that the getters of the value interfaces have in their virtual tables. Each test
 * hands ExpectSlots one table of rows, where VirtualSlot turns a pointer to a virtual member into
 * a slot number and the literal at the end of the row is the number it must have. The point is
 * binary compatibility: a virtual call is compiled to a slot number, so a library built separately
 * against an interface goes on calling by the old numbers when the interface changes. The tests
 * share no state and can run in any order; they divide the interfaces by the directory of their
 * headers.
 */
#include <gtest/gtest.h>

#include "common/attr/address/attr_admin_area.h"
#include "common/attr/address/attr_admin_area_info.h"
#include "common/attr/address/attr_airport.h"
#include "common/attr/address/attr_point_address.h"
#include "common/attr/address/attr_zip_code.h"
#include "common/attr/basic/attr_feature_id.h"
#include "common/attr/basic/attr_multi_feature_ids.h"
#include "common/attr/basic/attr_multi_name.h"
#include "common/attr/basic/attr_priority.h"
#include "common/attr/basic/attr_simple_value_string.h"
#include "common/attr/basic/attr_single_name.h"
#include "common/attr/basic/attr_speed.h"
#include "common/attr/display/attr_at4.h"
#include "common/attr/display/attr_camera_info.h"
#include "common/attr/display/attr_category_type.h"
#include "common/attr/display/attr_country.h"
#include "common/attr/display/attr_direction.h"
#include "common/attr/display/attr_feature_code.h"
#include "common/attr/display/attr_font.h"
#include "common/attr/display/attr_img_content.h"
#include "common/attr/display/attr_img_poi_attrs.h"
#include "common/attr/display/attr_img_rd_attrs.h"
#include "common/attr/display/attr_img_share_attrs.h"
#include "common/attr/display/attr_poi_sub_type.h"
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
#include "common/attr/road/attr_road_measures.h"
#include "common/attr/road/attr_sc_expand.h"
#include "common/attr/road/attr_signs.h"
#include "common/attr/road/attr_time_zone.h"
#include "common/attr/road/attr_traffic_locations.h"
#include "common/attr/road/attr_traffic_rules.h"
#include "common/attr/road/connectivity_attr_value.h"
#include "common/attr/road/route_attrs_value.h"
#include "common/attr/shape/attr_bounding_box.h"
#include "common/attr/shape/attr_geometry_list.h"
#include "common/attr/shape/attr_partial_polygon.h"
#include "common/attr/shape/attr_partial_polyline.h"
#include "common/attr/shape/attr_point.h"
#include "common/attr/shape/attr_polygon.h"
#include "common/attr/shape/attr_polyline.h"
#include "support/common/virtual_slot.h"

namespace {

using test::VirtualSlot;

// Gives the probe a short name for one interface at a time. The getters of the interface can be
// named through it, and PastTheEnd is the probe's own function, placed after them. By the rules of
// C++, a pointer to an inherited member has the type of the class that declares it, not of the
// class it was named through. That is why the casts further down name the interface, as in
// AttrSimpleValueString::*, though the expression says Probe<AttrSimpleValueString>. An alias
// template can't be specialized, so special treatment for one interface would belong in SlotProbe.
template <class Interface>
using Probe = test::SlotProbe<Interface>;

// After the twelve slots of every AttrValue, an interface's getters follow in the order in which it
// declares them, after those of the interface that it extends; the last row of each interface is
// the first slot past its table.

TEST(AttrValueInterfaces, KeepTheGettersOfNamesAndPlainValuesInTheirSlots) {
  // A row holds a label, the slot measured and the slot required. The compiler doesn't connect the
  // label with the member pointer, so a renamed getter needs both changed. GetValue of
  // AttrSimpleValueString has two overloads, and its bare address would be ambiguous as an
  // argument; the cast picks one by its full signature, const included. Overloads have slots of
  // their own: the one taking an unsigned int has 12, the one without arguments 13. A signature
  // that matches neither doesn't compile, so these two rows also fix the return and parameter
  // types.
  test::ExpectSlots(
      {{"AttrFeatureId::GetFeatureId", VirtualSlot(&Probe<AttrFeatureId>::GetFeatureId), 12},
       {"AttrFeatureId (end of the table)", VirtualSlot(&Probe<AttrFeatureId>::PastTheEnd), 13},
       {"AttrMultiFeatureIds::GetFeatureIdCount",
        VirtualSlot(&Probe<AttrMultiFeatureIds>::GetFeatureIdCount), 12},
       {"AttrMultiFeatureIds::GetFeatureId", VirtualSlot(&Probe<AttrMultiFeatureIds>::GetFeatureId),
        13},
       {"AttrMultiFeatureIds (end of the table)",
        VirtualSlot(&Probe<AttrMultiFeatureIds>::PastTheEnd), 14},
       {"AttrMultiName::GetON", VirtualSlot(&Probe<AttrMultiName>::GetON), 12},
       {"AttrMultiName::GetAN", VirtualSlot(&Probe<AttrMultiName>::GetAN), 13},
       {"AttrMultiName::GetRN", VirtualSlot(&Probe<AttrMultiName>::GetRN), 14},
       {"AttrMultiName::GetEX", VirtualSlot(&Probe<AttrMultiName>::GetEX), 15},
       {"AttrMultiName (end of the table)", VirtualSlot(&Probe<AttrMultiName>::PastTheEnd), 16},
       {"AttrPriority::GetDisplayClass", VirtualSlot(&Probe<AttrPriority>::GetDisplayClass), 12},
       {"AttrPriority (end of the table)", VirtualSlot(&Probe<AttrPriority>::PastTheEnd), 13},
       {"AttrSimpleValueString::GetValue(unsigned int)",
        VirtualSlot(static_cast<BYTE (AttrSimpleValueString::*)(unsigned int) const>(
            &Probe<AttrSimpleValueString>::GetValue)),
        12},
       {"AttrSimpleValueString::GetValue()",
        VirtualSlot(static_cast<const BYTE* (AttrSimpleValueString::*)() const>(
            &Probe<AttrSimpleValueString>::GetValue)),
        13},
       {"AttrSimpleValueString (end of the table)",
        VirtualSlot(&Probe<AttrSimpleValueString>::PastTheEnd), 14},
       {"AttrSingleName::GetName", VirtualSlot(&Probe<AttrSingleName>::GetName), 12},
       {"AttrSingleName::GetLangTag", VirtualSlot(&Probe<AttrSingleName>::GetLangTag), 13},
       {"AttrSingleName (end of the table)", VirtualSlot(&Probe<AttrSingleName>::PastTheEnd), 14},
       {"AttrSpeed::GetSpeed", VirtualSlot(&Probe<AttrSpeed>::GetSpeed), 12},
       {"AttrSpeed::GetCategory", VirtualSlot(&Probe<AttrSpeed>::GetCategory), 13},
       {"AttrSpeed (end of the table)", VirtualSlot(&Probe<AttrSpeed>::PastTheEnd), 14}});
}

// The order of declaration in an interface is part of its contract. In AttrPolygon, a getter
// inserted between GetPointsInRing and GetRangePoints would take slot 14 and push GetRangePoints
// to 15, and so on down to PreCheck, from 18 to 19. A library built earlier that calls slot 14 for
// GetRangePoints would then run the new getter with the arguments meant for the old one, and
// neither compiler nor linker would object. Swapping GetLongitude and GetLatitude in AttrPoint
// would do the same to slots 12 and 13.
TEST(AttrValueInterfaces, KeepTheGettersOfShapesInTheirSlots) {
  // The rows for the end of a table catch what the getter rows can't. A getter appended to
  // AttrPolyline would leave GetPoints to GetLastPoint at 12 to 16, but PastTheEnd would move from
  // 17 to 18. Removing the last getter is caught by the compiler already, since its row no longer
  // names a member. Appending lets older callers go on working with newer objects, but a newer
  // caller would ask an object built to the old table for slot 17, which isn't there.
  test::ExpectSlots(
      {{"AttrBoundingBox::GetBoundingBox", VirtualSlot(&Probe<AttrBoundingBox>::GetBoundingBox),
        12},
       {"AttrBoundingBox (end of the table)", VirtualSlot(&Probe<AttrBoundingBox>::PastTheEnd), 13},
       {"AttrGeometryList::GetBoundingBox", VirtualSlot(&Probe<AttrGeometryList>::GetBoundingBox),
        12},
       {"AttrGeometryList::GetGeometryList", VirtualSlot(&Probe<AttrGeometryList>::GetGeometryList),
        13},
       {"AttrGeometryList (end of the table)", VirtualSlot(&Probe<AttrGeometryList>::PastTheEnd),
        14},
       {"AttrPartialPolygon::GetReferenceId",
        VirtualSlot(&Probe<AttrPartialPolygon>::GetReferenceId), 12},
       {"AttrPartialPolygon::GetQuadCellType",
        VirtualSlot(&Probe<AttrPartialPolygon>::GetQuadCellType), 13},
       {"AttrPartialPolygon::GetLowerBoundary",
        VirtualSlot(&Probe<AttrPartialPolygon>::GetLowerBoundary), 14},
       {"AttrPartialPolygon::GetUpperBoundary",
        VirtualSlot(&Probe<AttrPartialPolygon>::GetUpperBoundary), 15},
       {"AttrPartialPolygon::GetHoleIndexes",
        VirtualSlot(&Probe<AttrPartialPolygon>::GetHoleIndexes), 16},
       {"AttrPartialPolygon::GetEntryExitPairs",
        VirtualSlot(&Probe<AttrPartialPolygon>::GetEntryExitPairs), 17},
       {"AttrPartialPolygon (end of the table)",
        VirtualSlot(&Probe<AttrPartialPolygon>::PastTheEnd), 18},
       {"AttrPartialPolyline::GetReferenceId",
        VirtualSlot(&Probe<AttrPartialPolyline>::GetReferenceId), 12},
       {"AttrPartialPolyline::GetBeginPointIdx",
        VirtualSlot(&Probe<AttrPartialPolyline>::GetBeginPointIdx), 13},
       {"AttrPartialPolyline::GetEndPointIdx",
        VirtualSlot(&Probe<AttrPartialPolyline>::GetEndPointIdx), 14},
       {"AttrPartialPolyline (end of the table)",
        VirtualSlot(&Probe<AttrPartialPolyline>::PastTheEnd), 15},
       {"AttrPoint::GetLongitude", VirtualSlot(&Probe<AttrPoint>::GetLongitude), 12},
       {"AttrPoint::GetLatitude", VirtualSlot(&Probe<AttrPoint>::GetLatitude), 13},
       {"AttrPoint (end of the table)", VirtualSlot(&Probe<AttrPoint>::PastTheEnd), 14},
       {"AttrPolygon::GetNumberOfRings", VirtualSlot(&Probe<AttrPolygon>::GetNumberOfRings), 12},
       {"AttrPolygon::GetPointsInRing", VirtualSlot(&Probe<AttrPolygon>::GetPointsInRing), 13},
       {"AttrPolygon::GetRangePoints", VirtualSlot(&Probe<AttrPolygon>::GetRangePoints), 14},
       {"AttrPolygon::GetPoints", VirtualSlot(&Probe<AttrPolygon>::GetPoints), 15},
       {"AttrPolygon::GetBoundary", VirtualSlot(&Probe<AttrPolygon>::GetBoundary), 16},
       {"AttrPolygon::GetRings", VirtualSlot(&Probe<AttrPolygon>::GetRings), 17},
       {"AttrPolygon::PreCheck", VirtualSlot(&Probe<AttrPolygon>::PreCheck), 18},
       {"AttrPolygon (end of the table)", VirtualSlot(&Probe<AttrPolygon>::PastTheEnd), 19},
       {"AttrPolyline::GetPoints", VirtualSlot(&Probe<AttrPolyline>::GetPoints), 12},
       {"AttrPolyline::GetPolyline", VirtualSlot(&Probe<AttrPolyline>::GetPolyline), 13},
       {"AttrPolyline::GetNumberOfPoints", VirtualSlot(&Probe<AttrPolyline>::GetNumberOfPoints),
        14},
       {"AttrPolyline::GetFirstPoint", VirtualSlot(&Probe<AttrPolyline>::GetFirstPoint), 15},
       {"AttrPolyline::GetLastPoint", VirtualSlot(&Probe<AttrPolyline>::GetLastPoint), 16},
       {"AttrPolyline (end of the table)", VirtualSlot(&Probe<AttrPolyline>::PastTheEnd), 17}});
}

// Slots belong to an interface, not to the name of a getter. GetDisplayClass has 13 in
// AttrImgRdAttrs and 12 in AttrImgShareAttrs; GetCountry has 12 in AttrCountry and 13 in
// AttrThemeCode. Both GetAngle functions do have 12, but AttrAngle ends at 13, while
// AttrCameraInfoComp has two more getters and ends at 15. A pointer therefore has to be of the
// interface that the object implements: through the wrong one, a call still goes to some slot and
// runs whatever function is there.
TEST(AttrValueInterfaces, KeepTheGettersOfDisplayValuesInTheirSlots) {
  // An interface with a single getter still needs its two rows. For AttrDirection, 12 shows that
  // nothing was put before GetDirection, and 13 that nothing was put after it. What these rows
  // don't see is the signature. Without a cast, VirtualSlot takes a getter whatever its return
  // type and parameters, so a changed return type would pass here at the same slot and could still
  // break callers built earlier, which expect the old kind of result.
  test::ExpectSlots(
      {{"AttrAT4::GetValueString", VirtualSlot(&Probe<AttrAT4>::GetValueString), 12},
       {"AttrAT4 (end of the table)", VirtualSlot(&Probe<AttrAT4>::PastTheEnd), 13},
       {"AttrCameraInfo::GetCameraInfo", VirtualSlot(&Probe<AttrCameraInfo>::GetCameraInfo), 12},
       {"AttrCameraInfo (end of the table)", VirtualSlot(&Probe<AttrCameraInfo>::PastTheEnd), 13},
       {"AttrCameraInfoComp::GetAngle", VirtualSlot(&Probe<AttrCameraInfoComp>::GetAngle), 12},
       {"AttrCameraInfoComp::GetSpeedLimit", VirtualSlot(&Probe<AttrCameraInfoComp>::GetSpeedLimit),
        13},
       {"AttrCameraInfoComp::GetSpeedCategory",
        VirtualSlot(&Probe<AttrCameraInfoComp>::GetSpeedCategory), 14},
       {"AttrCameraInfoComp (end of the table)",
        VirtualSlot(&Probe<AttrCameraInfoComp>::PastTheEnd), 15},
       {"AttrAngle::GetAngle", VirtualSlot(&Probe<AttrAngle>::GetAngle), 12},
       {"AttrAngle (end of the table)", VirtualSlot(&Probe<AttrAngle>::PastTheEnd), 13},
       {"AttrCategoryType::GetMainType", VirtualSlot(&Probe<AttrCategoryType>::GetMainType), 12},
       {"AttrCategoryType::GetSubType", VirtualSlot(&Probe<AttrCategoryType>::GetSubType), 13},
       {"AttrCategoryType (end of the table)", VirtualSlot(&Probe<AttrCategoryType>::PastTheEnd),
        14},
       {"AttrCountry::GetCountry", VirtualSlot(&Probe<AttrCountry>::GetCountry), 12},
       {"AttrCountry (end of the table)", VirtualSlot(&Probe<AttrCountry>::PastTheEnd), 13},
       {"AttrDirection::GetDirection", VirtualSlot(&Probe<AttrDirection>::GetDirection), 12},
       {"AttrDirection (end of the table)", VirtualSlot(&Probe<AttrDirection>::PastTheEnd), 13},
       {"AttrFeatureCode::GetFeatureCode", VirtualSlot(&Probe<AttrFeatureCode>::GetFeatureCode),
        12},
       {"AttrFeatureCode (end of the table)", VirtualSlot(&Probe<AttrFeatureCode>::PastTheEnd), 13},
       {"AttrFont::GetFontSize", VirtualSlot(&Probe<AttrFont>::GetFontSize), 12},
       {"AttrFont::GetFontStyle", VirtualSlot(&Probe<AttrFont>::GetFontStyle), 13},
       {"AttrFont::GetIconSize", VirtualSlot(&Probe<AttrFont>::GetIconSize), 14},
       {"AttrFont (end of the table)", VirtualSlot(&Probe<AttrFont>::PastTheEnd), 15},
       {"AttrImgContent::GetImgContent", VirtualSlot(&Probe<AttrImgContent>::GetImgContent), 12},
       {"AttrImgContent (end of the table)", VirtualSlot(&Probe<AttrImgContent>::PastTheEnd), 13},
       {"AttrImgPoiAttrs::GetAC", VirtualSlot(&Probe<AttrImgPoiAttrs>::GetAC), 12},
       {"AttrImgPoiAttrs::GetDC", VirtualSlot(&Probe<AttrImgPoiAttrs>::GetDC), 13},
       {"AttrImgPoiAttrs (end of the table)", VirtualSlot(&Probe<AttrImgPoiAttrs>::PastTheEnd), 14},
       {"AttrImgRdAttrs::GetDirection", VirtualSlot(&Probe<AttrImgRdAttrs>::GetDirection), 12},
       {"AttrImgRdAttrs::GetDisplayClass", VirtualSlot(&Probe<AttrImgRdAttrs>::GetDisplayClass),
        13},
       {"AttrImgRdAttrs::GetRoadType", VirtualSlot(&Probe<AttrImgRdAttrs>::GetRoadType), 14},
       {"AttrImgRdAttrs::GetRoadSubType", VirtualSlot(&Probe<AttrImgRdAttrs>::GetRoadSubType), 15},
       {"AttrImgRdAttrs::GetSpeedCategory", VirtualSlot(&Probe<AttrImgRdAttrs>::GetSpeedCategory),
        16},
       {"AttrImgRdAttrs (end of the table)", VirtualSlot(&Probe<AttrImgRdAttrs>::PastTheEnd), 17},
       {"AttrImgShareAttrs::GetDisplayClass",
        VirtualSlot(&Probe<AttrImgShareAttrs>::GetDisplayClass), 12},
       {"AttrImgShareAttrs::GetFeatureCode", VirtualSlot(&Probe<AttrImgShareAttrs>::GetFeatureCode),
        13},
       {"AttrImgShareAttrs (end of the table)", VirtualSlot(&Probe<AttrImgShareAttrs>::PastTheEnd),
        14},
       {"AttrPoiSubType::GetType", VirtualSlot(&Probe<AttrPoiSubType>::GetType), 12},
       {"AttrPoiSubType (end of the table)", VirtualSlot(&Probe<AttrPoiSubType>::PastTheEnd), 13},
       {"AttrThemeCode::GetThemeCode", VirtualSlot(&Probe<AttrThemeCode>::GetThemeCode), 12},
       {"AttrThemeCode::GetCountry", VirtualSlot(&Probe<AttrThemeCode>::GetCountry), 13},
       {"AttrThemeCode (end of the table)", VirtualSlot(&Probe<AttrThemeCode>::PastTheEnd), 14}});
}

// Two interfaces here extend another one in the table and so don't begin at 12. AttrAdminArea has
// getters at 12 and 13 and ends at 14; AttrIndexedAdminArea takes over that part and puts
// GetAdminKey at 14. A getter appended to AttrAdminArea would therefore move GetAdminKey to 15,
// which makes appending to an extended interface as disruptive as inserting. The same holds for
// AttrAdminAreaInfo, with getters at 12 to 14, and AttrAdminAreaInfoIndex, whose GetAdminIndex
// follows at 15.
TEST(AttrValueInterfaces, KeepTheGettersOfAddressValuesInTheirSlots) {
  // The extending interfaces list just the getters they add; the inherited ones are checked in the
  // rows of the interface they come from. An override with the same name, parameters and const
  // reuses the inherited slot and leaves the numbers as they are. A virtual function that differs
  // in its parameters or in const is a new one: it takes a slot of its own and hides the inherited
  // name. One such function in AttrAdminAreaInfoIndex would make its table end at 17 instead of
  // 16.
  test::ExpectSlots(
      {{"AttrAdminArea::GetLangTagList", VirtualSlot(&Probe<AttrAdminArea>::GetLangTagList), 12},
       {"AttrAdminArea::GetAdminArea", VirtualSlot(&Probe<AttrAdminArea>::GetAdminArea), 13},
       {"AttrAdminArea (end of the table)", VirtualSlot(&Probe<AttrAdminArea>::PastTheEnd), 14},
       {"AttrIndexedAdminArea::GetAdminKey", VirtualSlot(&Probe<AttrIndexedAdminArea>::GetAdminKey),
        14},
       {"AttrIndexedAdminArea (end of the table)",
        VirtualSlot(&Probe<AttrIndexedAdminArea>::PastTheEnd), 15},
       {"AttrAdminAreaInfo::GetValueString", VirtualSlot(&Probe<AttrAdminAreaInfo>::GetValueString),
        12},
       {"AttrAdminAreaInfo::GetAdminCount", VirtualSlot(&Probe<AttrAdminAreaInfo>::GetAdminCount),
        13},
       {"AttrAdminAreaInfo::GetAdmin", VirtualSlot(&Probe<AttrAdminAreaInfo>::GetAdmin), 14},
       {"AttrAdminAreaInfo (end of the table)", VirtualSlot(&Probe<AttrAdminAreaInfo>::PastTheEnd),
        15},
       {"AttrAdminAreaInfoIndex::GetAdminIndex",
        VirtualSlot(&Probe<AttrAdminAreaInfoIndex>::GetAdminIndex), 15},
       {"AttrAdminAreaInfoIndex (end of the table)",
        VirtualSlot(&Probe<AttrAdminAreaInfoIndex>::PastTheEnd), 16},
       {"AttrAirport::GetName", VirtualSlot(&Probe<AttrAirport>::GetName), 12},
       {"AttrAirport (end of the table)", VirtualSlot(&Probe<AttrAirport>::PastTheEnd), 13},
       {"AttrPointAddress::GetPointAddressCount",
        VirtualSlot(&Probe<AttrPointAddress>::GetPointAddressCount), 12},
       {"AttrPointAddress::GetOnePointAddress",
        VirtualSlot(&Probe<AttrPointAddress>::GetOnePointAddress), 13},
       {"AttrPointAddress (end of the table)", VirtualSlot(&Probe<AttrPointAddress>::PastTheEnd),
        14},
       {"AttrZipCode::GetZipCodeList", VirtualSlot(&Probe<AttrZipCode>::GetZipCodeList), 12},
       {"AttrZipCode (end of the table)", VirtualSlot(&Probe<AttrZipCode>::PastTheEnd), 13}});
}

// Equal slots in two interfaces don't make them interchangeable. GetON, GetAN, GetRN and GetEX of
// AttrMultiPoiAddress have 12 to 15, just as in AttrMultiName, but they are pinned for each
// interface separately, and nothing here ties one to the other. AttrBrandName agrees for GetON and
// GetAN and then has GetTN at 14, where the other two have GetRN. GetAdminArea is at 14 in
// AttrPoiAddress but at 17 in AttrMultiPoiAddress, where GetAddress comes before it.
TEST(AttrValueInterfaces, KeepTheGettersOfPoiValuesInTheirSlots) {
  // GetCategoryId, GetCategoryId2 and GetCategoryId3 are three names, not overloads, so their
  // addresses need no cast; the same goes for GetCategories and GetCategories32. AttrCategoryId
  // and AttrCategoryComposition both have GetCategoryId at 12, but the table of AttrCategoryId
  // ends at 13. Using slot 13 or 14 of such an object through the longer interface would go past
  // its functions. The end rows record that limit, since the first free slot is also the number of
  // slots used: 15 for AttrCategoryComposition is the twelve common ones and three of its own.
  test::ExpectSlots(
      {{"AttrActualAddress::GetAddress", VirtualSlot(&Probe<AttrActualAddress>::GetAddress), 12},
       {"AttrActualAddress (end of the table)", VirtualSlot(&Probe<AttrActualAddress>::PastTheEnd),
        13},
       {"AttrBrandName::GetON", VirtualSlot(&Probe<AttrBrandName>::GetON), 12},
       {"AttrBrandName::GetAN", VirtualSlot(&Probe<AttrBrandName>::GetAN), 13},
       {"AttrBrandName::GetTN", VirtualSlot(&Probe<AttrBrandName>::GetTN), 14},
       {"AttrBrandName (end of the table)", VirtualSlot(&Probe<AttrBrandName>::PastTheEnd), 15},
       {"AttrCategoryId::GetCategoryId", VirtualSlot(&Probe<AttrCategoryId>::GetCategoryId), 12},
       {"AttrCategoryId (end of the table)", VirtualSlot(&Probe<AttrCategoryId>::PastTheEnd), 13},
       {"AttrCategoryComposition::GetCategoryId",
        VirtualSlot(&Probe<AttrCategoryComposition>::GetCategoryId), 12},
       {"AttrCategoryComposition::GetCategoryId2",
        VirtualSlot(&Probe<AttrCategoryComposition>::GetCategoryId2), 13},
       {"AttrCategoryComposition::GetCategoryId3",
        VirtualSlot(&Probe<AttrCategoryComposition>::GetCategoryId3), 14},
       {"AttrCategoryComposition (end of the table)",
        VirtualSlot(&Probe<AttrCategoryComposition>::PastTheEnd), 15},
       {"AttrCategoryString::GetCategories", VirtualSlot(&Probe<AttrCategoryString>::GetCategories),
        12},
       {"AttrCategoryString::GetCategories32",
        VirtualSlot(&Probe<AttrCategoryString>::GetCategories32), 13},
       {"AttrCategoryString (end of the table)",
        VirtualSlot(&Probe<AttrCategoryString>::PastTheEnd), 14},
       {"AttrMultiPoiAddress::GetON", VirtualSlot(&Probe<AttrMultiPoiAddress>::GetON), 12},
       {"AttrMultiPoiAddress::GetAN", VirtualSlot(&Probe<AttrMultiPoiAddress>::GetAN), 13},
       {"AttrMultiPoiAddress::GetRN", VirtualSlot(&Probe<AttrMultiPoiAddress>::GetRN), 14},
       {"AttrMultiPoiAddress::GetEX", VirtualSlot(&Probe<AttrMultiPoiAddress>::GetEX), 15},
       {"AttrMultiPoiAddress::GetAddress", VirtualSlot(&Probe<AttrMultiPoiAddress>::GetAddress),
        16},
       {"AttrMultiPoiAddress::GetAdminArea", VirtualSlot(&Probe<AttrMultiPoiAddress>::GetAdminArea),
        17},
       {"AttrMultiPoiAddress (end of the table)",
        VirtualSlot(&Probe<AttrMultiPoiAddress>::PastTheEnd), 18},
       {"AttrPhoneNumber::GetPhoneNumber", VirtualSlot(&Probe<AttrPhoneNumber>::GetPhoneNumber),
        12},
       {"AttrPhoneNumber (end of the table)", VirtualSlot(&Probe<AttrPhoneNumber>::PastTheEnd), 13},
       {"AttrPoiAddress::GetName", VirtualSlot(&Probe<AttrPoiAddress>::GetName), 12},
       {"AttrPoiAddress::GetHouseNumber", VirtualSlot(&Probe<AttrPoiAddress>::GetHouseNumber), 13},
       {"AttrPoiAddress::GetAdminArea", VirtualSlot(&Probe<AttrPoiAddress>::GetAdminArea), 14},
       {"AttrPoiAddress (end of the table)", VirtualSlot(&Probe<AttrPoiAddress>::PastTheEnd), 15}});
}

// AttrTB, AttrCT, AttrBF, AttrTS, AttrGS, AttrJV and AttrLC have the same shape: one name with two
// overloads, the one that takes a pointer to a record pointer at 12 and the one without arguments
// at 13, both returning uint32_t. Exchanging the two declarations would change nothing for source
// code that calls them. An older library, however, would reach the version without arguments when
// it passes its output pointer, and that pointer would stay unset. AttrSR and AttrSP have a single
// getter, so they need no cast and end at 13.
TEST(AttrValueInterfaces, KeepTheGettersOfRoadValuesInTheirSlots) {
  // The longest chain comes last. ConnectivityAttrValue has eight getters at 12 to 19, and
  // RouteAttrsValue carries on with twenty of its own at 20 to 39. One getter added to
  // ConnectivityAttrValue would shift all twenty: GetRoadType from 20 to 21, and so on to
  // GetDriveSideFlag, from 39 to 40. The two GetUpLink overloads differ in their return type as
  // well, bool at 37 and int at 38, and each cast has to spell out its own. IsThroughTraffic has
  // no row under RouteAttrsValue because it is inherited, at 19.
  test::ExpectSlots(
      {{"AttrEdgeID::GetID", VirtualSlot(&Probe<AttrEdgeID>::GetID), 12},
       {"AttrEdgeID (end of the table)", VirtualSlot(&Probe<AttrEdgeID>::PastTheEnd), 13},
       {"AttrTB::GetTBInfo(const TBInfo**)",
        VirtualSlot(
            static_cast<uint32_t (AttrTB::*)(const TBInfo**) const>(&Probe<AttrTB>::GetTBInfo)),
        12},
       {"AttrTB::GetTBInfo()",
        VirtualSlot(static_cast<uint32_t (AttrTB::*)() const>(&Probe<AttrTB>::GetTBInfo)), 13},
       {"AttrTB (end of the table)", VirtualSlot(&Probe<AttrTB>::PastTheEnd), 14},
       {"AttrCT::GetCTInfo(const CTInfo**)",
        VirtualSlot(
            static_cast<uint32_t (AttrCT::*)(const CTInfo**) const>(&Probe<AttrCT>::GetCTInfo)),
        12},
       {"AttrCT::GetCTInfo()",
        VirtualSlot(static_cast<uint32_t (AttrCT::*)() const>(&Probe<AttrCT>::GetCTInfo)), 13},
       {"AttrCT (end of the table)", VirtualSlot(&Probe<AttrCT>::PastTheEnd), 14},
       {"AttrBF::GetBFInfo(const BFInfo**)",
        VirtualSlot(
            static_cast<uint32_t (AttrBF::*)(const BFInfo**) const>(&Probe<AttrBF>::GetBFInfo)),
        12},
       {"AttrBF::GetBFInfo()",
        VirtualSlot(static_cast<uint32_t (AttrBF::*)() const>(&Probe<AttrBF>::GetBFInfo)), 13},
       {"AttrBF (end of the table)", VirtualSlot(&Probe<AttrBF>::PastTheEnd), 14},
       {"AttrTS::GetTSInfo(const TSInfo**)",
        VirtualSlot(
            static_cast<uint32_t (AttrTS::*)(const TSInfo**) const>(&Probe<AttrTS>::GetTSInfo)),
        12},
       {"AttrTS::GetTSInfo()",
        VirtualSlot(static_cast<uint32_t (AttrTS::*)() const>(&Probe<AttrTS>::GetTSInfo)), 13},
       {"AttrTS (end of the table)", VirtualSlot(&Probe<AttrTS>::PastTheEnd), 14},
       {"AttrGS::GetGSInfo(const GSInfo**)",
        VirtualSlot(
            static_cast<uint32_t (AttrGS::*)(const GSInfo**) const>(&Probe<AttrGS>::GetGSInfo)),
        12},
       {"AttrGS::GetGSInfo()",
        VirtualSlot(static_cast<uint32_t (AttrGS::*)() const>(&Probe<AttrGS>::GetGSInfo)), 13},
       {"AttrGS (end of the table)", VirtualSlot(&Probe<AttrGS>::PastTheEnd), 14},
       {"AttrJV::GetJVInfo(const JunctionViewInfo**)",
        VirtualSlot(static_cast<uint32_t (AttrJV::*)(const JunctionViewInfo**) const>(
            &Probe<AttrJV>::GetJVInfo)),
        12},
       {"AttrJV::GetJVInfo()",
        VirtualSlot(static_cast<uint32_t (AttrJV::*)() const>(&Probe<AttrJV>::GetJVInfo)), 13},
       {"AttrJV (end of the table)", VirtualSlot(&Probe<AttrJV>::PastTheEnd), 14},
       {"AttrLC::GetLCInfo(const LCInfo**)",
        VirtualSlot(
            static_cast<uint32_t (AttrLC::*)(const LCInfo**) const>(&Probe<AttrLC>::GetLCInfo)),
        12},
       {"AttrLC::GetLCInfo()",
        VirtualSlot(static_cast<uint32_t (AttrLC::*)() const>(&Probe<AttrLC>::GetLCInfo)), 13},
       {"AttrLC (end of the table)", VirtualSlot(&Probe<AttrLC>::PastTheEnd), 14},
       {"AttrLaneCategory::GetCategory", VirtualSlot(&Probe<AttrLaneCategory>::GetCategory), 12},
       {"AttrLaneCategory (end of the table)", VirtualSlot(&Probe<AttrLaneCategory>::PastTheEnd),
        13},
       {"AttrLaneInfo::LaneCount", VirtualSlot(&Probe<AttrLaneInfo>::LaneCount), 12},
       {"AttrLaneInfo::GetLaneInformation", VirtualSlot(&Probe<AttrLaneInfo>::GetLaneInformation),
        13},
       {"AttrLaneInfo::GetLaneDivider", VirtualSlot(&Probe<AttrLaneInfo>::GetLaneDivider), 14},
       {"AttrLaneInfo (end of the table)", VirtualSlot(&Probe<AttrLaneInfo>::PastTheEnd), 15},
       {"AttrRoadType::GetType", VirtualSlot(&Probe<AttrRoadType>::GetType), 12},
       {"AttrRoadType::GetCountry", VirtualSlot(&Probe<AttrRoadType>::GetCountry), 13},
       {"AttrRoadType (end of the table)", VirtualSlot(&Probe<AttrRoadType>::PastTheEnd), 14},
       {"AttrRoadSubType::GetType", VirtualSlot(&Probe<AttrRoadSubType>::GetType), 12},
       {"AttrRoadSubType (end of the table)", VirtualSlot(&Probe<AttrRoadSubType>::PastTheEnd), 13},
       {"AttrNewRoad::GetFlag", VirtualSlot(&Probe<AttrNewRoad>::GetFlag), 12},
       {"AttrNewRoad (end of the table)", VirtualSlot(&Probe<AttrNewRoad>::PastTheEnd), 13},
       {"AttrBorder::GetBorderPointType", VirtualSlot(&Probe<AttrBorder>::GetBorderPointType), 12},
       {"AttrBorder (end of the table)", VirtualSlot(&Probe<AttrBorder>::PastTheEnd), 13},
       {"AttrExistance::Exist", VirtualSlot(&Probe<AttrExistance>::Exist), 12},
       {"AttrExistance (end of the table)", VirtualSlot(&Probe<AttrExistance>::PastTheEnd), 13},
       {"AttrDirectedEdge::GetDirectedEdgeId",
        VirtualSlot(&Probe<AttrDirectedEdge>::GetDirectedEdgeId), 12},
       {"AttrDirectedEdge (end of the table)", VirtualSlot(&Probe<AttrDirectedEdge>::PastTheEnd),
        13},
       {"AttrDownLinks::GetDownLinks", VirtualSlot(&Probe<AttrDownLinks>::GetDownLinks), 12},
       {"AttrDownLinks::GetEdgeCount", VirtualSlot(&Probe<AttrDownLinks>::GetEdgeCount), 13},
       {"AttrDownLinks (end of the table)", VirtualSlot(&Probe<AttrDownLinks>::PastTheEnd), 14},
       {"AttrUpLink::GetEdgeId", VirtualSlot(&Probe<AttrUpLink>::GetEdgeId), 12},
       {"AttrUpLink::GetStatus", VirtualSlot(&Probe<AttrUpLink>::GetStatus), 13},
       {"AttrUpLink (end of the table)", VirtualSlot(&Probe<AttrUpLink>::PastTheEnd), 14},
       {"AttrRoadAngle::GetForwardAngle", VirtualSlot(&Probe<AttrRoadAngle>::GetForwardAngle), 12},
       {"AttrRoadAngle::GetBackwardAngle", VirtualSlot(&Probe<AttrRoadAngle>::GetBackwardAngle),
        13},
       {"AttrRoadAngle (end of the table)", VirtualSlot(&Probe<AttrRoadAngle>::PastTheEnd), 14},
       {"AttrRoadDistance::GetDistance", VirtualSlot(&Probe<AttrRoadDistance>::GetDistance), 12},
       {"AttrRoadDistance (end of the table)", VirtualSlot(&Probe<AttrRoadDistance>::PastTheEnd),
        13},
       {"AttrScExpand::GetExpandShortcuts", VirtualSlot(&Probe<AttrScExpand>::GetExpandShortcuts),
        12},
       {"AttrScExpand::GetEdgeSummarys", VirtualSlot(&Probe<AttrScExpand>::GetEdgeSummarys), 13},
       {"AttrScExpand (end of the table)", VirtualSlot(&Probe<AttrScExpand>::PastTheEnd), 14},
       {"AttrSR::GetSRInfo", VirtualSlot(&Probe<AttrSR>::GetSRInfo), 12},
       {"AttrSR (end of the table)", VirtualSlot(&Probe<AttrSR>::PastTheEnd), 13},
       {"AttrSP::GetSPInfo", VirtualSlot(&Probe<AttrSP>::GetSPInfo), 12},
       {"AttrSP (end of the table)", VirtualSlot(&Probe<AttrSP>::PastTheEnd), 13},
       {"AttrTimeZone::GetTimeZone", VirtualSlot(&Probe<AttrTimeZone>::GetTimeZone), 12},
       {"AttrTimeZone (end of the table)", VirtualSlot(&Probe<AttrTimeZone>::PastTheEnd), 13},
       {"AttrTmcIdRaw::GetString", VirtualSlot(&Probe<AttrTmcIdRaw>::GetString), 12},
       {"AttrTmcIdRaw (end of the table)", VirtualSlot(&Probe<AttrTmcIdRaw>::PastTheEnd), 13},
       {"AttrTmcIdTF::GetTMCID", VirtualSlot(&Probe<AttrTmcIdTF>::GetTMCID), 12},
       {"AttrTmcIdTF (end of the table)", VirtualSlot(&Probe<AttrTmcIdTF>::PastTheEnd), 13},
       {"AttrTmcId::GetFwdTmcIds", VirtualSlot(&Probe<AttrTmcId>::GetFwdTmcIds), 12},
       {"AttrTmcId::GetBkdTmcIds", VirtualSlot(&Probe<AttrTmcId>::GetBkdTmcIds), 13},
       {"AttrTmcId (end of the table)", VirtualSlot(&Probe<AttrTmcId>::PastTheEnd), 14},
       {"AttrTTL::GetFwdTTLs", VirtualSlot(&Probe<AttrTTL>::GetFwdTTLs), 12},
       {"AttrTTL::GetBkdTTLs", VirtualSlot(&Probe<AttrTTL>::GetBkdTTLs), 13},
       {"AttrTTL (end of the table)", VirtualSlot(&Probe<AttrTTL>::PastTheEnd), 14},
       {"AttrDF::GetDirection", VirtualSlot(&Probe<AttrDF>::GetDirection), 12},
       {"AttrDF::IsThroughTraffic", VirtualSlot(&Probe<AttrDF>::IsThroughTraffic), 13},
       {"AttrDF::IsHov", VirtualSlot(&Probe<AttrDF>::IsHov), 14},
       {"AttrDF (end of the table)", VirtualSlot(&Probe<AttrDF>::PastTheEnd), 15},
       {"AttrDriveSide::GetDriveSideFlag", VirtualSlot(&Probe<AttrDriveSide>::GetDriveSideFlag),
        12},
       {"AttrDriveSide (end of the table)", VirtualSlot(&Probe<AttrDriveSide>::PastTheEnd), 13},
       {"AttrSpeedLimit::GetSpeedLimits", VirtualSlot(&Probe<AttrSpeedLimit>::GetSpeedLimits), 12},
       {"AttrSpeedLimit (end of the table)", VirtualSlot(&Probe<AttrSpeedLimit>::PastTheEnd), 13},
       {"ConnectivityAttrValue::GetConnectedDirEdge",
        VirtualSlot(&Probe<ConnectivityAttrValue>::GetConnectedDirEdge), 12},
       {"ConnectivityAttrValue::GetGradeLevel",
        VirtualSlot(&Probe<ConnectivityAttrValue>::GetGradeLevel), 13},
       {"ConnectivityAttrValue::GetRestrictions",
        VirtualSlot(&Probe<ConnectivityAttrValue>::GetRestrictions), 14},
       {"ConnectivityAttrValue::GetUnblockedRestrictions",
        VirtualSlot(&Probe<ConnectivityAttrValue>::GetUnblockedRestrictions), 15},
       {"ConnectivityAttrValue::GetTimeRelatedInfo",
        VirtualSlot(&Probe<ConnectivityAttrValue>::GetTimeRelatedInfo), 16},
       {"ConnectivityAttrValue::IsTrafficDirectionFlowOpen",
        VirtualSlot(&Probe<ConnectivityAttrValue>::IsTrafficDirectionFlowOpen), 17},
       {"ConnectivityAttrValue::GetTrafficDirectionFlow",
        VirtualSlot(&Probe<ConnectivityAttrValue>::GetTrafficDirectionFlow), 18},
       {"ConnectivityAttrValue::IsThroughTraffic",
        VirtualSlot(&Probe<ConnectivityAttrValue>::IsThroughTraffic), 19},
       {"ConnectivityAttrValue (end of the table)",
        VirtualSlot(&Probe<ConnectivityAttrValue>::PastTheEnd), 20},
       {"RouteAttrsValue::GetRoadType", VirtualSlot(&Probe<RouteAttrsValue>::GetRoadType), 20},
       {"RouteAttrsValue::GetFunctionClass", VirtualSlot(&Probe<RouteAttrsValue>::GetFunctionClass),
        21},
       {"RouteAttrsValue::GetSpeedCategory", VirtualSlot(&Probe<RouteAttrsValue>::GetSpeedCategory),
        22},
       {"RouteAttrsValue::GetSpeed", VirtualSlot(&Probe<RouteAttrsValue>::GetSpeed), 23},
       {"RouteAttrsValue::GetSubRoadType", VirtualSlot(&Probe<RouteAttrsValue>::GetSubRoadType),
        24},
       {"RouteAttrsValue::GetTurnCost", VirtualSlot(&Probe<RouteAttrsValue>::GetTurnCost), 25},
       {"RouteAttrsValue::GetLength", VirtualSlot(&Probe<RouteAttrsValue>::GetLength), 26},
       {"RouteAttrsValue::GetDownLinkCount", VirtualSlot(&Probe<RouteAttrsValue>::GetDownLinkCount),
        27},
       {"RouteAttrsValue::GetHighwayLength", VirtualSlot(&Probe<RouteAttrsValue>::GetHighwayLength),
        28},
       {"RouteAttrsValue::GetBridgeLength", VirtualSlot(&Probe<RouteAttrsValue>::GetBridgeLength),
        29},
       {"RouteAttrsValue::GetTunnelLength", VirtualSlot(&Probe<RouteAttrsValue>::GetTunnelLength),
        30},
       {"RouteAttrsValue::GetEndPoint", VirtualSlot(&Probe<RouteAttrsValue>::GetEndPoint), 31},
       {"RouteAttrsValue::IsToll", VirtualSlot(&Probe<RouteAttrsValue>::IsToll), 32},
       {"RouteAttrsValue::IsFerry", VirtualSlot(&Probe<RouteAttrsValue>::IsFerry), 33},
       {"RouteAttrsValue::IsHov", VirtualSlot(&Probe<RouteAttrsValue>::IsHov), 34},
       {"RouteAttrsValue::IsUnpavedRoad", VirtualSlot(&Probe<RouteAttrsValue>::IsUnpavedRoad), 35},
       {"RouteAttrsValue::GetDownLink", VirtualSlot(&Probe<RouteAttrsValue>::GetDownLink), 36},
       {"RouteAttrsValue::GetUpLink(DirectedEdgeId&, bool)",
        VirtualSlot(static_cast<bool (RouteAttrsValue::*)(DirectedEdgeId&, bool) const>(
            &Probe<RouteAttrsValue>::GetUpLink)),
        37},
       {"RouteAttrsValue::GetUpLink(FeatureId&)",
        VirtualSlot(static_cast<int (RouteAttrsValue::*)(FeatureId&) const>(
            &Probe<RouteAttrsValue>::GetUpLink)),
        38},
       {"RouteAttrsValue::GetDriveSideFlag", VirtualSlot(&Probe<RouteAttrsValue>::GetDriveSideFlag),
        39},
       {"RouteAttrsValue (end of the table)", VirtualSlot(&Probe<RouteAttrsValue>::PastTheEnd),
        40}});
}

}  // namespace
