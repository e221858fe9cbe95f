// A reader's way to the blocks of spatial and attribute indexes, and to the keys of features.
#include <algorithm>

#include "common/stream/input_stream.h"
#include "engine/index/attribute_index.h"
#include "engine/index/spatial_index_two_level.h"
#include "engine/reader/reader_caches.h"
#include "engine/reader/vesk_reader_impl.h"

const SpatialIndexTwoLevel* VeskReaderImpl::OpenSet::TwoLevelIndex() const {
  const SpatialIndex* pIndex = m_pSet ? m_pSet->GetSpatialIndex() : nullptr;
  // The type is tested before the cast, which checks nothing. Null is also the answer for a set
  // that could not be opened, so callers may ask without testing the set first.
  if (!pIndex || pIndex->GetHeader().m_nType != SpatialIndex::kTwoLevel) return nullptr;
  return static_cast<const SpatialIndexTwoLevel*>(pIndex);
}

bool VeskReaderImpl::UsesFeatureBlocks(const OpenSet& set) const {
  // A persistent stream has its bytes at hand, so caching its blocks again would gain nothing.
  return m_pCaches->m_featureBlocks.IsInitialized() && set.TwoLevelIndex() &&
         !set.m_pStream->IsPersistent();
}

const AttrIndex1stLvBlock* VeskReaderImpl::Get1stLvAttrIndexBlock(uint16_t nSetId, int nLocal,
                                                                  uint32_t nItem) {
  const OpenSet set = UseSet(nSetId);
  const AttributeIndex* pIndex = set ? set.m_pSet->GetAttrIndex(nLocal) : nullptr;
  // The zero level is held in memory, so an item past its end is refused before anything is read.
  if (!pIndex || nItem >= pIndex->GetZeroLevel().size()) return nullptr;
  AttrIdxOneLvCache& cache = m_pCaches->m_attrIndexLevel1;
  if (cache.IsEnabled() && !set.m_pStream->IsPersistent()) {
    return cache.Get1stLvAttrIndexBlock(set.m_pStream, nSetId, nLocal, nItem);
  }
  // With the cache off, the block lives in a single slot and lasts only until another block of
  // this level is asked for. The set and the offset are enough to tell it apart, whichever
  // attribute it belongs to.
  return m_pCaches->m_attrBlock1.Get(nSetId, pIndex->GetZeroLevel()[nItem].m_nOffset,
                                     [&](AttrIndex1stLvBlock& block) {
                                       return pIndex->Get1stLvBlock(set.m_pStream, nItem, block);
                                     });
}

const AttrIndex2ndLvBlock* VeskReaderImpl::Get2ndLvAttrIndexBlock(uint16_t nSetId, int nLocal,
                                                                  uint32_t nItem,
                                                                  uint32_t nSubItem) {
  InputStream* pIn = UseSet(nSetId).m_pStream;
  AttrIdxTwoLvCache& cache = m_pCaches->m_attrIndexLevel2;
  // For a set that cannot be opened the stream is null. The cache is then left out, and the
  // request for the parent returns null before the stream is used.
  if (pIn && cache.IsEnabled() && !pIn->IsPersistent()) {
    return cache.Get2ndLvAttrIndexBlock(pIn, nSetId, nLocal, nItem, nSubItem);
  }
  const AttrIndex1stLvBlock* pParent = Get1stLvAttrIndexBlock(nSetId, nLocal, nItem);
  if (!pParent) return nullptr;
  const FilePosition nOffset = pParent->GetItem(nSubItem).m_nOffset;
  // Each level has a slot of its own, so reading this block does not disturb the parent.
  // Neighbours under one parent are thus reached without reading it again.
  return m_pCaches->m_attrBlock2.Get(nSetId, nOffset, [&](AttrIndex2ndLvBlock& block) {
    return block.FromInputStream(pIn, nOffset) != 0;
  });
}

