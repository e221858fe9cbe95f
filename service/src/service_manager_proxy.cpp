/*
 * Opens the map data and hands its readers to the services. Start-up goes from the configuration
 * to the data description, which names the group file, then to the data set, and last to the
 * reader pool, which is attached once the file is open. The calls about readers go straight to
 * that pool. A null m_pDataset means that nothing is open.
 */
#include "quilo/service/service_manager_proxy.h"

#include "engine/reader/vesk_dataset.h"
#include "engine/reader/vesk_dataset_pool.h"
#include "quilo/service/config_names.h"
#include "quilo/service/feat_type_info.h"
#include "quilo/service/folder_path.h"
#include "quilo/service/reader_pool.h"
#include "quilo/service/region_manager.h"

namespace quilo {

ServiceManagerProxy::ServiceManagerProxy() : m_pReaders(std::make_unique<ReaderPool>()) {}

ServiceManagerProxy::~ServiceManagerProxy() { Clear(); }

int ServiceManagerProxy::Initialize(const std::string& strConfigDir,
                                    const std::string& strDataDir) {
  // The data folder is the second choice for the configuration. If neither has one, ConfigRoot is
  // empty and the built-in numbers apply.
  if (!m_config.Load(strConfigDir)) m_config.Load(strDataDir);
  m_strDataDir = WithSeparator(strDataDir);
  LoadDefaultLanguages();
  const int nResult = InitDataInfo(m_strDataDir);
  return nResult == kStartUpOk ? Initialize(ConfigRoot()) : nResult;
}

int ServiceManagerProxy::InitDataInfo(const std::string& strDataDir) {
  // Assigned anew, not appended to, so that a Reload does not add the file name to the earlier
  // path.
  m_strGroupFilePath = strDataDir;
  m_dataDescription.Load(strDataDir + SERVICE_CONFIG_DATAINFO_NAME);
  const VeskConfigHandle root = m_dataDescription.GetConfigHandle(SEVICE_CONFIG_DATA_ROOT);
  // This also catches a failed Load above, whose result is not looked at.
  if (root.IsEmpty()) return kDataNotOpened;

  m_dataInfo.Initialize(root.GetChildHandle(SEVICE_CONFIG_NODE_DATAINFO));
  FeatTypeInfo::Initialize(root);
  const char* szGroupFile =
      root.GetChildHandle(SEVICE_CONFIG_DATA_GROUP).GetSetting(SEVICE_CONFIG_DATA_VALUE);
  if (!szGroupFile) return kDataNotOpened;
  m_strGroupFilePath += szGroupFile;
  return kStartUpOk;
}

int ServiceManagerProxy::Initialize(const VeskConfigHandle& root) {
  // An environment given through UpdateVeskEnv is used as it is; one is created here just when
  // there is none.
  if (!m_pEnv) {
    m_pOwnEnv.reset(CreateVeskEvnWithStaticPlugin());
    m_pEnv = m_pOwnEnv.get();
  }
  DestroyDataSet();
  m_pDataset = VeskDatasetPool::GetInstance().CreateDataset(m_pEnv);
  if (!m_pDataset) return kDataNotOpened;

  const CacheSizes caches = ServiceConfigManager::GetCacheSizes(root);
  m_pDataset->SetCacheSize(caches.m_nFileBlocks, caches.m_nFeatureBlocks, caches.m_nAttrIndexLevel1,
                           caches.m_nAttrIndexLevel2, caches.m_nSubBlockFeatures);
  // On failure the data set leaves the pool again, and no reader has been attached to it yet.
  if (m_pDataset->OpenGrpFile(m_strGroupFilePath, kOpenModeFileStream) != VESK_OK) {
    DestroyDataSet();
    return kDataNotOpened;
  }
  m_pReaders->Attach(*m_pDataset, m_config);
  RegionManager::GetInstance()->MarkMandatoryInstalled();
  return kStartUpOk;
}

// Reads the data description again from the remembered folder, but keeps the service configuration
// that start-up loaded.
bool ServiceManagerProxy::Reload() {
  return InitDataInfo(m_strDataDir) == kStartUpOk && Initialize(ConfigRoot()) == kStartUpOk;
}

void ServiceManagerProxy::DestroyDataSet() {
  if (!m_pDataset) return;
  // The readers let go of the data set before it is removed, and its name is read while the
  // pointer still holds.
  m_pReaders->Detach();
  VeskDatasetPool::GetInstance().Remove(m_pDataset->GetName());
  m_pDataset = nullptr;
}

void ServiceManagerProxy::Clear() {
  // DestroyDataSet opens no update itself, so the bracket is set here.
  m_pReaders->BeginUpdate();
  DestroyDataSet();
  m_pReaders->EndUpdate();
}

void ServiceManagerProxy::FreeMemory(E_FREE_MEMORY_TYPE eType) {
  if (eType == kFreeAllMemory) {
    m_pReaders->FreeAllReaders();
  } else {
    m_pReaders->FreeIdleReaders();
  }
}

void ServiceManagerProxy::UpdateVeskEnv(VeskEnv* pEnv) {
  // Passing our own environment back keeps it. Any other pointer frees it, and after a null one
  // the next Initialize creates a new one.
  if (pEnv != m_pOwnEnv.get()) m_pOwnEnv.reset();
  m_pEnv = pEnv;
}

VeskReader* ServiceManagerProxy::GetVeskReader(int nServiceId) {
  return m_pReaders->GetVeskReader(nServiceId);
}

int ServiceManagerProxy::GetMaxReaders(int nServiceId) {
  return m_pReaders->GetMaxReaders(nServiceId);
}

void ServiceManagerProxy::ReleaseVeskReader(int nServiceId, VeskReader* pReader) {
  m_pReaders->ReleaseVeskReader(nServiceId, pReader);
}

void ServiceManagerProxy::DiscardVeskReader(int nServiceId, VeskReader* pReader) {
  m_pReaders->DiscardVeskReader(nServiceId, pReader);
}

// The timeout has no effect, and the result is always true.
bool ServiceManagerProxy::BeginUpdate(int /*nTimeoutMs*/) {
  m_pReaders->BeginUpdate();
  return true;
}

void ServiceManagerProxy::EndUpdate() { m_pReaders->EndUpdate(); }

bool ServiceManagerProxy::GetConfigHandle(int nServiceId, VeskConfigHandle& handle) const {
  return m_config.GetConfigHandle(nServiceId, handle);
}

// True means that the description has a root; the handle may still be empty if the element is
// missing. On false both outputs stay as they were.
bool ServiceManagerProxy::GetConfigHandle(const std::string& strElement, VeskConfigHandle& handle,
                                          std::string& strDataDir) const {
  const VeskConfigHandle root = m_dataDescription.GetConfigHandle(SEVICE_CONFIG_DATA_ROOT);
  if (root.IsEmpty()) return false;
  handle = root.GetChildHandle(strElement);
  strDataDir = m_strDataDir;
  return true;
}

const char* ServiceManagerProxy::GetFeatTypeName(int nServiceId, int nKind) {
  return FeatTypeInfo::GetFeatTypeName(nServiceId, nKind);
}

VeskConfigHandle ServiceManagerProxy::ConfigRoot() const {
  VeskConfigHandle root;
  m_config.GetServiceConfigHandle(root);
  return root;
}

}  // namespace quilo
