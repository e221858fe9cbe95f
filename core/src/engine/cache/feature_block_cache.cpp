#include "engine/cache/feature_block_cache.h"

#include <iostream>
#include <utility>

#include "engine/index/spatial_index_two_level.h"

CacheItem::CacheItem(CacheItem** ppSlot, uint32_t nSubBlockFeatNum)
    : m_nSubBlockFeatNum(nSubBlockFeatNum), m_ppSlot(ppSlot) {
  *m_ppSlot = this;
}

CacheItem::~CacheItem() { *m_ppSlot = nullptr; }

bool CacheItem::LoadTwoLvlIndex(InputStream* pStream, const CacheRequest& request) {
  // A copy even of a persistent stream's bytes, since the item may outlive the stream.
  std::vector<BYTE> vBytes(request.m_pIndex->GetBlockSize(request.m_nBlock));
  return request.m_pIndex->FillBlockBuf(pStream, request.m_nBlock, vBytes.data()) > 0 &&
         m_index.SetInBuffer(std::move(vBytes));
}

EncFeatureBlock& CacheItem::Records(const CacheRequest& request) {
  if (!m_records) {
    m_records.emplace(m_index, request.m_pIndex->GetFeatCount(request.m_nBlock, m_index),
                      m_nSubBlockFeatNum);
  }
  return *m_records;
}

int CacheItem::GetRequiredCacheSize(const CacheRequest& request) {
  if (request.m_eKind == CacheRequest::kIndexBlock) return 0;
  return Records(request).GetRequiredCacheSize(request.m_nPosition);
}

bool CacheItem::LoadItem(InputStream* pStream, const CacheRequest& request) {
  return request.m_eKind == CacheRequest::kIndexBlock || LoadEncFeatureBlock(pStream, request);
}

bool CacheItem::LoadEncFeatureBlock(InputStream* pStream, const CacheRequest& request) {
  const int nAdded = Records(request).LoadFeatBlock(pStream, request.m_nPosition);
  if (nAdded < 0) return false;
  m_nRecordBytes += nAdded;
  return true;
}

uint32_t CacheItem::DropRecords() {
  m_records.reset();
  return std::exchange(m_nRecordBytes, 0);
}

std::ostream& operator<<(std::ostream& out, const CacheItem& item) {
  return out << "[<" << (item.GetIndexSize() != 0 ? "i," : "") << (item.m_records ? "f" : "")
             << "> s:" << item.GetTotal() << "]";
}

bool CacheImpl::SetCacheSize(uint32_t nBytes) {
  if (nBytes < m_nUsed) return false;
  m_nCapacity = nBytes;
  return true;
}

const CacheItem* LRUCache::LoadCache(InputStream* pStream, const CacheRequest& request) {
  CacheItem* pItem = *request.m_ppSlot ? *request.m_ppSlot : AppendItem(pStream, request);
  if (!pItem) return nullptr;
  HitItem(*pItem);
  return LoadItem(pStream, *pItem, request) ? pItem : nullptr;
}

CacheItem* LRUCache::AppendItem(InputStream* pStream, const CacheRequest& request) {
  if (!ReclaimSpace(request.m_pIndex->GetBlockSize(request.m_nBlock))) return nullptr;
  CacheItem& item = m_items.emplace_front(request.m_ppSlot, m_nSubBlockFeatNum);
  if (!item.LoadTwoLvlIndex(pStream, request)) {
    m_items.pop_front();
    return nullptr;
  }
  item.m_itSelf = m_items.begin();
  m_nUsed += item.GetTotal();
  return &item;
}

// The item is the most recent one, so once it fits by itself, reclaiming stops short of it.
bool LRUCache::LoadItem(InputStream* pStream, CacheItem& item, const CacheRequest& request) {
  const int nRequired = item.GetRequiredCacheSize(request);
  if (nRequired <= 0) return nRequired == 0;
  const auto nNeeded = static_cast<uint32_t>(nRequired);
  if (nNeeded > m_nCapacity - item.GetIndexSize()) return false;
  if (nNeeded > m_nCapacity - item.GetTotal()) m_nUsed -= item.DropRecords();
  if (!ReclaimSpace(nNeeded) || !item.LoadItem(pStream, request)) return false;
  m_nUsed += nNeeded;
  return true;
}

bool LRUCache::ReclaimSpace(uint32_t nNeeded) {
  if (nNeeded > m_nCapacity) return false;
  while (m_nUsed > m_nCapacity - nNeeded) {
    m_nUsed -= m_items.back().GetTotal();
    m_items.pop_back();
  }
  return true;
}

bool LRUCache::SetCacheSize(uint32_t nBytes) {
  if (nBytes < m_nUsed) ReclaimSpace(m_nCapacity - nBytes);
  return CacheImpl::SetCacheSize(nBytes);
}

void LRUCache::PrintList() const {
  std::cout << "LRU List:";
  if (m_items.empty()) {
    std::cout << "H: NULL T: NULL";
  } else {
    std::cout << "H: " << m_items.front() << " T: " << m_items.back();
  }
  std::cout << " C:" << m_nCapacity << " Left:" << m_nCapacity - m_nUsed << '\n';
  for (const CacheItem& item : m_items) std::cout << item << "->";
  std::cout << std::endl;
}
