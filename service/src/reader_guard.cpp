#include "quilo/service/reader_guard.h"

#include "quilo/service/service_manager.h"

namespace quilo {

ReaderGuard::ReaderGuard(int nServiceId)
    : m_pReader(ServiceManager::GetInstance()->m_pProxy->GetVeskReader(nServiceId)),
      m_nServiceId(nServiceId) {}

ReaderGuard::~ReaderGuard() {
  ServiceManagerProxy& proxy = *ServiceManager::GetInstance()->m_pProxy;
  if (m_watch.SawFault()) {
    proxy.DiscardVeskReader(m_nServiceId, m_pReader);
  } else {
    proxy.ReleaseVeskReader(m_nServiceId, m_pReader);
  }
}

}  // namespace quilo
