/*
 * Writes the sets for city areas, city centres, postal code centres and provinces. Each function
 * adds a set over the whole map's box, registers its attributes, adds features and puts an encoded
 * record for a feature under an attribute's number. Features follow the order of the source's or
 * the plan's lists, which is what ties them together: area i is city i, and its centre refers to
 * it by the id that AddAreas returned.
 */
#include "support/map_builder/place_sets.h"

#include <set>

#include "common/kiv/kiv_symbol.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "plugin/geometry_attr/bounding_box_impl.h"
#include "plugin/geometry_attr/point_std_impl.h"
#include "plugin/geometry_attr/point_v2_impl.h"
#include "plugin/geometry_attr/polygon_std_impl.h"
#include "support/plugin/admin_text_records.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/multi_lang_admin_writer.h"
#include "support/plugin/shape_writers.h"
#include "support/plugin/zip_code_writer.h"

namespace test {
namespace {

constexpr char kPostalCenterType[] = "ZipCenter";
constexpr char kProvinceType[] = "Province";
constexpr char kLanguage[] = "eng";
// The search for the nearest cities asks for the centres under this key.
constexpr uint32_t kCityCenterKey = 1;

SetWriter& AddPlaceSet(MapWriter& map, const MapContent& content, const char* szType,
                       VESK_GEOMETRY_TYPE eGeometry) {
  return map.AddSet(LayOutSet(content, szType, eGeometry, content.m_plan.m_box, CellSize::kTown));
}

PlaceNames NamesOf(const Place& place) {
  return {{place.m_strCountry, place.m_strState, place.m_strCity, "", kLanguage}};
}

// The same code may be listed in several cities; the set passes it to the writer once.
ZipCodeV1Writer PostalCodesOf(const MapSource& source) {
  std::set<std::string> codes;
  for (const SourcePostalCode& code : source.m_vPostalCodes) codes.insert(code.m_strCode);
  return ZipCodeV1Writer(codes);
}

// PointV2 may store a coordinate one unit too low, and the services cut the last digit off toward
// zero. Aiming one higher keeps a positive coordinate from losing a whole step.
BinPoint AimedHigh(BinPoint point) {
  // Each comparison adds one or nothing. 44500000 becomes 44500001; stored one too low it is
  // 44500000 again, where without the shift 44499999 would be cut to 44499990. Zero and negative
  // values need no help: -123200001 is cut to -123200000.
  return {point.m_nX + (point.m_nX > 0), point.m_nY + (point.m_nY > 0)};
}

}  // namespace

// The ids come back in the order of the cities, so a city's position in the plan also finds its
// area's id.
std::vector<FeatureId> AddAreas(MapWriter& map, const MapContent& content) {
  const std::vector<SourceCity>& vCities = content.m_source.m_vCities;
  std::vector<PlaceNames> vNames;
  for (const SourceCity& city : vCities) vNames.push_back(NamesOf(city.m_place));
  const MultiLangAdminWriter admins(vNames);
  const ZipCodeV1Writer codes = PostalCodesOf(content.m_source);

  SetWriter& set = AddPlaceSet(map, content, KivSymbol::RECORD_TYPE_AD, kGeometryBoundingBox);
  const int nInfo = set.AddAttribute(admins.Attribute());
  const int nBox = set.AddAttribute(AttributeOf<BoundingBoxImpl>(KivSymbol::BOUNDING_BOX));
  const int nCenter = set.AddAttribute(AttributeOf<PointStdImpl>(KivSymbol::ATTRNAME_CITY_CENTER));
  const int nCodes = set.AddAttribute(codes.Attribute());
  // The plan holds its cities in the source's order, so feature i is city i. The loop below relies
  // on this and ignores what AddFeature returns.
  for (const PlannedCity& city : content.m_plan.m_vCities) set.AddFeature(city.m_box);

  std::vector<FeatureId> vIds;
  for (uint32_t i = 0; i < vCities.size(); ++i) {
    const PlannedCity& city = content.m_plan.m_vCities[i];
    set.Put(i, nInfo, admins.Record(vNames[i]), admins.IndexKeys(vNames[i]));
    set.Put(i, nBox, EncodeBoundingBox(city.m_box));
    set.Put(i, nCenter, EncodePointStd(vCities[i].m_center));
    // A city without postal codes gets no record for this attribute.
    if (!city.m_vPostalCodes.empty()) {
      set.Put(i, nCodes, ZipCodeRecord(city.m_vPostalCodes), codes.IndexKeys(city.m_vPostalCodes));
    }
    vIds.push_back(set.Id(i));
  }
  return vIds;
}

void AddCityCenters(MapWriter& map, const MapContent& content,
                    const std::vector<FeatureId>& vAreaIds) {
  SetWriter& set = AddPlaceSet(map, content, KivSymbol::RECORD_TYPE_CC, kGeometryPoint);
  const int nPoint = set.AddAttribute(AttributeOf<PointV2Impl>(KivSymbol::SHAPE_POINT));
  for (const SourceCity& city : content.m_source.m_vCities) {
    // The feature has to exist before its point is encoded, since the encoder takes the set and
    // the feature's number.
    const uint32_t nFeature = set.AddFeature(city.m_center);
    set.Put(nFeature, nPoint, EncodePointV2(set, nFeature, AimedHigh(city.m_center)),
            {kCityCenterKey});
  }
  // Matched by position: entry i is the area of centre i. The ids must therefore come from
  // AddAreas for the same content.
  PutReferences(content, set, KivSymbol::ATTRNAME_FEATUREID, vAreaIds);
}

void AddPostalCenters(MapWriter& map, const MapContent& content) {
  const ZipCodeV1Writer codes = PostalCodesOf(content.m_source);
  SetWriter& set = AddPlaceSet(map, content, kPostalCenterType, kGeometryPoint);
  const int nPoint = set.AddAttribute(AttributeOf<PointStdImpl>(KivSymbol::SHAPE_POINT));
  const int nCode = set.AddAttribute(codes.Attribute());
  const int nInfo =
      set.AddAttribute(AttributeOf<AdminAreaInfoStdImpl>(KivSymbol::ATTRNAME_ADMIN_INFO));
  // One feature for each listing, so a code shared by two cities gives two features with the same
  // index key, each with its own point and place.
  for (const SourcePostalCode& code : content.m_source.m_vPostalCodes) {
    const uint32_t nFeature = set.AddFeature(code.m_center);
    set.Put(nFeature, nPoint, EncodePointStd(code.m_center));
    set.Put(nFeature, nCode, ZipCodeRecord({code.m_strCode}), codes.IndexKeys({code.m_strCode}));
    set.Put(nFeature, nInfo, AdminInfoRecord({NamesOf(code.m_place).front().GetAdmin()}));
  }
}

void AddProvinces(MapWriter& map, const MapContent& content) {
  SetWriter& set = AddPlaceSet(map, content, kProvinceType, kGeometryPolygon);
  const int nRing = set.AddAttribute(AttributeOf<PolygonStdImpl>(KivSymbol::SHAPE_RING));
  const int nName = set.AddAttribute(AttributeOf<SingleNameV3Impl>(KivSymbol::ATTRNAME_NAME));
  for (const Region& region : content.m_plan.m_vRegions) {
    // The one region of an undivided map has no tag and gets no province. The set is still added,
    // only without features.
    if (region.m_strTag.empty()) continue;
    Points vRing = region.m_box.Outline();
    // Closes the ring by ending it on the corner where it began.
    vRing.push_back(vRing.front());
    const uint32_t nFeature = set.AddFeature(region.m_box);
    set.Put(nFeature, nRing, EncodePolygonStd({vRing}));
    // The name is the tag itself, such as "USA/OR", with its commas already replaced, so it
    // matches the tag kept in the plan.
    set.Put(nFeature, nName, BitWriter().TerminatedText(region.m_strTag).TerminatedText(""));
  }
}

}  // namespace test
