#include "quilo/service/reader_guard.h"

#include "common/base/assertion.h"
#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

// The guard that borrowed the reader that this thread took last, and through its outer guards
// those of the readers that it took before.
thread_local const ReaderGuard* t_pHolder = nullptr;

ServiceManagerProxy& Proxy() { return *ServiceManager::GetInstance()->m_pProxy; }

}  // namespace

ReaderGuard::ReaderGuard(int nServiceId) : ReaderGuard(nServiceId, HolderOf(nServiceId)) {}

ReaderGuard::ReaderGuard(int nServiceId, const ReaderGuard* pLender)
    : m_pReader(pLender ? pLender->m_pReader : Proxy().GetVeskReader(nServiceId)),
      m_bShared(pLender != nullptr),
      m_pOuter(t_pHolder),
      m_nServiceId(nServiceId) {
  if (!m_bShared) t_pHolder = this;
}

// A guard that shares a reader lies inside the one that lent it.
bool ReaderGuard::IsInside() { return t_pHolder != nullptr; }

const ReaderGuard* ReaderGuard::HolderOf(int nServiceId) {
  for (const ReaderGuard* pGuard = t_pHolder; pGuard; pGuard = pGuard->m_pOuter) {
    if (pGuard->m_nServiceId == nServiceId) return pGuard;
  }
  return nullptr;
}

ReaderGuard::~ReaderGuard() {
  if (m_bShared) return;
  // One that ended before a guard made inside it, as one kept in an optional may, would leave the
  // thread's chain on a freed guard.
  VESK_ASSERT(t_pHolder == this);
  t_pHolder = m_pOuter;
  if (m_watch.SawFault()) {
    Proxy().DiscardVeskReader(m_nServiceId, m_pReader);
  } else {
    Proxy().ReleaseVeskReader(m_nServiceId, m_pReader);
  }
}

}  // namespace quilo
