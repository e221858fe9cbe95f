// The inverted list of one attribute of a feature set: from an attribute key to the features that
// are filed under it (its postings), in the order of their spatial keys. Only level 0, the key
// intervals of the first-level blocks, is held in memory.
//
// The feature set owns the index, its plugin and its spatial index. An index does not change once
// it is built, so all readers share it; each passes its own stream.
#pragma once

#include <memory>
#include <vector>

#include "engine/index/attr_index_blocks.h"

class AttrImplBase;
class AttrSearcher;
class SpatialIndex;

// With level 0 the count is that of its entries; without, the index is a single first-level block
// and this is its header.
struct AttrIndexHeader {
  uint32_t m_nCount = 0;
  uint32_t m_nSpare[2] = {};
};
static_assert(sizeof(AttrIndexHeader) == 12);

struct AttrIndexZeroLevelItem {
  uint32_t m_nMinKey = 0;
  uint32_t m_nMaxKey = 0;
  FilePosition m_nOffset = 0;  // Of the first-level block.
};
static_assert(sizeof(AttrIndexZeroLevelItem) == 12);

// The place of one posting: its position on each level, and the lengths of the last two blocks.
struct AttrIndexId {
  uint32_t m_nZeroLevel = 0;
  uint32_t m_nFirstLevel = 0;
  uint32_t m_nItem = 0;
  uint32_t m_nElement = 0;
  uint32_t m_nItemCount = 0;
  uint32_t m_nElementCount = 0;
};

class AttributeIndex {
 public:
  // An index that cannot be read has no keys.
  AttributeIndex(InputStream* pStream, FilePosition nOffset, uint32_t nAttr, AttrImplBase* pPlugin,
                 const SpatialIndex* pSpatialIndex);

  // Whether the index at the offset has the layout with level 0, and the one without.
  static bool CheckZeroLvIndex(InputStream* pStream, FilePosition nOffset);
  static bool CheckOneLvIndex(InputStream* pStream, FilePosition nOffset);

  // Each reads its block, and those above it, from the stream.
  bool Get1stLvBlock(InputStream* pStream, uint32_t nZeroLevel, AttrIndex1stLvBlock& block) const;
  bool Get2ndLvBlock(InputStream* pStream, uint32_t nZeroLevel, uint32_t nFirstLevel,
                     AttrIndex2ndLvBlock& block) const;
  bool Get3rdLvBlock(InputStream* pStream, uint32_t nZeroLevel, uint32_t nFirstLevel,
                     uint32_t nItem, AttrIndex3rdLvBlock& block) const;

  // FeatureId::kInvalidIndex when there is no such posting.
  uint32_t GetFeatIndex(InputStream* pStream, const AttrIndexId& id) const;

  std::unique_ptr<AttrSearcher> CreateSearcher(VeskReaderImpl* pReader, uint16_t nSetId) const;

  // The level-0 entry whose interval holds the key.
  bool FindZeroLevel(uint32_t nKey, uint32_t& nZeroLevel) const;

  bool HasZeroLevel() const { return m_bHasZeroLevel; }
  const std::vector<AttrIndexZeroLevelItem>& GetZeroLevel() const { return m_vZeroLevel; }

  // The attribute's index within its feature set.
  uint32_t GetAttr() const { return m_nAttr; }
  AttrImplBase* GetPlugin() const { return m_pPlugin; }
  const SpatialIndex* GetSpatialIndex() const { return m_pSpatialIndex; }

  // The memory that the index's maker suggests for its blocks, and what was granted. Both are
  // advice only: blocks are kept by the readers, within their own budgets.
  uint32_t GetSuggestedCacheSize() const { return m_header.m_nSpare[0] + m_header.m_nSpare[1]; }
  uint32_t GetCacheSize() const { return m_nCacheSize; }
  void SetCacheSize(uint32_t nBytes) { m_nCacheSize = nBytes; }

 private:
  void MakeUpZeroLevel(InputStream* pStream, FilePosition nOffset);

  bool m_bHasZeroLevel;
  AttrIndexHeader m_header;
  std::vector<AttrIndexZeroLevelItem> m_vZeroLevel;
  uint32_t m_nAttr;
  AttrImplBase* m_pPlugin;
  const SpatialIndex* m_pSpatialIndex;
  uint32_t m_nCacheSize = 0;
};
