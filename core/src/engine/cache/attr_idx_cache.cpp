/*
 * Looks blocks of attribute indexes up by a packed key and reads them from the stream on a miss.
 * The one-level cache reads through the feature set's index. The two-level cache gets the
 * first-level block from the reader, follows its offset to the second-level block, and follows
 * that one's offsets to third-level blocks. Third-level blocks belong to their second-level item
 * and are evicted with it, so the item's size and the cache's used bytes must change together. A
 * failed read is not remembered, and the next request tries again.
 */
#include "engine/cache/attr_idx_cache.h"

#include <utility>

#include "engine/file/feat_set_base.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/index/attribute_index.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

// A key holds, from the top, the feature set, the attribute and the position in the index.
constexpr uint32_t kAttrBits = 8;
constexpr uint32_t kZeroLevelBits = 16;
constexpr uint32_t kFirstLevelBits = 24;

// The set's 16 bits, the attribute's 8 and the position's 40 fill the key: set 1, attribute 2,
// zero level 3 and first level 4 give 0x0001020003000004. An attribute above 255 would spill into
// the set's bits, so it gets no key. The position must fit its 40 bits already.
std::optional<uint64_t> PackKey(uint16_t nSetId, uint32_t nAttr, uint64_t nPosition) {
  if (nAttr >> kAttrBits != 0) return std::nullopt;
  return (uint64_t{nSetId} << kAttrBits | nAttr) << (kZeroLevelBits + kFirstLevelBits) | nPosition;
}

}  // namespace

const AttrIndex1stLvBlock* AttrIdxOneLvCache::Get1stLvAttrIndexBlock(InputStream* pStream,
                                                                     uint16_t nSetId,
                                                                     uint32_t nAttr,
                                                                     uint32_t nZeroLevel) {
  const Key key = PackKey(nSetId, nAttr, nZeroLevel);
  if (const AttrIndex1stLvBlock* pBlock = Find(key)) return pBlock;

  const FeatSetBase* pSet = m_pReader ? m_pReader->GetFileManager().GetFeatSet(nSetId) : nullptr;
  const AttributeIndex* pIndex = pSet ? pSet->GetAttrIndex(nAttr) : nullptr;
  auto pBlock = std::make_unique<AttrIndex1stLvBlock>();
  // The block is filled before the cache sees it, so a failed read evicts nothing.
  if (!pIndex || !pIndex->Get1stLvBlock(pStream, nZeroLevel, *pBlock)) return nullptr;
  return Keep(key, std::move(pBlock));
}

bool AttrIdxTwoLvCacheItem::Load(InputStream* pStream, FilePosition nOffset) {
  return m_secondLevel.FromInputStream(pStream, nOffset) != 0;
}

const AttrIndex3rdLvBlock* AttrIdxTwoLvCacheItem::Add3rdLvBlock(
    uint32_t nItem, std::unique_ptr<AttrIndex3rdLvBlock> pBlock) {
  // Makes a slot for each item on the first call and changes nothing later. The bytes are only
  // added up, so a slot that was filled twice would be counted twice.
  m_vThirdLevel.resize(m_secondLevel.GetItemCount());
  m_nThirdLevelBytes += pBlock->GetSize();
  m_vThirdLevel[nItem] = std::move(pBlock);
  return m_vThirdLevel[nItem].get();
}

// The cache has counted these bytes too, so the caller must take the result off its own total.
uint32_t AttrIdxTwoLvCacheItem::Drop3rdLvBlocks() {
  m_vThirdLevel.clear();
  return std::exchange(m_nThirdLevelBytes, 0);
}

AttrIdxTwoLvCache::Key AttrIdxTwoLvCache::GenHashKey(uint16_t nSetId, uint32_t nAttr,
                                                     uint32_t nZeroLevel, uint32_t nFirstLevel) {
  // Without this check a first level of 2^24 would yield the key of the next zero level.
  if (nZeroLevel >> kZeroLevelBits != 0 || nFirstLevel >> kFirstLevelBits != 0) return std::nullopt;
  return PackKey(nSetId, nAttr, uint64_t{nZeroLevel} << kFirstLevelBits | nFirstLevel);
}

