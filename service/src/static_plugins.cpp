// Every encoding that the library carries. A new one needs its header and its name added here.
#include "plugin/common_attr/display_class_impl.h"
#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/common_attr/multi_name_std_impl.h"
#include "plugin/common_attr/multi_name_v1_impl.h"
#include "plugin/common_attr/multi_name_v3_impl.h"
#include "plugin/common_attr/simple_value_string_impl.h"
#include "plugin/common_attr/single_name_std_impl.h"
#include "plugin/common_attr/single_name_v1_impl.h"
#include "plugin/common_attr/single_name_v2_impl.h"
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
#include "plugin/img_poi_attr/camera_info_comp_std_impl.h"
#include "plugin/img_poi_attr/camera_info_std_impl.h"
#include "plugin/img_poi_attr/category_type_impl.h"
#include "plugin/img_poi_attr/category_type_v1_impl.h"
#include "plugin/img_poi_attr/country_impl.h"
#include "plugin/img_poi_attr/country_v1_impl.h"
#include "plugin/img_poi_attr/direction_impl.h"
#include "plugin/img_poi_attr/font_impl.h"
#include "plugin/img_poi_attr/font_v1_impl.h"
#include "plugin/img_poi_attr/icon_feature_code_v1_impl.h"
#include "plugin/img_poi_attr/img_content_impl.h"
#include "plugin/img_poi_attr/img_content_v1_impl.h"
#include "plugin/img_poi_attr/img_poi_attrs_impl.h"
#include "plugin/img_poi_attr/img_sub_type_v1_impl.h"
#include "plugin/img_road_attr/img_rd_attr_v1_impl.h"
#include "plugin/img_road_attr/img_rd_name_v1_impl.h"
#include "plugin/img_road_attr/img_rd_name_v2_impl.h"
#include "plugin/img_road_attr/img_share_attrs_v1_impl.h"
#include "plugin/la_attr/at4_impl.h"
#include "plugin/la_attr/at4_v1_impl.h"
#include "plugin/la_attr/feature_code_impl.h"
#include "plugin/la_attr/theme_code_impl.h"
#include "plugin/la_attr/theme_code_v1_impl.h"
#include "plugin/partial_feature_attr/partial_polygon_std_impl.h"
#include "plugin/partial_feature_attr/partial_polygon_v2_impl.h"
#include "plugin/partial_feature_attr/partial_polyline_std_impl.h"
#include "plugin/pf_attr/actual_address_std_impl.h"
#include "plugin/pf_attr/brand_name_impl.h"
#include "plugin/pf_attr/brand_name_v1_impl.h"
#include "plugin/pf_attr/category_composition_impl.h"
#include "plugin/pf_attr/category_id_impl.h"
#include "plugin/pf_attr/category_string_v1_impl.h"
#include "plugin/pf_attr/category_string_v2_impl.h"
#include "plugin/pf_attr/multi_brand_name_std_impl.h"
#include "plugin/pf_attr/multi_brand_name_v2_impl.h"
#include "plugin/pf_attr/multi_brand_name_v3_impl.h"
#include "plugin/pf_attr/multi_poi_address_v1_impl.h"
#include "plugin/pf_attr/phone_number_impl.h"
#include "plugin/pf_attr/phone_number_v1_impl.h"
#include "plugin/pf_attr/phone_number_v2_impl.h"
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

// Describes one plugin class to the registry. The class must offer a static kId with a name and a
// version, and static functions _instance and _destroy of the types that the record takes; one
// that lacks any of them does not compile here. The classes need no common base for this, since
// the template reads these members by name. This function creates no plugin object: it hands over
// the two functions with which the registry's users can do so.
template <class Plugin>
void RegisterPlugin(AttrMgr& registry) {
  // The record lives on this function's stack and is gone when it returns. Register gets its
  // address, so whatever the registry needs later has to be copied during that call. A new record
  // for each class also means that no field is carried over from the class before.
  RegisterAttrImpl record;
  // Name and version are taken from the class's own kId, so the C++ class name in the list below
  // plays no part in what is registered. Renaming a class changes nothing for the registry, while
  // changing its kId does.
  record.SetName(Plugin::kId.m_szName);
  record.m_nVersion = Plugin::kId.m_nVersion;
  // Both functions come from the same class, so that an object is given back to the code that made
  // it. They have to be static: a pointer to an ordinary member function would have a type of its
  // own for each class, and one record type could not hold them.
  record.m_pfnCreate = &Plugin::_instance;
  record.m_pfnDestroy = &Plugin::_destroy;
  registry.Register(&record);
}

// The fold over the comma operator calls RegisterPlugin once for each class in the list, from left
// to right. With two classes P and Q it becomes RegisterPlugin<P>(registry),
// RegisterPlugin<Q>(registry). The comma fixes the order, so the registry sees the classes as they
// are listed, and an empty list would do nothing. If one registration throws, those after it do
// not take place.
template <class... Plugins>
void RegisterPlugins(AttrMgr& registry) {
  (RegisterPlugin<Plugins>(registry), ...);
}

}  // namespace

