// The way into the service framework: one object for the process, made on first use and never
// destroyed. It makes the start-up happen once; its proxy does the work. Any thread may call it.
#pragma once

#include <boost/thread/mutex.hpp>
#include <memory>
#include <string>

#include "quilo/service/service_manager_proxy.h"

namespace quilo {

class ServiceManager {
 public:
  static ServiceManager* GetInstance();

  static const char* GetEngineVersion() { return ServiceManagerProxy::GetEngineVersion(); }
  static int GetDataFormatVersion() { return ServiceManagerProxy::GetDataFormatVersion(); }

  // Gives kStartUpOk or kDataNotOpened. After a success it does nothing until Clear.
  int Initialize(const std::string& strConfigDir, const std::string& strDataDir);
  void Clear();

  bool GetConfigHandle(int nServiceId, VeskConfigHandle& handle) const {
    return m_pProxy->GetConfigHandle(nServiceId, handle);
  }
  bool GetConfigHandle(const std::string& strElement, VeskConfigHandle& handle,
                       std::string& strDataDir) const {
    return m_pProxy->GetConfigHandle(strElement, handle, strDataDir);
  }
  const char* GetFeatTypeName(int nServiceId, int nKind) const {
    return ServiceManagerProxy::GetFeatTypeName(nServiceId, nKind);
  }
  const char* GetSepcificDataInfo(EDataInfo eInfo) const {
    return m_pProxy->GetSepcificDataInfo(eInfo);
  }
  void FreeMemory(E_FREE_MEMORY_TYPE eType) { m_pProxy->FreeMemory(eType); }
  void UpdateVeskEnv(VeskEnv* pEnv) { m_pProxy->UpdateVeskEnv(pEnv); }

  const std::unique_ptr<ServiceManagerProxy> m_pProxy = std::make_unique<ServiceManagerProxy>();

 private:
  ServiceManager() = default;

  boost::mutex m_mutex;
  bool m_bInitialized = false;
};

}  // namespace quilo
