// The spatial index of large feature sets: a table of blocks, of which only the table is held in
// memory. The high bits of a feature index number the block and the low bits the item in it, so
// the indexes of a set have gaps where a block is not full.
#pragma once

#include <vector>

#include "engine/index/spatial_index.h"

#pragma pack(push, 1)
struct SecondLevelIndexHeader {
  uint8_t m_nSelectorBits = 0;  // The bits of a feature index that number the block.
  uint32_t m_nMaxBlockSize = 0;
  uint32_t m_nFeatCount = 0;
  uint32_t m_nBlockCount = 0;
  FilePosition m_nTableOffset = 0;
};
#pragma pack(pop)
static_assert(sizeof(SecondLevelIndexHeader) == 17);

class SpatialIndexTwoLevel final : public SpatialIndex {
 public:
  SpatialIndexTwoLevel(InputStream* pStream, const SpatialIndexHeader& header);

  // These three read the feature's block, and so end the life of the stream's ReadBuf pointers.
  FilePosition GetFeatAddress(InputStream* pStream, uint32_t nIndex) const override;
  FilePosition GetFeatAddress(InputStream* pStream, uint32_t nIndex,
                              uint32_t& nSize) const override;
  SpatialKey GetFeatKey(InputStream* pStream, uint32_t nIndex) const override;

  uint32_t GetType() const override { return kTwoLevel; }
  std::unique_ptr<SpatialSearcher> CreateSearcher(VeskReaderImpl* pReader,
                                                  uint16_t nSetId) const override;

  // Copies a block into a buffer of GetMaxBlockSize() bytes and gives its size: 0 when it cannot
  // be read, -1 without a buffer.
  int FillBlockBuf(InputStream* pStream, uint32_t nBlock, BYTE* pBuffer) const;

  // The block borrows the bytes of a persistent stream and copies those of any other.
  bool GetBlock(InputStream* pStream, uint32_t nBlock, SecondLevelBlock& block) const;

  // For each block the key of its first item and, as the address, its place in the file.
  const std::vector<SpatialKeyDwordItem>& GetBlockTable() const { return m_vBlocks; }
  uint32_t GetBlockCount() const { return static_cast<uint32_t>(m_vBlocks.size()); }

  // 0 for a block that is not there, is larger than the maximum or leaves the file.
  uint32_t GetBlockSize(uint32_t nBlock) const;

  uint32_t GetMaxBlockSize() const { return m_layout.m_nMaxBlockSize; }
  uint32_t GetSelectorBits() const { return m_layout.m_nSelectorBits; }
  uint32_t GetFeatCount() const { return m_layout.m_nFeatCount; }

  // One past the index of the last feature. With gaps, that is more than the number of features.
  uint32_t GetEndIndex() const { return m_nEndIndex; }

  // How many of a block's items are features that an index can name.
  uint32_t GetFeatCount(uint32_t nBlock, const SecondLevelBlock& block) const;

  uint32_t BlockOf(uint32_t nIndex) const {
    return static_cast<uint32_t>(uint64_t{nIndex} >> m_nItemBits);
  }
  uint32_t ItemOf(uint32_t nIndex) const { return nIndex & m_nItemMask; }
  uint32_t IndexOf(uint32_t nBlock, uint32_t nItem) const {
    return static_cast<uint32_t>(uint64_t{nBlock} << m_nItemBits) + nItem;
  }

 private:
  bool ReadBlockTable(InputStream* pStream);
  void MeasureLastBlock(InputStream* pStream);
  void PeekBlock(InputStream* pStream, uint32_t nBlock, SecondLevelBlock& block) const;
  SpatialKeyDwordItem PeekItem(InputStream* pStream, uint32_t nIndex) const;

  SecondLevelIndexHeader m_layout;
  std::vector<SpatialKeyDwordItem> m_vBlocks;
  uint32_t m_nItemBits = 0;
  uint32_t m_nItemMask = 0;
  uint32_t m_nLastBlockSize = 0;
  uint32_t m_nEndIndex = 0;
  uint32_t m_nFileSize = 0;
};
