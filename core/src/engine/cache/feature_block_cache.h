// The store behind a CacheManager: spatial-index blocks with the records of their features, within
// a budget of bytes. The cache owns its items; each item keeps a slot of the manager pointing at it
// for as long as it lives. One thread at a time.
#pragma once

#include <iosfwd>
#include <list>
#include <optional>

#include "engine/cache/enc_feature_block.h"

class CacheItem;
class SpatialIndexTwoLevel;

struct CacheRequest {
  enum Kind { kIndexBlock, kFeature };

  Kind m_eKind;
  const SpatialIndexTwoLevel* m_pIndex;
  uint32_t m_nBlock;
  uint32_t m_nPosition;  // Of the wanted feature in the block.
  CacheItem** m_ppSlot;
};

// One index block, with those of its records that were asked for.
class CacheItem {
 public:
  CacheItem(CacheItem** ppSlot, uint32_t nSubBlockFeatNum);
  ~CacheItem();

  bool LoadTwoLvlIndex(InputStream* pStream, const CacheRequest& request);

  // The bytes that LoadItem would add; -1 when it cannot succeed.
  int GetRequiredCacheSize(const CacheRequest& request);
  bool LoadItem(InputStream* pStream, const CacheRequest& request);

  // Gives the bytes that this frees.
  uint32_t DropRecords();

  const SecondLevelBlock& GetTwoLvlIndex() const { return m_index; }
  bool GetFeature(uint32_t nPosition, EncodedFeature& feature) const {
    return m_records && m_records->GetFeature(nPosition, feature);
  }

  uint32_t GetIndexSize() const { return m_index.GetBytes().Size(); }
  uint32_t GetTotal() const { return GetIndexSize() + m_nRecordBytes; }

  friend std::ostream& operator<<(std::ostream& out, const CacheItem& item);

 private:
  friend class LRUCache;

  EncFeatureBlock& Records(const CacheRequest& request);
  bool LoadEncFeatureBlock(InputStream* pStream, const CacheRequest& request);

  SecondLevelBlock m_index;
  std::optional<EncFeatureBlock> m_records;
  uint32_t m_nRecordBytes = 0;
  uint32_t m_nSubBlockFeatNum;
  CacheItem** m_ppSlot;
  std::list<CacheItem>::iterator m_itSelf;
};

class CacheImpl {
 public:
  static constexpr uint32_t kDefaultSubBlockFeatNum = 128;

  explicit CacheImpl(uint32_t nCapacity) : m_nCapacity(nCapacity) {}
  virtual ~CacheImpl() = default;

  // The item that now holds what was asked for. Null when that cannot be read or does not fit.
  virtual const CacheItem* LoadCache(InputStream* pStream, const CacheRequest& request) = 0;

  // False when more than that is in use.
  virtual bool SetCacheSize(uint32_t nBytes);

  void SetSubBlockFeatNum(uint32_t nFeatures) { m_nSubBlockFeatNum = nFeatures; }
  uint32_t GetUsedBytes() const { return m_nUsed; }

 protected:
  uint32_t m_nCapacity;
  uint32_t m_nUsed = 0;
  uint32_t m_nSubBlockFeatNum = kDefaultSubBlockFeatNum;
};

// Makes room by evicting the items that were used longest ago.
class LRUCache final : public CacheImpl {
 public:
  using CacheImpl::CacheImpl;

  const CacheItem* LoadCache(InputStream* pStream, const CacheRequest& request) override;
  bool SetCacheSize(uint32_t nBytes) override;

  // Describes the items on standard output, the most recent first.
  void PrintList() const;

 private:
  CacheItem* AppendItem(InputStream* pStream, const CacheRequest& request);
  bool LoadItem(InputStream* pStream, CacheItem& item, const CacheRequest& request);
  bool ReclaimSpace(uint32_t nNeeded);
  void HitItem(CacheItem& item) { m_items.splice(m_items.begin(), m_items, item.m_itSelf); }

  std::list<CacheItem> m_items;  // The most recent first.
};
