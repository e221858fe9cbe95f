// Parts of maps that the map builder does not make: areas in several languages, several sets of a
// type, and the rarer types and encodings. All lie within a degree north and east of (0, 0).
#pragma once

#include <string>
#include <vector>

#include "common/kiv/kiv_symbol.h"
#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/geocode_attr/zip_code_impl.h"
#include "plugin/geometry_attr/point_std_impl.h"
#include "plugin/geometry_attr/point_v2_impl.h"
#include "running_services.h"
#include "support/map_builder/map_folder.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/multi_lang_admin_writer.h"
#include "support/plugin/shape_writers.h"

namespace test {

struct HandmadeArea {
  PlaceNames m_names;
  BinPoint m_center;
};

// Adds one set of areas and one of their centres, and gives the ids of the areas.
inline std::vector<FeatureId> AddAreasAndCenters(MapWriter& map,
                                                 const std::vector<HandmadeArea>& vAreas) {
  std::vector<PlaceNames> vNames;
  for (const HandmadeArea& area : vAreas) vNames.push_back(area.m_names);
  const MultiLangAdminWriter admins(vNames);

  SetWriter& areas = map.AddSet({KivSymbol::RECORD_TYPE_AD});
  const int nInfo = areas.AddAttribute(admins.Attribute());
  const int nCenter = areas.AddAttribute(AttributeOf<PointStdImpl>("City Center"));
  const int nShape = areas.AddAttribute(AttributeOf<PointStdImpl>("ShapePoint"));
  areas.AddAttribute(AttributeOf<ZipCodeImpl>("Zip Code"));
  SetWriter& centers = map.AddSet({KivSymbol::RECORD_TYPE_CC});
  const int nPoint = centers.AddAttribute(AttributeOf<PointV2Impl>("ShapePoint"));
  const int nAreaId = centers.AddAttribute(AttributeOf<VeskFeatIdImpl>("FID"));
  for (const HandmadeArea& area : vAreas) {
    areas.AddFeature(area.m_center);
    centers.AddFeature(area.m_center);
  }

  std::vector<FeatureId> vIds;
  for (uint32_t i = 0; i < vAreas.size(); ++i) {
    const BitWriter point = EncodePointStd(vAreas[i].m_center);
    areas.Put(i, nInfo, admins.Record(vNames[i]), admins.IndexKeys(vNames[i]));
    areas.Put(i, nCenter, point);
    areas.Put(i, nShape, point);
    centers.Put(i, nPoint, EncodePointV2(centers, i, vAreas[i].m_center), {1});
    centers.Put(i, nAreaId, BitWriter().Id(areas.Id(i)));
    vIds.push_back(areas.Id(i));
  }
  return vIds;
}

inline std::vector<FeatureId> AddOneCity(MapWriter& map) {
  return AddAreasAndCenters(map, {{{{"USA", "OR", "Elmford", "", "eng"}}, At(0.5, 0.5)}});
}

inline RunningServices ServicesOn(const MapWriter& map) {
  return RunningServices([&](const TempDir& folder) {
    WriteMapFolder(folder.Path(), {{"base.vesk", &map}});
  });
}

}  // namespace test
