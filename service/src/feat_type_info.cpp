#include "quilo/service/feat_type_info.h"

#include <string_view>

#include "config/config_handle.h"
#include "quilo/service/config_names.h"
#include "quilo/service/service_ids.h"

namespace quilo {
namespace {

// By FeatureKind.
constexpr const char* kKindSettings[] = {CONFIG_FEAT_TYPE_AD, CONFIG_FEAT_TYPE_RF,
                                         CONFIG_FEAT_TYPE_ST, CONFIG_FEAT_TYPE_CC,
                                         CONFIG_FEAT_TYPE_ZC};

}  // namespace

std::map<int, std::map<int, std::string>> FeatTypeInfo::s_mapServiceFeatTypeName;

int GetServiceType(const char* szName) {
  const std::string_view name = szName ? szName : "";
  if (name == CONFIG_SERVICE_TYPE_AC) return kServiceAC;
  if (name == CONFIG_SERVICE_TYPE_RGC) return kServiceRgc;
  return kUnknownService;
}

bool FeatTypeInfo::Initialize(const VeskConfigHandle& root) {
  const auto addNames = [&](const char* szService, FeatureKind eLastKind) {
    const VeskConfigHandle mapping =
        root.GetChildHandle(szService).GetChildHandle(CONFIG_FEAT_TYPE_MAPPING);
    for (int nKind = 0; nKind <= eLastKind; ++nKind) {
      if (const char* szName = mapping.GetSetting(kKindSettings[nKind])) {
        s_mapServiceFeatTypeName[GetServiceType(szService)].try_emplace(nKind, szName);
      }
    }
  };
  addNames(CONFIG_SERVICE_TYPE_AC, kKindZipCenter);
  addNames(CONFIG_SERVICE_TYPE_RGC, kKindStreet);
  return true;
}

const char* FeatTypeInfo::GetFeatTypeName(int nServiceId, int nKind) {
  const auto itService = s_mapServiceFeatTypeName.find(nServiceId);
  if (itService == s_mapServiceFeatTypeName.end()) return nullptr;
  const auto itName = itService->second.find(nKind);
  return itName == itService->second.end() ? nullptr : itName->second.c_str();
}

void FeatTypeInfo::Forget() { s_mapServiceFeatTypeName.clear(); }

}  // namespace quilo
