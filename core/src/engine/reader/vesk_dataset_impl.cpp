#include "engine/reader/vesk_dataset_impl.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/reader/vesk_dataset_pool.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

VeskDatasetImpl::VeskDatasetImpl(VeskDataset* pOwner, VeskEnv* pEnv)
    : m_pOwner(pOwner), m_pEnv(pEnv), m_files(pEnv) {
  if (pEnv) pEnv->AddRef();
}

VeskDatasetImpl::~VeskDatasetImpl() = default;

VESK_RESULT_CODE VeskDatasetImpl::OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode) {
  m_eMode = eMode;
  return m_files.OpenGrpFile(&m_lastError, m_io, strPath, eMode);
}

VESK_RESULT_CODE VeskDatasetImpl::OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode) {
  m_eMode = eMode;
  return m_files.OpenFile(&m_lastError, m_io, strPath, eMode);
}

VeskReader* VeskDatasetImpl::GetVeskReader() {
  for (ListedReader& listed : m_vReaders) {
    if (listed.m_bInUse) continue;
    listed.m_bInUse = true;
    listed.m_pReader->Impl().Reset();
    return listed.m_pReader.get();
  }

  auto pReader = std::make_unique<VeskReader>(m_pEnv.get(), false);
  VeskReaderImpl& reader = pReader->Impl();
  reader.SetDataset(m_pOwner);
  if (!reader.UpdateAttrValueCache()) return nullptr;
  if (m_eMode != kOpenModeInitial && !reader.SetCacheSize(m_cacheSizes)) return nullptr;
  reader.ResetOpenFlags();
  m_vReaders.push_back({true, std::move(pReader)});
  return m_vReaders.back().m_pReader.get();
}

void VeskDatasetImpl::ReleaseVeskReader(VeskReader* pReader, bool bDestroy) {
  const auto itReader = Find(pReader);
  if (itReader == m_vReaders.end()) return;
  if (bDestroy) {
    m_vReaders.erase(itReader);
  } else {
    itReader->m_bInUse = false;
  }
}

void VeskDatasetImpl::ClearCache() {
  CacheSizes restored = m_cacheSizes;
  restored.m_nSubBlockFeatures = kDefaultSubBlockFeatures;
  for (const ListedReader& listed : m_vReaders) {
    VeskReaderImpl& reader = listed.m_pReader->Impl();
    reader.ClearMemos();
    if (reader.SetCacheSize({})) reader.SetCacheSize(restored);
  }
}

void VeskDatasetImpl::Destroy() {
  m_vReaders.clear();
  m_files.Reset();
  m_io = {};
  m_strName.clear();
}

bool VeskDatasetImpl::Register(VeskReader* pReader) {
  if (!pReader) return false;
  if (const auto itReader = Find(pReader); itReader != m_vReaders.end()) {
    itReader->m_bInUse = true;
    return false;
  }
  m_vReaders.push_back({true, std::unique_ptr<VeskReader>(pReader)});
  return true;
}

bool VeskDatasetImpl::Unregister(VeskReader* pReader) {
  const auto itReader = Find(pReader);
  if (itReader == m_vReaders.end()) return false;
  std::ignore = itReader->m_pReader.release();
  m_vReaders.erase(itReader);
  // Removal destroys this object and its name, hence the copy.
  if (m_vReaders.empty() && !m_strName.empty()) {
    VeskDatasetPool::GetInstance().Remove(std::string(m_strName));
  }
  return true;
}

std::vector<VeskDatasetImpl::ListedReader>::iterator VeskDatasetImpl::Find(
    const VeskReader* pReader) {
  return std::find_if(m_vReaders.begin(), m_vReaders.end(), [&](const ListedReader& listed) {
    return listed.m_pReader.get() == pReader;
  });
}
