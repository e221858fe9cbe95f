// Every encoding that the library carries. A new one needs its header and its name added here.
#include "plugin/common_attr/display_class_impl.h"
#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/common_attr/simple_value_string_impl.h"
#include "plugin/common_attr/single_name_std_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/common_attr/speed_type_impl.h"
#include "plugin/connectivity_attr/bifurcation_std_impl.h"
#include "plugin/connectivity_attr/connect_type_impl.h"
#include "plugin/connectivity_attr/directed_edge_impl.h"
#include "plugin/connectivity_attr/grad_sepa_crossing_impl.h"
#include "plugin/connectivity_attr/junction_view_impl.h"
#include "plugin/connectivity_attr/lane_connectivity_impl.h"
#include "plugin/connectivity_attr/lane_connectivity_v1_impl.h"
#include "plugin/connectivity_attr/new_sign_relationship_impl.h"
#include "plugin/connectivity_attr/new_signpost_rela_v1_impl.h"
#include "plugin/connectivity_attr/road_angle_impl.h"
#include "plugin/connectivity_attr/road_distance_impl.h"
#include "plugin/connectivity_attr/sign_relationship_impl.h"
#include "plugin/connectivity_attr/signpost_rela_v1_impl.h"
#include "plugin/connectivity_attr/toll_booth_impl.h"
#include "plugin/connectivity_attr/traffic_signal_std_impl.h"
#include "plugin/fcshortcut_attr/down_links_impl.h"
#include "plugin/fcshortcut_attr/drive_side_impl.h"
#include "plugin/fcshortcut_attr/existance_type_impl.h"
#include "plugin/fcshortcut_attr/fc_shortcut_attr_impl.h"
#include "plugin/fcshortcut_attr/sc_expand_std_impl.h"
#include "plugin/fcshortcut_attr/up_links_impl.h"
#include "plugin/fcshortcut_attr_compression/fc_shortcut_attr_ex_impl.h"
#include "plugin/geocode_attr/admin_area_info_parsed_impl.h"
#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "plugin/geocode_attr/admin_area_std_impl.h"
#include "plugin/geocode_attr/admin_section_impl.h"
#include "plugin/geocode_attr/admin_section_v1_impl.h"
#include "plugin/geocode_attr/airport_code_impl.h"
#include "plugin/geocode_attr/feature_id_v1_impl.h"
#include "plugin/geocode_attr/multi_feature_ids_impl.h"
#include "plugin/geocode_attr/multi_feature_ids_v2_impl.h"
#include "plugin/geocode_attr/multi_lang_admin_section_impl.h"
#include "plugin/geocode_attr/point_address_std_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v1_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v2_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v3_impl.h"
#include "plugin/geocode_attr/zip_code_impl.h"
#include "plugin/geocode_attr/zip_code_v1_impl.h"
#include "plugin/geometry_attr/bounding_box_impl.h"
#include "plugin/geometry_attr/point_std_impl.h"
#include "plugin/geometry_attr/point_v1_impl.h"
#include "plugin/geometry_attr/point_v2_impl.h"
#include "plugin/geometry_attr/polygon_std_impl.h"
#include "plugin/geometry_attr/polygon_v4_impl.h"
#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/geometry_attr/polyline_v2_impl.h"
#include "plugin/geometry_attr/polyline_v3_impl.h"
#include "plugin/geometry_attr/polyline_v5_impl.h"
#include "plugin/partial_feature_attr/partial_polygon_std_impl.h"
#include "plugin/partial_feature_attr/partial_polygon_v2_impl.h"
#include "plugin/partial_feature_attr/partial_polyline_std_impl.h"
#include "plugin/pf_attr/actual_address_std_impl.h"
#include "plugin/pf_attr/multi_poi_address_v1_impl.h"
#include "plugin/pf_attr/poi_address_std_impl.h"
#include "plugin/pf_attr/poi_address_v1_impl.h"
#include "plugin/rf_attr/border_point_type_impl.h"
#include "plugin/rf_attr/edge_id_impl.h"
#include "plugin/rf_attr/fc_std_impl.h"
#include "plugin/rf_attr/lane_category_impl.h"
#include "plugin/rf_attr/lane_info_std_impl.h"
#include "plugin/rf_attr/new_road_impl.h"
#include "plugin/rf_attr/road_sub_type_std_impl.h"
#include "plugin/rf_attr/road_type_impl.h"
#include "plugin/rf_attr/route_attr_ex_impl.h"
#include "plugin/rf_attr/route_attr_impl.h"
#include "plugin/rf_attr/speed_category_impl.h"
#include "plugin/rf_attr/speed_limit_std_impl.h"
#include "plugin/rf_attr/street_address_v2_impl.h"
#include "plugin/rf_attr/street_address_v3_impl.h"
#include "plugin/rf_attr/street_address_v4_impl.h"
#include "plugin/rf_attr/tmc_id_raw_std_impl.h"
#include "plugin/rf_attr/tmc_id_tf_std_impl.h"
#include "plugin/rf_attr/tmc_id_v1_impl.h"
#include "plugin/rf_attr/traffic_flow_std_impl.h"
#include "plugin/rf_attr/ttl_v1_impl.h"
#include "quilo/service/service_manager_proxy.h"

namespace quilo {
namespace {

template <class Plugin>
void RegisterPlugin(AttrMgr& registry) {
  RegisterAttrImpl record;
  record.SetName(Plugin::kId.m_szName);
  record.m_nVersion = Plugin::kId.m_nVersion;
  record.m_pfnCreate = &Plugin::_instance;
  record.m_pfnDestroy = &Plugin::_destroy;
  registry.Register(&record);
}

template <class... Plugins>
void RegisterPlugins(AttrMgr& registry) {
  (RegisterPlugin<Plugins>(registry), ...);
}

}  // namespace

VeskEnv* ServiceManagerProxy::CreateVeskEvnWithStaticPlugin() {
  VeskEnvPtr pEnv(VeskEnv::CreateInstance());
  RegisterPlugins<DisplayClassImpl, SimpleValueImpl, SingleNameStdImpl, SingleNameV3Impl,
                  SpeedTypeImpl, VeskFeatIdImpl, ActualAddressStdImpl, AdminAreaInfoParsedImpl,
                  AdminAreaInfoStdImpl, AdminAreaStdImpl, AdminSectionImpl, AdminSectionV1Impl,
                  StreetNameLzTrieV1Impl, StreetNameLzTrieV2Impl, StreetNameLzTrieV3Impl,
                  VeskFeatIdV1Impl, VeskMultiFeatIdsImpl, VeskMultiFeatIdsImplV2, ZipCodeImpl,
                  ZipCodeV1Impl, AirportCodeImpl, PointAddressStdImpl, MultiLangAdminSectionImpl,
                  BoundingBoxImpl, PointStdImpl, PointV1Impl, PointV2Impl, PolygonStdImpl,
                  PolygonV4Impl, PolylineStdImpl, PolylineV2Impl, PolylineV3Impl, PolylineV5Impl,
                  PartialPolygonStdImpl, PartialPolygonV2Impl, PartialPolylineStdImpl,
                  PoiAddressStdImpl, PoiAddressV1Impl, MultiPoiAddressV1Impl, StreetAddressV2Impl,
                  StreetAddressV3Impl, StreetAddressV4Impl, RouteAttrExImpl, RouteAttrImpl>(
      pEnv->GetAttrMgr());
  return pEnv.release();
}

}  // namespace quilo
