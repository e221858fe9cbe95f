#include "engine/reader/vesk_dataset_pool.h"

#include <utility>

#include "engine/reader/vesk_dataset.h"
#include "engine/reader/vesk_dataset_impl.h"

VeskDatasetPool::VeskDatasetPool() = default;

VeskDatasetPool::~VeskDatasetPool() = default;

VeskDatasetPool& VeskDatasetPool::GetInstance() {
  static VeskDatasetPool pool;
  return pool;
}

VeskDataset* VeskDatasetPool::CreateDataset(const std::string& strName, VeskEnv* pEnv) {
  const std::lock_guard lock(m_mutex);
  // Made first, because the old dataset may hold the last reference to the environment.
  auto pDataset = std::make_unique<VeskDataset>(pEnv);
  pDataset->Initialize();
  pDataset->Impl().SetName(strName);
  return m_datasets.insert_or_assign(strName, std::move(pDataset)).first->second.get();
}

VeskDataset* VeskDatasetPool::CreateDataset(VeskEnv* pEnv) {
  const std::lock_guard lock(m_mutex);
  for (int nNumber = 1;; ++nNumber) {
    const std::string strName = "anonymous_" + std::to_string(nNumber);
    if (m_datasets.count(strName) == 0) return CreateDataset(strName, pEnv);
  }
}

VeskDataset* VeskDatasetPool::GetDataset(const std::string& strName) const {
  const std::lock_guard lock(m_mutex);
  const auto itDataset = m_datasets.find(strName);
  return itDataset == m_datasets.end() ? nullptr : itDataset->second.get();
}

void VeskDatasetPool::Remove(const std::string& strName) {
  const std::lock_guard lock(m_mutex);
  m_datasets.erase(strName);
}

void VeskDatasetPool::ClearCache() {
  const std::lock_guard lock(m_mutex);
  for (const auto& [strName, pDataset] : m_datasets) pDataset->ClearCache();
}
