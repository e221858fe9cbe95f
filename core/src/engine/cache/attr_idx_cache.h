// A reader's two caches of attribute-index blocks, each within a budget of stored bytes. A block
// that the budget cannot hold is still read, and kept only until the next such block.
//
// The caches belong to their reader and its thread. A block that one of them hands out is valid
// until the next call on that cache.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/cache/lru_cache.h"
#include "engine/index/attr_index_blocks.h"

// One attribute key's second-level block, with those of its third-level blocks that were asked for.
class AttrIdxTwoLvCacheItem {
 public:
  bool Load(InputStream* pStream, FilePosition nOffset);

  // The stored bytes of all its blocks.
  uint32_t GetItemSize() const { return m_secondLevel.GetSize() + m_nThirdLevelBytes; }

  const AttrIndex2ndLvBlock* GetAttrIndex2ndLvBlock() const { return &m_secondLevel; }
  const AttrIndex3rdLvBlock* GetAttrIndex3rdLvBlock(uint32_t nItem) const {
    return nItem < m_vThirdLevel.size() ? m_vThirdLevel[nItem].get() : nullptr;
  }

  // Fills the empty slot of one of the second-level block's items.
  const AttrIndex3rdLvBlock* Add3rdLvBlock(uint32_t nItem,
                                           std::unique_ptr<AttrIndex3rdLvBlock> pBlock);

  // Gives the bytes that this frees.
  uint32_t Drop3rdLvBlocks();

 private:
  AttrIndex2ndLvBlock m_secondLevel;
  std::vector<std::unique_ptr<AttrIndex3rdLvBlock>> m_vThirdLevel;
  uint32_t m_nThirdLevelBytes = 0;
};

// What the two caches share: the budget, and the entries in the order of their use.
template <class Entry>
class AttrIdxCache {
 public:
  bool Initialize(VeskReaderImpl* pReader, uint32_t nBudget) {
    m_pReader = pReader;
    SetCacheSize(0);
    return SetCacheSize(nBudget);
  }

  // A size of 0 empties the cache and turns it off.
  bool SetCacheSize(uint32_t nBudget) {
    m_nBudget = nBudget;
    m_pUncached.reset();
    return Reclaim(0);
  }

  bool IsEnabled() const { return m_nBudget != 0; }
  uint32_t GetUsedBytes() const { return m_nUsed; }

  // Evicts the least recently used entries until that many bytes are free. False, and nothing
  // evicted, when they exceed the whole budget.
  bool Reclaim(uint32_t nNeeded) {
    if (nNeeded > m_nBudget) return false;
    while (m_nUsed > m_nBudget - nNeeded) m_nUsed -= ChargeOf(*m_entries.pop_back());
    return true;
  }

 protected:
  // An entry whose place does not fit in a key has none, and is never found again.
  using Key = std::optional<uint64_t>;

  Entry* Find(Key key) {
    if (!key) return nullptr;
    if (const auto* ppEntry = m_entries.find(*key, true)) return ppEntry->get();
    return key == m_uncachedKey ? m_pUncached.get() : nullptr;
  }

  Entry* Keep(Key key, std::unique_ptr<Entry> pEntry) {
    if (key && Reclaim(ChargeOf(*pEntry))) {
      if (m_entries.size() >= MaxEntries()) m_nUsed -= ChargeOf(*m_entries.pop_back());
      m_nUsed += ChargeOf(*pEntry);
      return m_entries.insert(*key, std::move(pEntry))->get();
    }
    m_uncachedKey = key;
    m_pUncached = std::move(pEntry);
    return m_pUncached.get();
  }

  bool IsCached(const Entry& entry) const { return &entry != m_pUncached.get(); }

  VeskReaderImpl* m_pReader = nullptr;
  uint32_t m_nBudget = 0;
  uint32_t m_nUsed = 0;

 private:
  // Most keys store some thirty bytes, and take ten times that to hold.
  size_t MaxEntries() const {
    constexpr uint32_t kBytesPerEntry = 256;
    constexpr uint32_t kEntriesOfAnyBudget = 1024;
    return std::max(m_nBudget / kBytesPerEntry, kEntriesOfAnyBudget);
  }

  static uint32_t ChargeOf(const AttrIndex1stLvBlock& block) { return block.GetSize(); }
  static uint32_t ChargeOf(const AttrIdxTwoLvCacheItem& item) { return item.GetItemSize(); }

  LruCacheEx<uint64_t, std::unique_ptr<Entry>> m_entries;
  Key m_uncachedKey;
  std::unique_ptr<Entry> m_pUncached;
};

class AttrIdxOneLvCache : public AttrIdxCache<AttrIndex1stLvBlock> {
 public:
  // `nAttr` is the attribute's index within its set. Null when there is no such block.
  const AttrIndex1stLvBlock* Get1stLvAttrIndexBlock(InputStream* pStream, uint16_t nSetId,
                                                    uint32_t nAttr, uint32_t nZeroLevel);
};

class AttrIdxTwoLvCache : public AttrIdxCache<AttrIdxTwoLvCacheItem> {
 public:
  // Null when there is no such block. The first-level block comes from the reader.
  const AttrIndex2ndLvBlock* Get2ndLvAttrIndexBlock(InputStream* pStream, uint16_t nSetId,
                                                    uint32_t nAttr, uint32_t nZeroLevel,
                                                    uint32_t nFirstLevel);
  const AttrIndex3rdLvBlock* Get3rdLvAttrIndexBlock(InputStream* pStream, uint16_t nSetId,
                                                    uint32_t nAttr, uint32_t nZeroLevel,
                                                    uint32_t nFirstLevel, uint32_t nItem);

  static Key GenHashKey(uint16_t nSetId, uint32_t nAttr, uint32_t nZeroLevel, uint32_t nFirstLevel);

 private:
  AttrIdxTwoLvCacheItem* GetItem(InputStream* pStream, uint16_t nSetId, uint32_t nAttr,
                                 uint32_t nZeroLevel, uint32_t nFirstLevel);
  bool MakeRoomIn(AttrIdxTwoLvCacheItem& item, uint32_t nNeeded);

  std::unique_ptr<AttrIndex3rdLvBlock> m_pUncached3rdLv;
};