// Creates a new environment on each call and fills its registry before anyone else sees it.
// ServiceManagerProxy::Initialize uses it when no environment was supplied, and keeps the result
// in m_pOwnEnv. An environment supplied through UpdateVeskEnv does not pass through here, so it
// has to bring its own encodings.
VeskEnv* ServiceManagerProxy::CreateVeskEvnWithStaticPlugin() {
  // The smart pointer owns the environment while the registrations run, so it is freed if one of
  // them throws.
  VeskEnvPtr pEnv(VeskEnv::CreateInstance());
  // The list is the sole link between the plugin classes and the registry. A class named here
  // without its header does not compile, but a header without its name here compiles quietly and
  // its encoding stays unregistered. Variants such as SingleNameStdImpl, SingleNameV1Impl,
  // SingleNameV2Impl and SingleNameV3Impl are separate classes with a kId each, so a new variant
  // is added beside the old ones and does not replace them. Naming the classes in code also makes
  // the linker keep them when they come from a static library, which it need not do for objects
  // that nothing refers to.
  RegisterPlugins<
      DisplayClassImpl, MultiNameStdImpl, MultiNameV1Impl, MultiNameV3Impl, SimpleValueImpl,
      SingleNameStdImpl, SingleNameV1Impl, SingleNameV2Impl, SingleNameV3Impl, SpeedTypeImpl,
      VeskFeatIdImpl, ActualAddressStdImpl, ConnectTypeImpl, DirectedEdgeImpl, GradSepaCrossingImpl,
      RoadAngleImpl, RoadDistanceImpl, SignRelationshipImpl, SignpostRelaV1Impl,
      NewSignRelationshipImpl, NewSignpostRelaV1Impl, BifurcationStdImpl, JunctionViewImpl,
      TollBoothImpl, TrafficSignalStdImpl, LaneConnectivityImpl, LaneConnectivityV1Impl,
      AdminAreaInfoParsedImpl, AdminAreaInfoStdImpl, AdminAreaStdImpl, AdminSectionImpl,
      AdminSectionV1Impl, StreetNameLzTrieV1Impl, StreetNameLzTrieV2Impl, StreetNameLzTrieV3Impl,
      VeskFeatIdV1Impl, VeskMultiFeatIdsImpl, VeskMultiFeatIdsImplV2, ZipCodeImpl, ZipCodeV1Impl,
      AirportCodeImpl, PointAddressStdImpl, MultiLangAdminSectionImpl, BoundingBoxImpl,
      PointStdImpl, PointV1Impl, PointV2Impl, PolygonStdImpl, PolygonV4Impl, PolylineStdImpl,
      PolylineV2Impl, PolylineV3Impl, PolylineV5Impl, ImgPoiAttrsImpl, IconFeatureCodeV1Impl,
      ImgSubTypeV1Impl, CameraInfoCompStdImpl, CameraInfoStdImpl, CategoryTypeImpl,
      CategoryTypeV1Impl, ImgContentImpl, ImgContentV1Impl, CountryImpl, CountryV1Impl,
      DirectionImpl, FontImpl, FontV1Impl, ImgRdNameV1Impl, ImgRdNameV2Impl, ImgRdAttrV1Impl,
      ImgShareAttrsV1Impl, AT4StdImpl, AT4V1Impl, FeatureCodeImpl, ThemeCodeImpl, ThemeCodeV1Impl,
      PartialPolygonStdImpl, PartialPolygonV2Impl, PartialPolylineStdImpl, BrandNameImpl,
      BrandNameV1Impl, CategoryCompositionImpl, CategoryIdImpl, PhoneNumberImpl, PoiAddressStdImpl,
      PoiAddressV1Impl, PhoneNumberV1Impl, PhoneNumberV2Impl, MultiPoiAddressV1Impl,
      CategoryStringV1Impl, CategoryStringV2Impl, MultiBrandNameStdImpl, MultiBrandNameV2Impl,
      MultiBrandNameV3Impl, BorderPointTypeImpl, EdgeIDImpl, FCStdImpl, LaneCategoryImpl,
      NewRoadImpl, RoadSubTypeStdImpl, RoadTypeImpl, SpeedCategoryImpl, SpeedLimitStdImpl,
      StreetAddressV2Impl, StreetAddressV3Impl, StreetAddressV4Impl, TmcIdRawStdImpl,
      TmcIdTFStdImpl, TmcIdV1Impl, TTLV1Impl, TrafficFlowStdImpl, ScExpandStdImpl, LaneInfoStdImpl,
      RouteAttrExImpl, RouteAttrImpl, DriveSideImpl, FcShortcutAttrExImpl, FcShortcutAttrImpl,
      ExistanceTypeImpl, DownLinksImpl, UpLinksImpl>(pEnv->GetAttrMgr());
  // From here the caller owns the environment and has to free it.
  return pEnv.release();
}

}  // namespace quilo