AttrIdxTwoLvCacheItem* AttrIdxTwoLvCache::GetItem(InputStream* pStream, uint16_t nSetId,
                                                  uint32_t nAttr, uint32_t nZeroLevel,
                                                  uint32_t nFirstLevel) {
  const Key key = GenHashKey(nSetId, nAttr, nZeroLevel, nFirstLevel);
  if (AttrIdxTwoLvCacheItem* pItem = Find(key)) return pItem;

  const AttrIndex1stLvBlock* pParent =
      m_pReader ? m_pReader->Get1stLvAttrIndexBlock(nSetId, nAttr, nZeroLevel) : nullptr;
  auto pItem = std::make_unique<AttrIdxTwoLvCacheItem>();
  if (!pParent || !pItem->Load(pStream, pParent->GetItem(nFirstLevel).m_nOffset)) return nullptr;
  return Keep(key, std::move(pItem));
}

const AttrIndex2ndLvBlock* AttrIdxTwoLvCache::Get2ndLvAttrIndexBlock(InputStream* pStream,
                                                                     uint16_t nSetId,
                                                                     uint32_t nAttr,
                                                                     uint32_t nZeroLevel,
                                                                     uint32_t nFirstLevel) {
  const AttrIdxTwoLvCacheItem* pItem = GetItem(pStream, nSetId, nAttr, nZeroLevel, nFirstLevel);
  return pItem ? pItem->GetAttrIndex2ndLvBlock() : nullptr;
}

const AttrIndex3rdLvBlock* AttrIdxTwoLvCache::Get3rdLvAttrIndexBlock(
    InputStream* pStream, uint16_t nSetId, uint32_t nAttr, uint32_t nZeroLevel,
    uint32_t nFirstLevel, uint32_t nItem) {
  AttrIdxTwoLvCacheItem* pItem = GetItem(pStream, nSetId, nAttr, nZeroLevel, nFirstLevel);
  if (!pItem) return nullptr;
  if (const AttrIndex3rdLvBlock* pBlock = pItem->GetAttrIndex3rdLvBlock(nItem)) return pBlock;

  auto pBlock = std::make_unique<AttrIndex3rdLvBlock>();
  const FilePosition nOffset = pItem->GetAttrIndex2ndLvBlock()->GetItem(nItem).m_nOffset;
  // Read before room is made, because the block's size is known only now.
  if (pBlock->FromInputStream(pStream, nOffset) == 0) return nullptr;
  if (!MakeRoomIn(*pItem, pBlock->GetSize())) {
    // Look-ups do not search this pointer, so asking for the same block again reads it again.
    m_pUncached3rdLv = std::move(pBlock);
    return m_pUncached3rdLv.get();
  }
  // Counted before the move empties pBlock. Evicting the item later subtracts its whole size, this
  // block included.
  m_nUsed += pBlock->GetSize();
  return pItem->Add3rdLvBlock(nItem, std::move(pBlock));
}

// The item is the most recent one, so once it fits by itself, reclaiming stops short of it.
bool AttrIdxTwoLvCache::MakeRoomIn(AttrIdxTwoLvCacheItem& item, uint32_t nNeeded) {
  // An uncached item's bytes are not in the used total, so nothing may be added to it.
  if (!IsCached(item)) return false;
  if (nNeeded > m_nBudget - item.GetAttrIndex2ndLvBlock()->GetSize()) return false;
  // With a budget of 1000, a second-level block of 100 and third-level blocks of 700, a new block
  // of 300 fits beside the first but not beside both. The 700 are dropped, and other entries go
  // only if more than 700 bytes are still used.
  if (nNeeded > m_nBudget - item.GetItemSize()) m_nUsed -= item.Drop3rdLvBlocks();
  return Reclaim(nNeeded);
}
