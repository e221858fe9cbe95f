/*
 * Serves feature records and second-level spatial index blocks, first from the cache and otherwise
 * by a direct read into one of two members that the next such read overwrites. Each feature set
 * has a slot list at the position of its id, and a request carries the address of the block's slot
 * to the cache. Without a cache object no list is found, so the direct reads need a budget as
 * well.
 */
#include "engine/cache/cache_manager.h"

#include "engine/cache/feature_block_cache.h"
#include "engine/file/feat_set_base.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/index/spatial_index_two_level.h"

namespace {

const SpatialIndexTwoLevel* TwoLevelIndexOf(const FeatSetBase* pSet) {
  const SpatialIndex* pIndex = pSet ? pSet->GetSpatialIndex() : nullptr;
  // The type check is what makes the downcast below valid.
  if (!pIndex || pIndex->GetType() != SpatialIndex::kTwoLevel) return nullptr;
  return static_cast<const SpatialIndexTwoLevel*>(pIndex);
}

}  // namespace

CacheManager::CacheManager() = default;
CacheManager::~CacheManager() = default;

bool CacheManager::Initialize(const VeskFileManager& files) {
  const size_t nSets = files.GetFeatSetNumber();
  // The list's length is the next set id: with 3 sets known and 5 in the files, ids 3 and 4 are
  // added. Knowing more sets than the files have is a failure.
  while (m_vSlotLists.size() < nSets) {
    AddFeatSet(files.GetFeatSet(static_cast<uint16_t>(m_vSlotLists.size())));
  }
  if (m_vSlotLists.size() != nSets) return false;
  m_bInitialized = true;
  return true;
}

bool CacheManager::Initialize(const VeskFileManager& files, uint32_t nBytes) {
  return Initialize(files) && SetCacheSize(nBytes);
}

bool CacheManager::AddFeatSet(const FeatSetBase* pSet) {
  // A set without a two-level index still takes its place, or later ids would shift. Growing this
  // vector moves the slot vectors without moving their slots, so slot addresses stay good.
  m_vSlotLists.push_back({TwoLevelIndexOf(pSet), {}});
  return true;
}

bool CacheManager::Update(const VeskFileManager& files) {
  for (size_t nSetId = 0; nSetId < m_vSlotLists.size(); ++nSetId) {
    SlotList& list = m_vSlotLists[nSetId];
    // A list that has its index is left alone, since its slots are sized for that index.
    if (list.m_pIndex) continue;
    list.m_pIndex = TwoLevelIndexOf(files.GetFeatSet(static_cast<uint16_t>(nSetId)));
  }
  return true;
}

bool CacheManager::SetCacheSize(uint32_t nBytes) {
  if (nBytes == 0) {
    Clear();
    return true;
  }
  if (!m_pCache) m_pCache = CreateCacheImpl(nBytes);
  return m_pCache->SetCacheSize(nBytes);
}

void CacheManager::SetSubBlockFeatNum(uint32_t nFeatures) {
  // Without a cache the number is not remembered, so the budget has to be set first.
  if (m_pCache) m_pCache->SetSubBlockFeatNum(nFeatures);
}

std::unique_ptr<CacheImpl> CacheManager::CreateCacheImpl(uint32_t nBytes) {
  return std::make_unique<LRUCache>(nBytes);
}

void CacheManager::Clear() {
  // The cache must go before the lists, because its items clear their slots as they are destroyed.
  m_pCache.reset();
  m_vSlotLists.clear();
  m_bInitialized = false;
}

SlotList* CacheManager::FindSlotList(uint16_t nSetId) {
  if (!m_pCache || nSetId >= m_vSlotLists.size()) return nullptr;
  SlotList& list = m_vSlotLists[nSetId];
  if (!list.m_pIndex) return nullptr;
  // Sized once and never again, since resizing could move slots whose addresses the cache was
  // given.
  if (list.m_vSlots.empty()) list.m_vSlots.resize(list.m_pIndex->GetBlockCount());
  return &list;
}

bool CacheManager::GetEncodedFeature(InputStream* pStream, FeatureId id, EncodedFeature& feature) {
  SlotList* pList = FindSlotList(id.SetId());
  if (!pList) return false;
  const SpatialIndexTwoLevel& index = *pList->m_pIndex;
  const uint32_t nBlock = index.BlockOf(id.Index());
  if (nBlock >= pList->m_vSlots.size()) return false;

  const CacheRequest request{CacheRequest::kFeature, &index, nBlock, index.ItemOf(id.Index()),
                             &pList->m_vSlots[nBlock]};
  const CacheItem* pItem = m_pCache->LoadCache(pStream, request);
  if (pItem && pItem->GetFeature(request.m_nPosition, feature)) return true;
  // Reached when the cache has no item for the block and when its item cannot supply the record.
  return ReadUncached(pStream, index, id, feature);
}

bool CacheManager::ReadUncached(InputStream* pStream, const SpatialIndexTwoLevel& index,
                                FeatureId id, EncodedFeature& feature) {
  if (id.Index() >= index.GetEndIndex()) return false;
  // The index block may itself come from the cache. It is used before any further cache call,
  // which could invalidate it.
  const SecondLevelBlock* pBlock =
      Get2ndLvSpatialIndexBlock(pStream, id.SetId(), index.BlockOf(id.Index()));
  if (!pBlock) return false;
  uint32_t nSize = 0;
  const FilePosition nAddress = pBlock->GetRecord(index.ItemOf(id.Index()), nSize);
  // Treats the single record as a sub-block of its own. Init sets the range that LoadFeatBlock
  // reads, so the order matters, and a size of 0 fails in Init.
  return m_uncachedRecord.Init(nAddress, nAddress + nSize) &&
         m_uncachedRecord.LoadFeatBlock(pStream) > 0 &&
         m_uncachedRecord.GetFeature(nAddress, nSize, feature);
}

const SecondLevelBlock* CacheManager::Get2ndLvSpatialIndexBlock(InputStream* pStream,
                                                                uint16_t nSetId, uint32_t nBlock) {
  SlotList* pList = FindSlotList(nSetId);
  if (!pList || nBlock >= pList->m_vSlots.size()) return nullptr;
  const CacheRequest request{CacheRequest::kIndexBlock, pList->m_pIndex, nBlock, 0,
                             &pList->m_vSlots[nBlock]};
  if (const CacheItem* pItem = m_pCache->LoadCache(pStream, request)) {
    return &pItem->GetTwoLvlIndex();
  }
  return pList->m_pIndex->GetBlock(pStream, nBlock, m_uncachedBlock) ? &m_uncachedBlock : nullptr;
}

bool CacheManager::Get2ndLvSpatialIndexBlock(InputStream* pStream, uint16_t nSetId, uint32_t nBlock,
                                             SecondLevelBlock& block) {
  const SecondLevelBlock* pBlock = Get2ndLvSpatialIndexBlock(pStream, nSetId, nBlock);
  // On failure the caller's block is left as it was.
  if (pBlock) block.Borrow(*pBlock);
  return pBlock != nullptr;
}
