#include "quilo/service/reader_guard.h"

#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

// The guard that borrowed the reader this thread holds.
thread_local const ReaderGuard* t_pHolder = nullptr;

ServiceManagerProxy& Proxy() { return *ServiceManager::GetInstance()->m_pProxy; }

}  // namespace

ReaderGuard::ReaderGuard(int nServiceId)
    : m_pReader(IsFor(t_pHolder, nServiceId) ? t_pHolder->m_pReader
                                             : Proxy().GetVeskReader(nServiceId)),
      m_pOuter(t_pHolder),
      m_nServiceId(nServiceId) {
  if (!SharesOuter()) t_pHolder = this;
}

bool ReaderGuard::IsHeld(int nServiceId) {
  for (const ReaderGuard* pGuard = t_pHolder; pGuard; pGuard = pGuard->m_pOuter) {
    if (IsFor(pGuard, nServiceId)) return true;
  }
  return false;
}

ReaderGuard::~ReaderGuard() {
  if (SharesOuter()) return;
  t_pHolder = m_pOuter;
  if (m_watch.SawFault()) {
    Proxy().DiscardVeskReader(m_nServiceId, m_pReader);
  } else {
    Proxy().ReleaseVeskReader(m_nServiceId, m_pReader);
  }
}

}  // namespace quilo
