/*
 * Tells the searches under which feature type a kind of feature is stored for a service. A name
 * set in the service manager comes before the usual one.
 */
#include "quilo/geocoding/feature_types.h"

#include "common/kiv/kiv_symbol.h"
#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

// The manager is asked on each call, so a null answer falls back to the usual name only for that
// service and kind.
FeatType TypeOf(int nServiceId, FeatureKind eKind, const char* szUsualName) {
  const char* szName = ServiceManager::GetInstance()->GetFeatTypeName(nServiceId, eKind);
  return szName ? szName : szUsualName;
}

}  // namespace

FeatType AdminType() { return TypeOf(kServiceAC, kKindAdmin, KivSymbol::RECORD_TYPE_AD); }
FeatType RoadType() { return TypeOf(kServiceAC, kKindRoad, KivSymbol::RECORD_TYPE_ROAD); }
FeatType StreetType() { return TypeOf(kServiceAC, kKindStreet, KivSymbol::RECORD_TYPE_ST); }
FeatType CityCenterType() { return TypeOf(kServiceAC, kKindCityCenter, KivSymbol::RECORD_TYPE_CC); }
FeatType ZipCenterType() { return TypeOf(kServiceAC, kKindZipCenter, "ZipCenter"); }

// Asks on behalf of another service, so its answer can differ from RoadType although both fall
// back to the same name.
FeatType RgcRoadType() { return TypeOf(kServiceRgc, kKindRoad, KivSymbol::RECORD_TYPE_ROAD); }

}  // namespace quilo
