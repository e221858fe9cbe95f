/*
 * Keeps a chain of reusable values for each attribute of each set and gives out the first one that
 * is not busy. The busy flag is only read here, so a caller that decodes into a value must set and
 * clear it itself.
 */
#include "engine/cache/attr_value_cache.h"

#include "engine/file/vesk_file_manager.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

bool AttrValueCache::Initialize() {
  m_vItems.resize(m_pReader->Impl().GetFileManager().GetFeatSetNumber());
  return Update();
}

bool AttrValueCache::Update() {
  const VeskFileManager& files = m_pReader->Impl().GetFileManager();
  // Only covers the sets that Initialize made room for; sets numbered later need Initialize again.
  for (size_t nSetId = 0; nSetId < m_vItems.size(); ++nSetId) {
    CacheItem& item = m_vItems[nSetId];
    if (!item.m_pSet) item.m_pSet = files.GetFeatSet(static_cast<uint16_t>(nSetId));
  }
  return true;
}

AttrValue* AttrValueCache::GetAttrValue(uint16_t nSetId, int nLocal) {
  Scratch* pScratch = GetIdleScratch(nSetId, nLocal);
  return pScratch ? pScratch->m_value.Get() : nullptr;
}

AttrValueCache::Scratch* AttrValueCache::GetIdleScratch(uint16_t nSetId, int nLocal) {
  if (nSetId >= m_vItems.size()) return nullptr;
  CacheItem& item = m_vItems[nSetId];
  AttrImplBase* pPlugin = item.m_pSet ? item.m_pSet->GetAttrImpl(nLocal) : nullptr;
  // Rejects a bad local index before it is used as a subscript below.
  if (!pPlugin) return nullptr;
  if (item.m_vValues.empty()) item.m_vValues.resize(item.m_pSet->GetAttrCount());

  // If the first value is busy, its nested one is tried, and so on; a new one is linked at the
  // end. Scratches live on the heap, so those in use stay put.
  std::unique_ptr<Scratch>* const ppFirst = &item.m_vValues[nLocal];
  std::unique_ptr<Scratch>* ppScratch = ppFirst;
  while (*ppScratch && (*ppScratch)->m_bBusy) ppScratch = &(*ppScratch)->m_pNested;
  if (!*ppScratch) {
    *ppScratch = std::make_unique<Scratch>(*pPlugin, m_pReader, ppScratch != ppFirst);
  }
  return (*ppScratch)->m_value.Get() ? ppScratch->get() : nullptr;
}
