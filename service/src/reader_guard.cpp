#include "quilo/service/reader_guard.h"

#include "quilo/service/service_manager.h"

namespace quilo {

ReaderGuard::ReaderGuard(int nServiceId)
    : m_pReader(ServiceManager::GetInstance()->m_pProxy->GetVeskReader(nServiceId)),
      m_nServiceId(nServiceId) {}

ReaderGuard::~ReaderGuard() {
  ServiceManager::GetInstance()->m_pProxy->ReleaseVeskReader(m_nServiceId, m_pReader);
}

}  // namespace quilo