const AttrIndex3rdLvBlock* VeskReaderImpl::Get3rdLvAttrIndexBlock(uint16_t nSetId, int nLocal,
                                                                  uint32_t nItem, uint32_t nSubItem,
                                                                  uint32_t nSubSubItem) {
  InputStream* pIn = UseSet(nSetId).m_pStream;
  AttrIdxTwoLvCache& cache = m_pCaches->m_attrIndexLevel2;
  if (pIn && cache.IsEnabled() && !pIn->IsPersistent()) {
    return cache.Get3rdLvAttrIndexBlock(pIn, nSetId, nLocal, nItem, nSubItem, nSubSubItem);
  }
  // The parent brings in its own parent in the same way, so one call may read three levels.
  const AttrIndex2ndLvBlock* pParent = Get2ndLvAttrIndexBlock(nSetId, nLocal, nItem, nSubItem);
  if (!pParent) return nullptr;
  const FilePosition nOffset = pParent->GetItem(nSubSubItem).m_nOffset;
  return m_pCaches->m_attrBlock3.Get(nSetId, nOffset, [&](AttrIndex3rdLvBlock& block) {
    return block.FromInputStream(pIn, nOffset) != 0;
  });
}

const SecondLevelBlock* VeskReaderImpl::Get2ndLvSpatialIndexBlock(uint16_t nSetId,
                                                                  uint32_t nBlock) {
  const OpenSet set = UseSet(nSetId);
  if (UsesFeatureBlocks(set)) {
    return m_pCaches->m_featureBlocks.Get2ndLvSpatialIndexBlock(set.m_pStream, nSetId, nBlock);
  }
  const SpatialIndexTwoLevel* pIndex = set.TwoLevelIndex();
  // A size of 0 stands for a block that is not there, and ends the call before the table is
  // accessed.
  const uint32_t nSize = pIndex ? pIndex->GetBlockSize(nBlock) : 0;
  if (nSize == 0) return nullptr;
  const FilePosition nOffset = pIndex->GetBlockTable()[nBlock].m_nAddress;
  return m_pCaches->m_spatialBlock.Get(nSetId, nOffset, [&](SecondLevelBlock& block) {
    if (set.m_pStream->IsPersistent()) return pIndex->GetBlock(set.m_pStream, nBlock, block);
    // Copied, so that the block outlasts the reads of the records that it locates.
    const BYTE* pBytes = GetRawData(nSetId, nOffset, nSize);
    if (!pBytes) return false;
    // One buffer is enough, because it is refilled only when the single block that refers to it is
    // being replaced.
    m_pCaches->m_vSpatialBlockBytes.assign(pBytes, pBytes + nSize);
    return block.index_block_helper(m_pCaches->m_vSpatialBlockBytes.data(), nSize);
  });
}

bool VeskReaderImpl::Get2ndLvSpatialIndexBlock(uint16_t nSetId, uint32_t nBlock,
                                               SecondLevelBlock& block) {
  const SecondLevelBlock* pOwn = Get2ndLvSpatialIndexBlock(nSetId, nBlock);
  if (pOwn) block.Borrow(*pOwn);
  return pOwn != nullptr;
}

SpatialKey VeskReaderImpl::GetFeatKey(FeatureId id) {
  const OpenSet set = UseSet(id.SetId());
  if (!set) return kNoSpatialKey;
  const SpatialIndexTwoLevel* pIndex = set.TwoLevelIndex();
  if (!pIndex) return set.m_pSet->GetSpatialIndex()->GetFeatKey(set.m_pStream, id.Index());
  // The table keeps the 32-bit form that the index stores, and the key is widened each time it is
  // handed out.
  if (const uint32_t* pKey = m_pCaches->m_storedKeys.Find(id)) return SpatialIndex::WidenKey(*pKey);

  const auto* pBlock = Get2ndLvSpatialIndexBlock(id.SetId(), pIndex->BlockOf(id.Index()));
  SpatialKeyDwordItem item;
  // A failure is not remembered, so the next call tries the block again.
  if (!pBlock || !pBlock->UnPackItem(pIndex->ItemOf(id.Index()), item)) return kNoSpatialKey;
  if (UsesFeatureBlocks(set)) m_pCaches->m_storedKeys.Put(id, item.m_nKey);
  return SpatialIndex::WidenKey(item.m_nKey);
}

