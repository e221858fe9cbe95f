/*
 * Writes a set of streets and a set of roads for each region, in two passes. Add creates the
 * features and notes their ids, and Fill then writes the attributes, which refer to streets and
 * roads by those ids. Fill therefore belongs after the last Add. The noted ids and roads are filed
 * by position in the plan, while a set numbers its features by their place in the region's lists,
 * so the code keeps translating from one to the other.
 */
#include "support/map_builder/road_sets.h"

#include <cmath>

#include "common/kiv/kiv_symbol.h"
#include "plugin/geometry_attr/bounding_box_impl.h"
#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/geometry_attr/polyline_v5_impl.h"
#include "plugin/rf_attr/street_address_v4_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/route_writer.h"
#include "support/plugin/street_address_writer.h"
#include "support/plugin/street_name_writer.h"

namespace test {
namespace {

// Rounds up once, after adding: two segments of 10.2 metres give 21, where rounding each would
// give 22.
uint32_t LengthInMeters(const Points& vShape) {
  double dLength = 0;
  for (size_t i = 1; i < vShape.size(); ++i) {
    dLength += BinSegment(vShape[i - 1], vShape[i]).EarthDist();
  }
  return static_cast<uint32_t>(std::ceil(dLength));
}

// The parity of the two ends picks the scheme: 1 to 99 is odd, 2 to 98 even and 1 to 98 mixed. A
// side without houses gives a default range.
HouseNumberRange RangeOf(const SourceNumbers& numbers) {
  if (!numbers.m_bPresent) return {};
  const bool bOdd = numbers.m_nFrom % 2 != 0;
  const bool bMixed = bOdd != (numbers.m_nTo % 2 != 0);
  return {numbers.m_nFrom, numbers.m_nTo, bMixed ? kSchemeMixed : bOdd ? kSchemeOdd : kSchemeEven};
}

// A road has one stretch over its whole length or none. If only one side has houses, the other
// goes in as a default range.
std::vector<HouseNumberInfo> StretchesOf(const SourceRoad& road) {
  if (!road.m_left.m_bPresent && !road.m_right.m_bPresent) return {};
  return {Stretch(RangeOf(road.m_left), RangeOf(road.m_right))};
}

}  // namespace

// Both lists get their full size here, so that Add can file entries by plan position whichever
// region comes first.
RoadSets::RoadSets(const MapContent& content, std::vector<FeatureId> vAreaIds)
    : m_content(content),
      m_vAreaIds(std::move(vAreaIds)),
      m_vStreetIds(content.m_plan.m_vStreets.size()),
      m_vRoads(content.m_plan.m_vRoads.size()) {}

void RoadSets::Add(MapWriter& map, const Region& region) {
  SetWriter& streets = map.AddSet(LayOutSet(m_content, KivSymbol::RECORD_TYPE_ST,
                                            kGeometryBoundingBox, region.m_box, CellSize::kBlock));
  for (const uint32_t nStreet : region.m_vStreets) {
    streets.AddFeature(m_content.m_plan.m_vStreets[nStreet].m_box);
  }
  // If the region lists streets 4 and 7, feature 1 is street 7 and its id goes to slot 7.
  for (uint32_t i = 0; i < region.m_vStreets.size(); ++i) {
    m_vStreetIds[region.m_vStreets[i]] = streets.Id(i);
  }

  SetWriter& roads = map.AddSet(LayOutSet(m_content, KivSymbol::RECORD_TYPE_ROAD, kGeometryPolyline,
                                          region.m_box, CellSize::kBlock));
  for (const uint32_t nRoad : region.m_vRoads) {
    const Points& vShape = m_content.m_source.m_vRoads[nRoad].m_vShape;
    m_vRoads[nRoad] = {&roads, roads.AddFeature(BoundsOf(vShape)), vShape, LengthInMeters(vShape)};
  }
  // Fill uses these addresses later, so the region must neither move nor be destroyed before then.
  m_vSets.push_back({&region, &streets, &roads});
}

void RoadSets::Fill() {
  // Takes the roads of all regions together, so it needs every region added. It must come before
  // PutRouteAttributes, which reads the neighbours at each road's ends.
  LinkRoads(m_vRoads);
  for (const Sets& sets : m_vSets) {
    PutStreets(*sets.m_pStreets, *sets.m_pRegion);
    // A junction is walked through the route attributes, which are reached fastest at the front.
    PutRouteAttributes(*sets.m_pRoads, *sets.m_pRegion);
    PutShapes(*sets.m_pRoads, *sets.m_pRegion);
    PutAddresses(*sets.m_pRoads, *sets.m_pRegion);
  }
}

// The three lists run in step with the region's streets, so entry i of each belongs to feature i
// of the set.
void RoadSets::PutStreets(SetWriter& set, const Region& region) const {
  std::vector<StreetNameWriter::Street> vNames;
  std::vector<FeatureId> vAreaIds;
  std::vector<std::vector<FeatureId>> vRoadIds;
  for (const uint32_t nStreet : region.m_vStreets) {
    const PlannedStreet& street = m_content.m_plan.m_vStreets[nStreet];
    vAreaIds.push_back(m_vAreaIds[street.m_nCity]);
    // The area's index goes into the keys along with the name, which keeps streets of one name in
    // different cities apart.
    vNames.push_back({vAreaIds.back().Index(), street.m_strName});
    vRoadIds.emplace_back();
    for (const uint32_t nRoad : street.m_vRoads) vRoadIds.back().push_back(m_vRoads[nRoad].Id());
  }

  const StreetNameWriter names(vNames);
  const int nBox = set.AddAttribute(AttributeOf<BoundingBoxImpl>(KivSymbol::BOUNDING_BOX));
  const int nName = set.AddAttribute(names.Attribute());
  for (uint32_t i = 0; i < vNames.size(); ++i) {
    const auto& [nArea, strName] = vNames[i];
    set.Put(i, nBox, EncodeBoundingBox(m_content.m_plan.m_vStreets[region.m_vStreets[i]].m_box));
    set.Put(i, nName, names.Record(strName), names.Keys(nArea, strName));
  }
  PutReferences(m_content, set, KivSymbol::ATTRNAME_AD_ID, vAreaIds);
  PutReferenceLists(m_content, set, KivSymbol::ATTRNAME_RD_IDS, vRoadIds);
}

void RoadSets::PutRouteAttributes(SetWriter& set, const Region& region) const {
  std::vector<RoadRoute> vRoutes;
  for (const uint32_t nRoad : region.m_vRoads) {
    const RoadShape& road = m_vRoads[nRoad];
    RoadRoute& route = vRoutes.emplace_back(RoadRoute{road.Id(), road.m_nLength});
    // The flag serves as an index: false is 0, the road's first end, and true is 1, its last.
    for (const bool bLast : {false, true}) route.m_aEnds[bLast].m_next = road.m_aNext[bLast];
  }
  // A region without roads takes the plain form even in a compact map. The attribute is added all
  // the same.
  const bool bCompress = m_content.IsCompact() && !vRoutes.empty();
  const RouteWriter writer(bCompress ? RouteForm::kCompressed : RouteForm::kPlain, vRoutes);
  const int nRoute = set.AddAttribute(writer.Attribute());
  for (uint32_t i = 0; i < vRoutes.size(); ++i) set.Put(i, nRoute, writer.Record(vRoutes[i]));
}

void RoadSets::PutShapes(SetWriter& set, const Region& region) const {
  // Makes the same choice as the route attributes: the compressed form needs a compact map and at
  // least one road.
  if (!m_content.IsCompact() || region.m_vRoads.empty()) {
    const int nShape = set.AddAttribute(AttributeOf<PolylineStdImpl>(KivSymbol::SHAPE_LINE));
    for (uint32_t i = 0; i < region.m_vRoads.size(); ++i) {
      set.Put(i, nShape, EncodePolylineStd(m_vRoads[region.m_vRoads[i]].m_vPoints));
    }
    return;
  }
  // Encoding comes before the attribute is added, because the attribute carries the common data
  // that it yields. The encoder is given the map's whole list of roads along with this set, and
  // record i is put on feature i.
  const EncodedShapes shapes = EncodePolylinesV5(set, m_vRoads);
  const int nShape =
      set.AddAttribute(AttributeOf<PolylineV5Impl>(KivSymbol::SHAPE_LINE, shapes.m_commonData));
  for (uint32_t i = 0; i < shapes.m_vRecords.size(); ++i) set.Put(i, nShape, shapes.m_vRecords[i]);
}

void RoadSets::PutAddresses(SetWriter& set, const Region& region) const {
  std::vector<RoadAddress> vAddresses;
  for (const uint32_t nRoad : region.m_vRoads) {
    const PlannedRoad& road = m_content.m_plan.m_vRoads[nRoad];
    RoadAddress& address = vAddresses.emplace_back(RoadAddress{m_vRoads[nRoad].Id()});
    // A road has a single place in the source, so both entries name the same city. The street
    // below is doubled likewise.
    address.m_areaIds = {m_vAreaIds[road.m_nCity], m_vAreaIds[road.m_nCity]};
    // A road without a name keeps its areas but gets no official entry. Its house numbers are left
    // out too, as they are stored beside the street.
    if (!road.m_street) continue;
    const FeatureId streetId = m_vStreetIds[*road.m_street];
    address.m_vOfficial = {{{streetId, streetId}, StretchesOf(m_content.m_source.m_vRoads[nRoad])}};
  }
  // The writer needs the complete list first, since the attribute is added with common data drawn
  // from it.
  const StreetAddressWriter writer(vAddresses);
  const int nAddress = set.AddAttribute(
      AttributeOf<StreetAddressV4Impl>(KivSymbol::ATTRNAME_STREET_ADDRESS, writer.CommonData()));
  for (uint32_t i = 0; i < vAddresses.size(); ++i) {
    set.Put(i, nAddress, writer.Record(vAddresses[i]));
  }
}

}  // namespace test
