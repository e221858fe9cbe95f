// The worker behind the service manager: it opens the map data and lends its readers.
//
// Borrowing, the update gate and FreeMemory are for any thread. The rest changes the data and is
// for one thread: at start-up, or between BeginUpdate and EndUpdate.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/config_file.h"
#include "engine/reader/vesk_env.h"
#include "quilo/service/map_data_info.h"
#include "quilo/service/service_config_manager.h"
#include "quilo/service/service_ids.h"

class LangTag;
class VeskDataset;
class VeskReader;

namespace quilo {

class ReaderPool;

enum E_FREE_MEMORY_TYPE : int {
  kFreeIdleMemory = 0,
  kFreeAllMemory = 1  // waits until every reader is back
};

class ServiceManagerProxy {
 public:
  ServiceManagerProxy();
  ~ServiceManagerProxy();

  static const char* GetEngineVersion() { return "1.9.0"; }
  static int GetDataFormatVersion() { return 2; }

  // Each gives kStartUpOk or kDataNotOpened: the whole start-up, and its two steps that a reload
  // repeats. `root` is that of the service configuration, and may be empty.
  int Initialize(const std::string& strConfigDir, const std::string& strDataDir);
  int InitDataInfo(const std::string& strDataDir);
  int Initialize(const VeskConfigHandle& root);

  // Opens the data again. After a failure nothing is lent until a reload succeeds.
  bool Reload();
  void DestroyDataSet();
  // Waits until every reader is back and closes the data.
  void Clear();
  void FreeMemory(E_FREE_MEMORY_TYPE eType);

  // The next start-up or reload uses this environment, which stays the caller's.
  void UpdateVeskEnv(VeskEnv* pEnv);
  // A new environment with every encoding of the library. The caller releases it.
  static VeskEnv* CreateVeskEvnWithStaticPlugin();

  // See ReaderPool. BeginUpdate waits as long as it takes, whatever its argument, and gives true.
  VeskReader* GetVeskReader(int nServiceId);
  void ReleaseVeskReader(int nServiceId, VeskReader* pReader);
  int GetMaxReaders(int nServiceId);
  // Takes a reader back and destroys it. A new one takes its place when one is needed.
  void DiscardVeskReader(int nServiceId, VeskReader* pReader);
  bool BeginUpdate(int nTimeoutMs);
  void EndUpdate();

  // A service's element of "quilo_service.xml".
  bool GetConfigHandle(int nServiceId, VeskConfigHandle& handle) const;
  // A child of the root of "DataInfo.xml", which may be missing, and the data folder. False only
  // when that file is not loaded.
  bool GetConfigHandle(const std::string& strElement, VeskConfigHandle& handle,
                       std::string& strDataDir) const;

  // Null when the data gives none.
  static const char* GetFeatTypeName(int nServiceId, int nKind);
  // Valid until the next reload.
  const char* GetSepcificDataInfo(EDataInfo eInfo) const { return m_dataInfo.Get(eInfo); }

  // For a three-letter country code in capitals. Knows no country before the first start-up.
  static bool GetDefaultLangTagByCountry(std::string_view country, LangTag& tag);

 private:
  static void LoadDefaultLanguages();
  VeskConfigHandle ConfigRoot() const;

  ServiceConfigManager m_config;
  VeskConfigFile m_dataDescription;
  MapDataInfo m_dataInfo;
  std::string m_strDataDir;
  std::string m_strGroupFilePath;

  VeskEnvPtr m_pOwnEnv;
  VeskEnv* m_pEnv = nullptr;          // the proxy's own, or the one given to UpdateVeskEnv
  VeskDataset* m_pDataset = nullptr;  // owned by VeskDatasetPool
  std::unique_ptr<ReaderPool> m_pReaders;
};

}  // namespace quilo
