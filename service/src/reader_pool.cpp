#include "quilo/service/reader_pool.h"

#include <algorithm>

#include "engine/reader/vesk_dataset.h"
#include "quilo/service/service_config_manager.h"
#include "quilo/service/service_ids.h"

namespace quilo {

void ReaderPool::Attach(VeskDataset& dataset, const ServiceConfigManager& config) {
  const Lock lock(m_mutex);
  m_pDataset = &dataset;
  m_nLimit = std::max(config.GetMaxTotalResCount(), 0);
  for (int nId = kFirstServiceId; nId <= kLastServiceId; nId *= 2) {
    ServiceContext context(config.GetMaxResCount(nId));
    m_nLimit -= Reserve(context, config.GetReservedResCount(nId));
    m_mapContexts.insert_or_assign(nId, std::move(context));
    m_mapConditions.try_emplace(nId);
  }
}

void ReaderPool::Detach() {
  const Lock lock(m_mutex);
  m_pDataset = nullptr;
  m_mapContexts.clear();
  m_vFreeReaders.clear();
  m_nCreated = 0;
}

// Whoever wakes looks afresh at everything, since an update may have replaced the contexts.
VeskReader* ReaderPool::GetVeskReader(int nServiceId) {
  for (Lock lock = LockSoon();;) {
    if (m_bUpdating) {
      m_poolCondition.wait(lock);
      continue;
    }
    const auto it = m_mapContexts.find(nServiceId);
    if (it == m_mapContexts.end()) return nullptr;

    ServiceContext& context = it->second;
    Reserve(context, context.TakeVacancies());
    if (!CanEverServe(context)) return nullptr;
    if (context.InUse() >= context.Maximum()) {
      m_mapConditions.at(nServiceId).wait(lock);
      continue;
    }
    if (VeskReader* pReserved = context.GetVeskReader()) return pReserved;
    if (IsPoolExhausted()) {
      m_poolCondition.wait(lock);
      continue;
    }
    VeskReader* pReader = GetReaderFromPool();
    if (pReader) context.CountPooledReader();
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
  const Lock lock = LockSoon();
  const auto it = m_mapContexts.find(nServiceId);
  if (it == m_mapContexts.end()) return;
  if (!it->second.ReleaseVeskReader(pReader)) ReleaseReaderToPool(pReader);
  WakeAfterReturn(nServiceId);
}

void ReaderPool::DiscardVeskReader(int nServiceId, VeskReader* pReader) {
  if (!pReader) return;
  const Lock lock(m_mutex);
  const auto it = m_mapContexts.find(nServiceId);
  if (it == m_mapContexts.end()) return;
  if (!it->second.DiscardVeskReader(pReader)) --m_nCreated;
  m_pDataset->ReleaseVeskReader(pReader, /*bDestroy=*/true);
  WakeAfterReturn(nServiceId);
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

// During an update only updaters are woken, once the last reader is back, and all of them: the one
// that closed the gate goes on, and those that wait to close it sleep again. Otherwise the
// service's borrowers at its maximum are woken, and all those that wait for the pool: a reader that
// came back to the pool is for any of them, and a reserved one for those of its own service, who
// wait there too. A single wake-up would be lost on a borrower that finds its service at its
// maximum and sleeps again.
void ReaderPool::WakeAfterReturn(int nServiceId) {
  if (m_bUpdating) {
    if (IsAllContextEmpty()) m_updateCondition.notify_all();
    return;
  }
  m_mapConditions.at(nServiceId).notify_all();
  m_poolCondition.notify_all();
}

void ReaderPool::CloseGate(Lock& lock) {
  while (m_bUpdating) m_updateCondition.wait(lock);
  m_bUpdating = true;
  while (!IsAllContextEmpty()) m_updateCondition.wait(lock);
}

void ReaderPool::OpenGate() {
  m_bUpdating = false;
  m_updateCondition.notify_all();
  m_poolCondition.notify_all();
  for (auto& [nId, condition] : m_mapConditions) condition.notify_all();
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
