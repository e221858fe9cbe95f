// The three levels of blocks of an attribute index: attribute keys, then the spatial-key intervals
// of one attribute key, then the feature indexes of one interval.
//
// A block views the bytes of a persistent stream and copies those of any other, and can be read
// again and again. FromInputStream and ByteSize give the stored size, or 0 for a block that is
// damaged or cannot be read; such a block has no entries. One thread at a time.
#pragma once

#include <vector>

#include "common/bits/little_endian.h"
#include "engine/index/block_bytes.h"
#include "engine/index/feat_index_compress.h"
#include "engine/key/spatial_key.h"

class VeskReaderImpl;

struct AttrIndex1stLevelItem {
  uint32_t m_nKey = 0;
  FilePosition m_nOffset = 0;  // Of the key's second-level block.
};
static_assert(sizeof(AttrIndex1stLevelItem) == 8);

struct AttrIndex2ndLevelItem {
  static bool MinKeyCmp(const AttrIndex2ndLevelItem& a, const AttrIndex2ndLevelItem& b) {
    return a.m_nMinKey < b.m_nMinKey;
  }
  static bool MaxKeyCmp(const AttrIndex2ndLevelItem& a, const AttrIndex2ndLevelItem& b) {
    return a.m_nMaxKey < b.m_nMaxKey;
  }

  uint32_t m_nMinKey = 0;
  uint32_t m_nMaxKey = 0;
  FilePosition m_nOffset = 0;  // Of the third-level block.
};
static_assert(sizeof(AttrIndex2ndLevelItem) == 12);

// A header that begins with a count, then that many items.
template <class Item>
class AttrIndexItemBlock {
 public:
  uint32_t GetItemCount() const { return m_nCount; }

  // Beyond the last item: one with the offset 0, at which no block can be read.
  Item GetItem(uint32_t nItem) const {
    return nItem < m_nCount ? LoadLittleEndian<Item>(m_pItems + nItem * sizeof(Item)) : Item();
  }

  // The stored size of the block that was read.
  uint32_t GetSize() const { return m_bytes.Size(); }

 protected:
  static uint32_t Measure(InputStream* pStream, FilePosition nOffset, uint32_t nHeaderSize);
  uint32_t Read(InputStream* pStream, FilePosition nOffset, uint32_t nHeaderSize);

 private:
  BlockBytes m_bytes;
  const BYTE* m_pItems = nullptr;
  uint32_t m_nCount = 0;
};

class AttrIndex1stLvBlock : public AttrIndexItemBlock<AttrIndex1stLevelItem> {
 public:
  uint32_t FromInputStream(InputStream* pStream, FilePosition nOffset, bool bHasZeroLevel);
  static uint32_t ByteSize(InputStream* pStream, FilePosition nOffset, bool bHasZeroLevel);

  // The position of exactly this key.
  bool Find(uint32_t nKey, uint32_t& nPosition) const;
};

class AttrIndex2ndLvBlock : public AttrIndexItemBlock<AttrIndex2ndLevelItem> {
 public:
  uint32_t FromInputStream(InputStream* pStream, FilePosition nOffset);
  static uint32_t ByteSize(InputStream* pStream, FilePosition nOffset);

  // The first item that holds a key at or above the given one, and the first that lies wholly
  // above it; the number of items when there is none.
  uint32_t FirstReaching(SpatialKey nKey) const;
  uint32_t FirstAbove(SpatialKey nKey) const;
};

class AttrIndex3rdLvBlock {
 public:
  uint32_t FromInputStream(InputStream* pStream, FilePosition nOffset);
  static uint32_t ByteSize(InputStream* pStream, FilePosition nOffset);

  // Takes bytes that were already read: its own, or borrowed ones.
  uint32_t FromBuffer(std::vector<BYTE> vBytes);
  uint32_t FromBuffer(const BYTE* pBytes, uint32_t nSize);

  uint32_t GetElemNumber() const { return m_header.Count(); }
  uint32_t GetSize() const { return m_bytes.Size(); }

  // FeatureId::kInvalidIndex beyond the last element.
  uint32_t GetFeatIndex(uint32_t nElement) const;

  // The first element in [nFrom, nTo) whose feature's spatial key is not below, and is above, the
  // given one.
  uint32_t lower_bound(uint32_t nFrom, uint32_t nTo, SpatialKey nKey, VeskReaderImpl* pReader,
                       uint16_t nSetId) const;
  uint32_t upper_bound(uint32_t nFrom, uint32_t nTo, SpatialKey nKey, VeskReaderImpl* pReader,
                       uint16_t nSetId) const;

 private:
  uint32_t DecodeHeader();

  BlockBytes m_bytes;
  AttrIndex3rdLv m_header;
};
