// One block of a two-level spatial index: the keys and record addresses of a run of features,
// stored as residuals from two straight lines. Any one item decodes in constant time.
//
// A block is used by one thread at a time. Bytes that it borrows must outlive its use.
#pragma once

#include <vector>

#include "common/base/types.h"
#include "engine/index/block_bytes.h"

// A feature in a spatial index. As constructed it stands for a feature that is not there.
struct SpatialKeyDwordItem {
  static constexpr uint32_t kKeyless = 0xFFFFFFFE;  // The key of a feature without a place.

  uint32_t m_nKey = 0xFFFFFFFF;
  FilePosition m_nAddress = 0;
};
static_assert(sizeof(SpatialKeyDwordItem) == 8);

// An item as it is stored: how far it lies below the two lines, less their biases.
struct SecondLevelIndexItem {
  uint32_t m_nKeyResidual = 0;
  uint32_t m_nAddressResidual = 0;
};

struct SecondLevelBlockHeader {
  // The size of the block that this header opens; 0 when no block can have such a header.
  uint32_t BlockSize() const;

  uint32_t m_nBaseKey = 0;
  FilePosition m_nBaseAddress = 0;
  uint32_t m_nEndKey = 0;  // The key and address of the first item after the block.
  FilePosition m_nEndAddress = 0;
  uint32_t m_nItemCount = 0;
  uint32_t m_nKeyBits = 0;
  uint32_t m_nAddressBits = 0;
  uint32_t m_nKeyBias = 0;
  uint32_t m_nAddressBias = 0;
};
static_assert(sizeof(SecondLevelBlockHeader) == 36);

class SecondLevelBlock {
 public:
  SecondLevelBlock() = default;

  // A block for writing, with the limits within which Fill chooses its length.
  SecondLevelBlock(uint32_t nSelectorBits, uint32_t nMaxBlockSize, uint32_t nMinItems);

  // Attach stored bytes, of which there may be more than the block needs: its own, borrowed ones,
  // or those of a stream. Bytes that hold no whole, valid block give false and a block of no items.
  bool SetInBuffer(std::vector<BYTE> vBytes);
  bool index_block_helper(const BYTE* pBytes, uint32_t nSize);
  bool FromInputStream(InputStream* pStream, FilePosition nOffset, uint32_t nSize);

  // Borrows the bytes of another block, whose header need not be decoded again.
  void Borrow(const SecondLevelBlock& other);

  const SecondLevelBlockHeader& GetHeader() const { return m_header; }
  uint32_t GetItemCount() const { return m_header.m_nItemCount; }
  const BlockBytes& GetBytes() const { return m_bytes; }

  // Beyond the last item: false, and the item that is not there.
  bool UnPackItem(uint32_t nItem, SpatialKeyDwordItem& item) const;

  // The address of an item's record and, in `nSize`, its length; 0 when it has none.
  FilePosition GetRecord(uint32_t nItem, uint32_t& nSize) const;

  std::vector<SpatialKeyDwordItem> UnpackItems() const;

  // Decodes the header anew, then every item.
  std::vector<SpatialKeyDwordItem> Decode();

  // The first item in [nFrom, nTo) whose key is not below, and is above, the given one.
  uint32_t LowerBound(uint32_t nFrom, uint32_t nTo, uint32_t nKey) const;
  uint32_t UpperBound(uint32_t nFrom, uint32_t nTo, uint32_t nKey) const;

  // An item in [nFrom, nLast] that has the key, or -1.
  int FindKey(uint32_t nFrom, uint32_t nLast, uint32_t nKey) const;

  // Fill the block from the front of `nCount` items, which one more item must follow: with
  // `nTaken` of them, or with as many as cost the fewest bits each by the estimate, or else, when
  // that block would not fit, with as many as fit.
  bool Fill(const SpatialKeyDwordItem* pItems, uint32_t nCount, uint32_t nTaken);
  bool Fill(const SpatialKeyDwordItem* pItems, uint32_t nCount);

  // Writes a filled block, which takes GetHeader().BlockSize() bytes.
  bool Encode(BYTE* pBuffer, uint32_t nLength) const;

 private:
  bool DecodeHeader();
  void SetHeader(const SecondLevelBlockHeader& header);
  SecondLevelIndexItem ResidualsOf(uint32_t nItem, const SpatialKeyDwordItem& item) const;
  uint32_t KeyAt(uint32_t nItem) const;
  FilePosition AddressAt(uint32_t nItem) const;
  uint32_t Residual(uint32_t nItem, uint32_t nBitInItem, uint32_t nBits) const;

  SecondLevelBlockHeader m_header;
  BlockBytes m_bytes;
  uint32_t m_nKeySlope = 0;
  uint32_t m_nAddressSlope = 0;

  uint32_t m_nSelectorBits = 0;
  uint32_t m_nMaxBlockSize = UINT32_MAX;
  uint32_t m_nMinItems = 0;
};
