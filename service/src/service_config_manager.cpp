/*
 * Answers what quota of readers each service gets and how large the caches are, from a
 * configuration file with built-in numbers behind it. Load parses the file, and the getters walk
 * down from its root on each call. Without a loaded file they work on empty handles, so the
 * built-in numbers come through.
 */
#include "quilo/service/service_config_manager.h"

#include <algorithm>

#include "quilo/service/config_names.h"
#include "quilo/service/folder_path.h"
#include "quilo/service/service_ids.h"

namespace quilo {
namespace {

constexpr int kDefaultTotalReaders = 4;
constexpr int kDefaultCacheKilobytes = 2048;
constexpr uint32_t kKilobyte = 1024;
// 4294967295 / 1024 gives 4194303, the largest count of kilobytes whose bytes still fit 32 bits.
constexpr int kMaxCacheKilobytes = UINT32_MAX / kKilobyte;

struct Service {
  int m_nId;
  const char* m_szElement;
  int m_nReserved;
  int m_nMaximum;
};

constexpr Service kServices[] = {{1, "ServiceRouting", 0, 1},     {2, "ServiceContents", 0, 1},
                                 {4, "ServiceVectorMap", 1, 2},   {kServiceRgc, "ServiceRgc", 0, 1},
                                 {16, "ServicePoiQuery", 0, 1},   {32, "ServiceTraffic", 0, 0},
                                 {kServiceAC, "ServiceAC", 0, 1}, {128, "ServiceGuidance", 0, 1}};

// An unknown id gets a null element name and zero quotas, which ServiceElement turns into an empty
// handle.
Service FindService(int nServiceId) {
  for (const Service& service : kServices) {
    if (service.m_nId == nServiceId) return service;
  }
  return {nServiceId, nullptr, 0, 0};
}

// nValue is both the default and the output: the fallback needs GetSetting to leave it alone when
// the setting is absent.
int SettingOr(const VeskConfigHandle& element, const char* szName, int nValue) {
  element.GetSetting(szName, nValue);
  return nValue;
}

}  // namespace

// The previous file is dropped first, so a failed load leaves none. A file that parses but lacks
// the root element counts as failed too.
bool ServiceConfigManager::Load(const std::string& strFolder) {
  m_pFile = std::make_unique<VeskConfigFile>();
  if (!m_pFile->Load(WithSeparator(strFolder) + SERVICE_CONFIG_FILE_NAME) || Root().IsEmpty()) {
    m_pFile.reset();
  }
  return m_pFile != nullptr;
}

// The handle is overwritten even when the result is false.
bool ServiceConfigManager::GetServiceConfigHandle(VeskConfigHandle& handle) const {
  handle = Root();
  return !handle.IsEmpty();
}

bool ServiceConfigManager::GetConfigHandle(int nServiceId, VeskConfigHandle& handle) const {
  handle = ServiceElement(nServiceId);
  return !handle.IsEmpty();
}

int ServiceConfigManager::GetMaxTotalResCount() const {
  return SettingOr(Root().GetChildHandle(SERVICE_CONFIG_SETTING_MAXTOTALRES),
                   SERVICE_CONFIG_SETTING_MAXRES, kDefaultTotalReaders);
}

int ServiceConfigManager::GetReservedResCount(int nServiceId) const {
  return SettingOr(ServiceElement(nServiceId), SERVICE_CONFIG_SETTING_RESERVERDRES,
                   FindService(nServiceId).m_nReserved);
}

int ServiceConfigManager::GetMaxResCount(int nServiceId) const {
  return SettingOr(ServiceElement(nServiceId), SERVICE_CONFIG_SETTING_MAXRES,
                   FindService(nServiceId).m_nMaximum);
}

CacheSizes ServiceConfigManager::GetCacheSizes(const VeskConfigHandle& root) {
  const VeskConfigHandle cache = root.GetChildHandle(SERVICE_CONFIG_NODE_VESK_CACHE);
  const auto bytes = [&](const char* szName) {
    const int nKilobytes = SettingOr(cache, szName, kDefaultCacheKilobytes);
    // A negative setting becomes 0. The upper bound keeps the unsigned product from wrapping:
    // 4194303 * 1024 is 4294966272. The default of 2048 gives 2097152 bytes.
    return std::clamp(nKilobytes, 0, kMaxCacheKilobytes) * kKilobyte;
  };
  return {bytes(SERVICE_CONFIG_SETTING_FILECACHE), bytes(SERVICE_CONFIG_SETTING_SPATIALINDEXCACHE),
          bytes(SERVICE_CONFIG_SETTING_ATTRCACHE), bytes(SERVICE_CONFIG_SETTING_ATTRCACHE)};
}

VeskConfigHandle ServiceConfigManager::Root() const {
  return m_pFile ? m_pFile->GetConfigHandle(SERVICE_CONFIG_NODE_ROOT) : VeskConfigHandle();
}

VeskConfigHandle ServiceConfigManager::ServiceElement(int nServiceId) const {
  const char* szElement = FindService(nServiceId).m_szElement;
  return szElement ? Root().GetChildHandle(szElement) : VeskConfigHandle();
}

}  // namespace quilo
