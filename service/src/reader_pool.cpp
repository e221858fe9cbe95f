#include "quilo/service/reader_pool.h"

#include <algorithm>

#include "engine/reader/vesk_dataset.h"
#include "quilo/service/service_config_manager.h"
#include "quilo/service/service_ids.h"

namespace quilo {
namespace {

// A claim leaves a reader idle while its waiter wakes, and being overtaken only costs a waiter its
// turn, so claims come only after this many overtakes. That bounds how long anyone waits.
constexpr int kOvertakesBeforeClaim = 8;

}  // namespace

void ReaderPool::Attach(VeskDataset& dataset, const ServiceConfigManager& config) {
  const Lock lock(m_mutex);
  m_pDataset = &dataset;
  m_nLimit = std::max(config.GetMaxTotalResCount(), 0);
  for (int nId = kFirstServiceId; nId <= kLastServiceId; nId *= 2) {
    ServiceContext context(config.GetMaxResCount(nId));
    m_nLimit -= Reserve(context, config.GetReservedResCount(nId));
    m_mapContexts.insert_or_assign(nId, std::move(context));
    m_mapWaiters.try_emplace(nId);
  }
}

void ReaderPool::Detach() {
  const Lock lock(m_mutex);
  m_pDataset = nullptr;
  m_mapContexts.clear();
  m_vFreeReaders.clear();
  m_nCreated = 0;
}

VeskReader* ReaderPool::GetVeskReader(int nServiceId) {
  Lock lock = LockSoon();
  const Waiters* pWokenBy = nullptr;
  const auto wait = [&](Waiters& waiters) {
    if (pWokenBy == &waiters) ++waiters.m_nOvertaken;
    waiters.Wait(lock);
    pWokenBy = &waiters;
  };
  for (;;) {
    if (m_bUpdating) {
      wait(m_gate);
      continue;
    }
    const auto it = m_mapContexts.find(nServiceId);
    if (it == m_mapContexts.end()) return nullptr;

    ServiceContext& context = it->second;
    ServiceWaiters& service = m_mapWaiters.at(nServiceId);
    Reserve(context, context.TakeVacancies());
    // Whatever this thread was woken for and leaves is for the next waiter.
    const auto passOn = [&] {
      WakeUps wakeUps;
      WakeService(service, context, wakeUps);
      WakePool(wakeUps);
      wakeUps.Send();
    };
    if (!CanEverServe(context)) {
      passOn();
      return nullptr;
    }
    if (context.InUse() + service.m_nClaims >= context.Maximum()) {
      passOn();
      wait(service);
      continue;
    }
    if (VeskReader* pReserved = context.GetVeskReader()) {
      passOn();
      return pReserved;
    }
    if (PoolVacancies() <= m_pool.m_nClaims) {
      passOn();
      ++service.m_nForPool;
      wait(m_pool);
      --service.m_nForPool;
      continue;
    }
    VeskReader* pReader = GetReaderFromPool();
    if (pReader) context.CountPooledReader();
    passOn();
    return pReader;
  }
}

int ReaderPool::GetMaxReaders(int nServiceId) {
  const Lock lock(m_mutex);
  const auto it = m_mapContexts.find(nServiceId);
  return it != m_mapContexts.end() ? it->second.Maximum() : 0;
}

void ReaderPool::ReleaseVeskReader(int nServiceId, VeskReader* pReader) {
  if (!pReader) return;
  WakeUps wakeUps;
  {
    const Lock lock = LockSoon();
    const auto it = m_mapContexts.find(nServiceId);
    if (it == m_mapContexts.end()) return;
    const bool bPooled = !it->second.ReleaseVeskReader(pReader);
    if (bPooled) ReleaseReaderToPool(pReader);
    WakeAfterReturn(nServiceId, it->second, bPooled, wakeUps);
  }
  wakeUps.Send();
}

void ReaderPool::DiscardVeskReader(int nServiceId, VeskReader* pReader) {
  if (!pReader) return;
  WakeUps wakeUps;
  {
    const Lock lock(m_mutex);
    const auto it = m_mapContexts.find(nServiceId);
    if (it == m_mapContexts.end()) return;
    const bool bPooled = !it->second.DiscardVeskReader(pReader);
    if (bPooled) --m_nCreated;
    m_pDataset->ReleaseVeskReader(pReader, /*bDestroy=*/true);
    WakeAfterReturn(nServiceId, it->second, bPooled, wakeUps);
  }
  wakeUps.Send();
}

void ReaderPool::BeginUpdate() {
  Lock lock(m_mutex);
  CloseGate(lock);
  ClearReaderPool();
  for (auto& [nId, context] : m_mapContexts) DestroyIdleReaders(context);
}

void ReaderPool::EndUpdate() {
  const Lock lock(m_mutex);
  OpenGate();
}

void ReaderPool::FreeIdleReaders() {
  const Lock lock(m_mutex);
  RenewIdleReaders();
}

void ReaderPool::FreeAllReaders() {
  Lock lock(m_mutex);
  CloseGate(lock);
  // Nobody gets in before the mutex is released, and the gate must not stay shut on an exception.
  OpenGate();
  RenewIdleReaders();
}

// A loan holds the mutex for an instant, while being put to sleep on it takes longer than a search.
ReaderPool::Lock ReaderPool::LockSoon() {
  constexpr int kTriesBeforeSleep = 100;
  for (int i = 0; i < kTriesBeforeSleep; ++i) {
    if (m_mutex.try_lock()) return Lock(m_mutex, boost::adopt_lock);
  }
  return Lock(m_mutex);
}

// Which of them wakes first is the condition's choice; it takes a claim if there is one.
void ReaderPool::Waiters::Wait(Lock& lock) {
  ++m_nWaiting;
  m_condition.wait(lock);
  --m_nWaiting;
  if (m_nWoken > 0) --m_nWoken;
  if (m_nClaims > 0) {
    --m_nClaims;
    m_nOvertaken = 0;
  }
}

void ReaderPool::WakeUps::Add(boost::condition_variable& condition) {
  for (auto& [pCondition, nWakes] : m_aPending) {
    if (pCondition && pCondition != &condition) continue;
    pCondition = &condition;
    ++nWakes;
    return;
  }
  condition.notify_one();
}

void ReaderPool::WakeUps::Send() {
  for (auto& [pCondition, nWakes] : m_aPending) {
    for (; nWakes > 0; --nWakes) pCondition->notify_one();
  }
}

void ReaderPool::Waiters::Wake(int nCanServe, WakeUps& wakeUps) {
  for (; m_nWoken < std::min(m_nWaiting, nCanServe); ++m_nWoken) {
    wakeUps.Add(m_condition);
    if (m_nOvertaken >= kOvertakesBeforeClaim) ++m_nClaims;
  }
}

// Those woken all look afresh, and none has a claim.
void ReaderPool::Waiters::WakeAll() {
  if (m_nWaiting > 0) m_condition.notify_all();
  m_nWoken = 0;
  m_nClaims = 0;
}

// A return during an update wakes no borrower. Otherwise a pooled reader is for whoever waits
// for the pool, and a reserved one only for its service's borrowers. Those of them that wait for
// the pool cannot be told from the others there, which is why all of these are woken.
void ReaderPool::WakeAfterReturn(int nServiceId, const ServiceContext& context, bool bPooled,
                                 WakeUps& wakeUps) {
  if (m_bUpdating) {
    if (IsAllContextEmpty()) m_updates.WakeAll();
    return;
  }
  ServiceWaiters& service = m_mapWaiters.at(nServiceId);
  WakeService(service, context, wakeUps);
  if (bPooled) {
    WakePool(wakeUps);
  } else if (service.m_nForPool > 0) {
    m_pool.WakeAll();
  }
}

void ReaderPool::WakeService(ServiceWaiters& service, const ServiceContext& context,
                             WakeUps& wakeUps) {
  if (!m_bUpdating) service.Wake(context.Maximum() - context.InUse(), wakeUps);
}

void ReaderPool::WakePool(WakeUps& wakeUps) {
  if (!m_bUpdating) m_pool.Wake(PoolVacancies(), wakeUps);
}

int ReaderPool::PoolVacancies() const {
  return static_cast<int>(m_vFreeReaders.size()) + std::max(m_nLimit - m_nCreated, 0);
}

void ReaderPool::CloseGate(Lock& lock) {
  while (m_bUpdating) m_updates.Wait(lock);
  m_bUpdating = true;
  while (!IsAllContextEmpty()) m_updates.Wait(lock);
}

void ReaderPool::OpenGate() {
  m_bUpdating = false;
  m_gate.WakeAll();
  m_updates.WakeAll();
  m_pool.WakeAll();
  for (auto& [nId, service] : m_mapWaiters) service.WakeAll();
}

bool ReaderPool::IsAllContextEmpty() const {
  return std::all_of(m_mapContexts.begin(), m_mapContexts.end(),
                     [](const auto& entry) { return entry.second.InUse() <= 0; });
}

bool ReaderPool::CanEverServe(const ServiceContext& context) const {
  return context.Maximum() > 0 && (context.HasReservedReaders() || m_nLimit > 0);
}

VeskReader* ReaderPool::GetReaderFromPool() {
  if (!m_vFreeReaders.empty()) {
    const auto itOwn = std::find_if(
        m_vFreeReaders.rbegin(), m_vFreeReaders.rend(),
        [](const FreeReader& free) { return free.m_lastUser == std::this_thread::get_id(); });
    const auto itLent =
        std::prev(itOwn != m_vFreeReaders.rend() ? itOwn.base() : m_vFreeReaders.end());
    VeskReader* pReader = itLent->m_pReader;
    m_vFreeReaders.erase(itLent);
    return pReader;
  }
  // Giving a reader back happens in destructors, and so must not allocate.
  m_vFreeReaders.reserve(m_nCreated + 1);
  VeskReader* pReader = m_pDataset->GetVeskReader();
  if (pReader) ++m_nCreated;
  return pReader;
}

void ReaderPool::ReleaseReaderToPool(VeskReader* pReader) {
  m_vFreeReaders.push_back({pReader, std::this_thread::get_id()});
}

void ReaderPool::ClearReaderPool() {
  for (const FreeReader& free : m_vFreeReaders) {
    m_pDataset->ReleaseVeskReader(free.m_pReader, /*bDestroy=*/true);
  }
  m_nCreated -= static_cast<int>(m_vFreeReaders.size());
  m_vFreeReaders.clear();
}

// Gives the number of readers that could be created.
int ReaderPool::Reserve(ServiceContext& context, int nReaders) {
  int nCreated = 0;
  for (int i = 0; i < nReaders; ++i) {
    if (VeskReader* pReader = m_pDataset->GetVeskReader()) {
      context.PrepareVeskReader(pReader);
      ++nCreated;
    }
  }
  return nCreated;
}

int ReaderPool::DestroyIdleReaders(ServiceContext& context) {
  std::vector<VeskReader*> vIdle;
  const int nIdle = context.CollectAllFreeVeskReaders(vIdle);
  for (VeskReader* pReader : vIdle) m_pDataset->ReleaseVeskReader(pReader, /*bDestroy=*/true);
  return nIdle;
}

void ReaderPool::RenewIdleReaders() {
  ClearReaderPool();
  for (auto& [nId, context] : m_mapContexts) Reserve(context, DestroyIdleReaders(context));
}

}  // namespace quilo
