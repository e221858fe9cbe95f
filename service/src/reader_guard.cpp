#include "quilo/service/reader_guard.h"

#include "common/base/assertion.h"
#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

// The guard that this thread made last, and through its outer guards those that it made before.
thread_local const ReaderGuard* t_pHolder = nullptr;

ServiceManagerProxy& Proxy() { return *ServiceManager::GetInstance()->m_pProxy; }

}  // namespace

ReaderGuard::ReaderGuard(int nServiceId) : ReaderGuard(nServiceId, HolderOf(nServiceId)) {}

ReaderGuard::ReaderGuard(int nServiceId, const ReaderGuard* pLender)
    : m_pReader(pLender ? pLender->m_pReader : Proxy().GetVeskReader(nServiceId)),
      m_bShared(pLender != nullptr),
      m_pOuter(t_pHolder),
      m_nServiceId(nServiceId) {
  t_pHolder = this;
}

bool ReaderGuard::IsInside() { return t_pHolder != nullptr; }

const ReaderGuard* ReaderGuard::HolderOf(int nServiceId) {
  for (const ReaderGuard* pGuard = t_pHolder; pGuard; pGuard = pGuard->m_pOuter) {
    if (pGuard->m_nServiceId == nServiceId) return pGuard;
  }
  return nullptr;
}

ReaderGuard::~ReaderGuard() {
  // One that ended before a guard made inside it, as one kept in an optional may, would leave the
  // thread's chain on a freed guard; a lender would also give back the reader of its sharers.
  VESK_ASSERT(t_pHolder == this);
  t_pHolder = m_pOuter;
  if (m_bShared) return;
  if (m_watch.SawFault()) {
    Proxy().DiscardVeskReader(m_nServiceId, m_pReader);
  } else {
    Proxy().ReleaseVeskReader(m_nServiceId, m_pReader);
  }
}

}  // namespace quilo