// Keys ascend through the set, and the table in memory has the first key of each block, so most
// answers need no block. With blocks that begin at 10, 50 and 90 and a limit of 60, all of the
// first block is below, as the second begins at 50. Nothing in the third is below. Only a feature
// of the second needs its own key.
bool VeskReaderImpl::IsFeatKeyBelow(FeatureId id, SpatialKey nKey) {
  if (const SpatialIndexTwoLevel* pIndex = UseSet(id.SetId()).TwoLevelIndex()) {
    const std::vector<SpatialKeyDwordItem>& vTable = pIndex->GetBlockTable();
    // Held in 64 bits so that adding 1 below cannot wrap round.
    const uint64_t nBlock = pIndex->BlockOf(id.Index());
    const auto startsBelow = [&](uint64_t i) {
      return SpatialIndex::WidenKey(vTable[i].m_nKey) < nKey;
    };
    if (nBlock >= vTable.size() || !startsBelow(nBlock)) return false;
    if (nBlock + 1 < vTable.size() && startsBelow(nBlock + 1)) return true;
  }
  return GetFeatKey(id) < nKey;
}

VESK_RESULT_CODE VeskReaderImpl::CheckFeatId(FeatureId id) {
  // The end item of a one-level index may have a key, but it has no record.
  uint32_t nSize = 0;
  const bool bExists = LocateRecord(id, nSize) != 0 && GetFeatKey(id) != kNoSpatialKey;
  return bExists ? VESK_OK : VESK_INVALID_FEATURE_ID;
}

bool VeskReaderImpl::QuadCell(FeatureId id, BinPoint& lower, BinPoint& upper, unsigned& nLevel,
                              bool bExactBox, int nLevelLimit) {
  const SpatialKey nKey = GetFeatKey(id);
  // A feature without a real key has no cell. The results are left untouched, as they are on each
  // failure here.
  if (nKey == kNoSpatialKey || nKey == kUnkeyedFeatureKey) return false;
  // A key was found, so the set is open and has a spatial index, and neither needs a test.
  const SpatialKeyGenerator& keys = UseSet(id.SetId()).m_pSet->GetSpatialIndex()->GetKeyGenerator();
  const QuadCellCache::Cell& cell =
      m_pCaches->m_cells.Get(id.SetId(), keys, nKey, bExactBox, nLevelLimit);
  if (!cell.m_bFound) return false;
  lower = cell.m_lower;
  upper = cell.m_upper;
  nLevel = cell.m_nLevel;
  return true;
}

void VeskReaderImpl::Coverage(uint16_t nSetId, BinRectangle& coverage) {
  // When the set cannot be opened, the caller's value stays as it was.
  if (const OpenSet set = UseSet(nSetId)) coverage = set.m_pSet->GetCoverage();
}

void VeskReaderImpl::GetSpatialKeyGeneratorBox(uint16_t nSetId, BinPoint& lower, BinPoint& upper) {
  const OpenSet set = UseSet(nSetId);
  if (!set) return;
  const SpatialIndexHeader& header = set.m_pSet->GetSpatialIndex()->GetHeader();
  lower.FromLatLon(header.m_nSouth, header.m_nWest);
  upper.FromLatLon(header.m_nNorth, header.m_nEast);
}

