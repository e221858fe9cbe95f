/*
 * Holds the one manager of the process and runs start-up and clearing of its proxy under one
 * mutex.
 */
#include "quilo/service/service_manager.h"

#include <boost/thread/lock_guard.hpp>

namespace quilo {

ServiceManager* ServiceManager::GetInstance() {
  // Never deleted, so no destructor runs at exit.
  static auto* const pInstance = new ServiceManager;
  return pInstance;
}

int ServiceManager::Initialize(const std::string& strConfigDir, const std::string& strDataDir) {
  const boost::lock_guard<boost::mutex> lock(m_mutex);
  // After a failure or Clear, the next call starts afresh.
  if (m_bInitialized) return kStartUpOk;
  const int nResult = m_pProxy->Initialize(strConfigDir, strDataDir);
  m_bInitialized = nResult == kStartUpOk;
  return nResult;
}

void ServiceManager::Clear() {
  const boost::lock_guard<boost::mutex> lock(m_mutex);
  m_pProxy->Clear();
  m_bInitialized = false;
}

}  // namespace quilo