// Names a feature by its key and its place among the features with that key. Say the blocks have
// the keys 3, 5, 5 and 5, 5, 8, and the feature is the second item of the second block. One equal
// key stands before it there and two in the block before, so its ordinal is 3. On any failure idEx
// is left untouched.
void VeskReaderImpl::ToFeatureIdEx(FeatureId id, FeatureIdEx& idEx) {
  const SpatialIndexTwoLevel* pIndex = UseSet(id.SetId()).TwoLevelIndex();
  const SpatialKey nWideKey = pIndex && id.IsValid() ? GetFeatKey(id) : kNoSpatialKey;
  if (nWideKey == kNoSpatialKey) return;
  // The blocks are searched by the 32-bit keys that they store, so the widened key is cut back.
  const auto nKey = static_cast<uint32_t>(nWideKey);

  // Counts back to where the run of equal keys starts.
  const uint32_t nOwnBlock = pIndex->BlockOf(id.Index());
  uint64_t nOrdinal = 0;
  for (uint32_t nBlock = nOwnBlock;; --nBlock) {
    const SecondLevelBlock* pBlock = Get2ndLvSpatialIndexBlock(id.SetId(), nBlock);
    if (!pBlock) return;
    // In its own block only the items before the feature count, while earlier blocks count whole.
    const uint32_t nEnd = nBlock == nOwnBlock ? pIndex->ItemOf(id.Index()) : pBlock->GetItemCount();
    const uint32_t nStart = pBlock->LowerBound(0, nEnd, nKey);
    nOrdinal += nEnd - nStart;
    // An ordinal has 16 bits. A feature farther into its run cannot be named this way, and the
    // search need not go on.
    if (nOrdinal > UINT16_MAX) return;
    // A start above 0 means that a lower key stands before the run in this block, so the run does
    // not reach farther back. The test for block 0 keeps the counter from wrapping.
    if (nStart > 0 || nBlock == 0) break;
  }
  idEx = {static_cast<uint16_t>(nOrdinal), nKey, id.SetId()};
}

void VeskReaderImpl::FromFeatureIdEx(const FeatureIdEx& idEx, FeatureId& id) {
  const SpatialIndexTwoLevel* pIndex = UseSet(idEx.m_nSetId).TwoLevelIndex();
  // The pair of both highest values is taken to name no feature.
  if (!pIndex || (idEx.m_nKey == UINT32_MAX && idEx.m_nOrdinal == UINT16_MAX)) return;

  // The run can start at the end of the last block that begins with a lower key.
  const std::vector<SpatialKeyDwordItem>& vTable = pIndex->GetBlockTable();
  const auto itNotBelow = std::partition_point(
      vTable.begin(), vTable.end(),
      [&](const SpatialKeyDwordItem& entry) { return entry.m_nKey < idEx.m_nKey; });
  // One step back from the first block that does not begin below the key. If that is block 0
  // already, the result is kept at 0.
  auto nBlock = static_cast<uint32_t>(std::max<ptrdiff_t>(itNotBelow - vTable.begin() - 1, 0));

  uint32_t nToSkip = idEx.m_nOrdinal;
  // The reverse of the count above. For key 5 and ordinal 3 in the same example, the first block
  // has a run of 2, which leaves 1 to skip. The second has a run of 2 as well, so its item 1 is
  // the feature. A block that begins above the key ends the search.
  for (; nBlock < vTable.size() && vTable[nBlock].m_nKey <= idEx.m_nKey; ++nBlock) {
    const SecondLevelBlock* pBlock = Get2ndLvSpatialIndexBlock(idEx.m_nSetId, nBlock);
    if (!pBlock) return;
    const uint32_t nCount = pIndex->GetFeatCount(nBlock, *pBlock);
    const uint32_t nStart = pBlock->LowerBound(0, nCount, idEx.m_nKey);
    const uint32_t nRun = pBlock->UpperBound(nStart, nCount, idEx.m_nKey) - nStart;
    if (nToSkip < nRun) {
      id = {idEx.m_nSetId, pIndex->IndexOf(nBlock, nStart + nToSkip)};
      return;
    }
    // An ordinal beyond the end of the run uses up all its blocks, and id stays as it was.
    nToSkip -= nRun;
  }
}
