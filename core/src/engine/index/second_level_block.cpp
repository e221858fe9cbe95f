/*
 * Packs pairs of a spatial key and an address into one block and looks them up without unpacking
 * the rest. For writing, Fill picks a length by estimate, BlockPlanner works out the exact header,
 * and the residuals are written against the lines which that header describes. For reading,
 * DecodeHeader must accept the bytes first; KeyAt and AddressAt then compute a value from the
 * header, a slope and one bit field. The slopes are not stored, so SetHeader and the planner must
 * derive them alike. Searches by key need ascending keys.
 */
#include "engine/index/second_level_block.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/bits/little_endian.h"
#include "engine/index/partition_point.h"
#include "engine/index/residuals.h"

namespace {

constexpr uint32_t kHeaderSize = sizeof(SecondLevelBlockHeader);
constexpr uint32_t kIndexBits = 32;

// What a block costs besides its residuals: its header and its entry in the block table.
constexpr uint32_t kOverheadBits = (kHeaderSize + sizeof(SpatialKeyDwordItem)) * kBitsPerByte;
// An estimate must cost less than this to be chosen; when none does, Fill stays with a single
// item.
constexpr double kWorstBitsPerItem = 256.0;

bool IsResidualWidth(uint32_t nBits) { return nBits >= 1 && nBits <= kMaxResidualBits; }

// Works out the headers of ever longer blocks over the same items.
class BlockPlanner {
 public:
  // The spans keep what they have covered while the slope stays the same, so one planner can only
  // go on to longer runs. A shorter run, or a plan after estimates, needs a fresh planner, or the
  // widths could include items outside the block.
  explicit BlockPlanner(const SpatialKeyDwordItem* pItems) : m_pItems(pItems) {}

  // The residual bits that a block of nCount items is estimated to take: the widths of its first
  // nCount - 1 items, against lines that climb from the first item to the last in nCount steps.
  uint64_t EstimatedBits(uint32_t nCount) {
    const SpatialKeyDwordItem& first = m_pItems[0];
    const SpatialKeyDwordItem& last = m_pItems[nCount - 1];
    m_keys.Cover(0, nCount - 1, (last.m_nKey - first.m_nKey) / nCount,
                 [this](uint32_t i) { return m_pItems[i].m_nKey; });
    m_addresses.Cover(0, nCount - 1, (last.m_nAddress - first.m_nAddress) / nCount,
                      [this](uint32_t i) { return m_pItems[i].m_nAddress; });
    return uint64_t{nCount} * (m_keys.Width() + m_addresses.Width());
  }

  SecondLevelBlockHeader Plan(uint32_t nCount) {
    Cover(nCount, nCount);
    return Header(nCount);
  }

  // Whether the block that Plan(nCount) gives takes at most nMaxSize bytes. Widths only grow as
  // items are covered, so a block that outgrows the size is given up early, within twice the items
  // that show it or the first 64.
  bool Fits(uint32_t nCount, uint32_t nMaxSize) {
    for (uint32_t nCovered = std::min(nCount, kFirstCovered);;
         nCovered = NextCovered(nCovered, nCount)) {
      Cover(nCount, nCovered);
      // Before the last round the widths are those of the items covered so far, which makes this a
      // lower bound. A block of 1000 items is judged after 64, 128, 256, 512 and 1000 of them.
      const uint32_t nSize = Header(nCount).BlockSize();
      if (nSize == 0 || nSize > nMaxSize) return false;
      if (nCovered == nCount) return true;
    }
  }

 private:
  static constexpr uint32_t kFirstCovered = 64;

  static uint32_t NextCovered(uint32_t nCovered, uint32_t nCount) {
    // Doubles in 64 bits so that the step cannot wrap to 0 and stall the loop in Fits.
    return static_cast<uint32_t>(std::min<uint64_t>(nCount, uint64_t{nCovered} * 2));
  }

  // Covers the first nCovered items of a block of nCount, against the lines that climb to the item
  // after it.
  void Cover(uint32_t nCount, uint32_t nCovered) {
    const SpatialKeyDwordItem& first = m_pItems[0];
    // The item behind the block must exist. It supplies the end key and the end address, and the
    // latter gives the last record its length.
    const SpatialKeyDwordItem& end = m_pItems[nCount];
    m_keys.Cover(0, nCovered, (end.m_nKey - first.m_nKey) / nCount,
                 [this](uint32_t i) { return m_pItems[i].m_nKey; });
    m_addresses.Cover(0, nCovered, (end.m_nAddress - first.m_nAddress) / nCount,
                      [this](uint32_t i) { return m_pItems[i].m_nAddress; });
  }

  SecondLevelBlockHeader Header(uint32_t nCount) const {
    const SpatialKeyDwordItem& first = m_pItems[0];
    const SpatialKeyDwordItem& end = m_pItems[nCount];
    return {first.m_nKey,   first.m_nAddress,    end.m_nKey,    end.m_nAddress,    nCount,
            m_keys.Width(), m_addresses.Width(), m_keys.Bias(), m_addresses.Bias()};
  }

  const SpatialKeyDwordItem* m_pItems;
  ResidualSpan m_keys;
  ResidualSpan m_addresses;
};

}  // namespace

uint32_t SecondLevelBlockHeader::BlockSize() const {
  if (m_nItemCount == 0 || !IsResidualWidth(m_nKeyBits) || !IsResidualWidth(m_nAddressBits)) {
    return 0;
  }
  // 100 items of 12 + 8 bits take 2000 bits, or 250 bytes behind the header. The 64-bit product
  // and the limit of INT32_MAX keep the 32-bit positions in Residual from wrapping.
  const uint64_t nBits = uint64_t{m_nItemCount} * (m_nKeyBits + m_nAddressBits);
  return nBits > INT32_MAX ? 0 : kHeaderSize + BytesForBits(static_cast<uint32_t>(nBits));
}

SecondLevelBlock::SecondLevelBlock(uint32_t nSelectorBits, uint32_t nMaxBlockSize,
                                   uint32_t nMinItems)
    : m_nSelectorBits(std::min(nSelectorBits, kIndexBits)),
      m_nMaxBlockSize(nMaxBlockSize),
      m_nMinItems(nMinItems) {}

bool SecondLevelBlock::SetInBuffer(std::vector<BYTE> vBytes) {
  m_bytes.Own(std::move(vBytes));
  return DecodeHeader();
}

bool SecondLevelBlock::index_block_helper(const BYTE* pBytes, uint32_t nSize) {
  // Only a view is taken: the caller must keep the bytes for as long as this block is used.
  m_bytes.Borrow(pBytes, nSize);
  return DecodeHeader();
}

bool SecondLevelBlock::FromInputStream(InputStream* pStream, FilePosition nOffset, uint32_t nSize) {
  // The result is not needed, since a failed read leaves no bytes and DecodeHeader turns that
  // down.
  m_bytes.Read(pStream, nOffset, nSize);
  return DecodeHeader();
}

// Shares the other block's bytes and takes over its decoded state, so nothing is decoded again.
// Those bytes must outlive this view and must not be replaced while it is in use.
void SecondLevelBlock::Borrow(const SecondLevelBlock& other) {
  m_bytes.Borrow(other.m_bytes.Data(), other.m_bytes.Size());
  m_header = other.m_header;
  m_nKeySlope = other.m_nKeySlope;
  m_nAddressSlope = other.m_nAddressSlope;
}

bool SecondLevelBlock::DecodeHeader() {
  // Cleared first, so that a refusal does not leave the former block's header in force.
  m_header = {};
  if (m_bytes.Size() < kHeaderSize) return false;
  const auto header = LoadLittleEndian<SecondLevelBlockHeader>(m_bytes.Data());
  const uint32_t nSize = header.BlockSize();
  // Bytes beyond the block are allowed. Too few are refused, because residuals would be read past
  // the end.
  if (nSize == 0 || nSize > m_bytes.Size()) return false;
  SetHeader(header);
  return true;
}

void SecondLevelBlock::SetHeader(const SecondLevelBlockHeader& header) {
  m_header = header;
  // Both callers have made sure through BlockSize that there is at least one item to divide by.
  m_nKeySlope = (header.m_nEndKey - header.m_nBaseKey) / header.m_nItemCount;
  m_nAddressSlope = (header.m_nEndAddress - header.m_nBaseAddress) / header.m_nItemCount;
}

inline uint32_t SecondLevelBlock::Residual(uint32_t nItem, uint32_t nBitInItem,
                                           uint32_t nBits) const {
  // An item's key field comes before its address field: with widths of 5 and 3, item 4 has its key
  // at bit 32 and its address at bit 37.
  const uint32_t nBit = nItem * (m_header.m_nKeyBits + m_header.m_nAddressBits) + nBitInItem;
  return ReadResidual(m_bytes.Data() + kHeaderSize, m_bytes.Size() - kHeaderSize, nBit, nBits);
}

inline uint32_t SecondLevelBlock::KeyAt(uint32_t nItem) const {
  // Keys 100, 112, 118 with the end key 130 have the slope 10 and the distances 0, -2, 2. The bias
  // is -2 and the fields hold 2, 0, 4, so item 2 comes back as 100 + 20 + 2 - 4 = 118.
  return m_header.m_nBaseKey + nItem * m_nKeySlope - m_header.m_nKeyBias -
         Residual(nItem, 0, m_header.m_nKeyBits);
}

inline FilePosition SecondLevelBlock::AddressAt(uint32_t nItem) const {
  return m_header.m_nBaseAddress + nItem * m_nAddressSlope - m_header.m_nAddressBias -
         Residual(nItem, m_header.m_nKeyBits, m_header.m_nAddressBits);
}

bool SecondLevelBlock::UnPackItem(uint32_t nItem, SpatialKeyDwordItem& item) const {
  const bool bFound = nItem < GetItemCount();
  item = bFound ? SpatialKeyDwordItem{KeyAt(nItem), AddressAt(nItem)} : SpatialKeyDwordItem();
  return bFound;
}

FilePosition SecondLevelBlock::GetRecord(uint32_t nItem, uint32_t& nSize) const {
  if (nItem >= GetItemCount()) return 0;
  const FilePosition nAddress = AddressAt(nItem);
  // A record ends where the next one begins, so addresses 500 and 540 give 40 bytes at 500; the
  // last one ends at the header's end address. Addresses that descend give 0 and leave nSize as it
  // was.
  const FilePosition nEnd =
      nItem + 1 < GetItemCount() ? AddressAt(nItem + 1) : m_header.m_nEndAddress;
  if (nEnd < nAddress) return 0;
  nSize = nEnd - nAddress;
  return nAddress;
}

std::vector<SpatialKeyDwordItem> SecondLevelBlock::UnpackItems() const {
  std::vector<SpatialKeyDwordItem> vItems(GetItemCount());
  for (uint32_t i = 0; i < vItems.size(); ++i) UnPackItem(i, vItems[i]);
  return vItems;
}

std::vector<SpatialKeyDwordItem> SecondLevelBlock::Decode() {
  DecodeHeader();
  return UnpackItems();
}

uint32_t SecondLevelBlock::LowerBound(uint32_t nFrom, uint32_t nTo, uint32_t nKey) const {
  // Only nTo is cut to the number of items: a range that starts beyond them gives nFrom back.
  return PartitionPoint(nFrom, std::min(nTo, GetItemCount()),
                        [&](uint32_t i) { return KeyAt(i) < nKey; });
}

uint32_t SecondLevelBlock::UpperBound(uint32_t nFrom, uint32_t nTo, uint32_t nKey) const {
  return PartitionPoint(nFrom, std::min(nTo, GetItemCount()),
                        [&](uint32_t i) { return KeyAt(i) <= nKey; });
}

int SecondLevelBlock::FindKey(uint32_t nFrom, uint32_t nLast, uint32_t nKey) const {
  // Here nLast is part of the range, and a range that reaches beyond the items finds nothing
  // instead of being cut. Of several equal keys the first is found.
  if (nLast < nFrom || nLast >= GetItemCount()) return -1;
  const uint32_t nItem = LowerBound(nFrom, nLast + 1, nKey);
  return nItem <= nLast && KeyAt(nItem) == nKey ? static_cast<int>(nItem) : -1;
}

bool SecondLevelBlock::Fill(const SpatialKeyDwordItem* pItems, uint32_t nCount, uint32_t nTaken) {
  if (!pItems || nTaken == 0 || nCount < nTaken) return false;
  const SecondLevelBlockHeader header = BlockPlanner(pItems).Plan(nTaken);
  std::vector<BYTE> vBytes(header.BlockSize());
  if (vBytes.empty()) return false;
  // Must precede the loop, since ResidualsOf reads the bases, biases and slopes from the members.
  // The failures above leave the former block as it was.
  SetHeader(header);

  StoreLittleEndian(vBytes.data(), header);
  BitStream out;
  out.SetWriteStream(vBytes.data() + kHeaderSize, header.BlockSize() - kHeaderSize);
  for (uint32_t i = 0; i < nTaken; ++i) {
    const SecondLevelIndexItem residuals = ResidualsOf(i, pItems[i]);
    out.WriteBits(residuals.m_nKeyResidual, header.m_nKeyBits);
    out.WriteBits(residuals.m_nAddressResidual, header.m_nAddressBits);
  }
  m_bytes.Own(std::move(vBytes));
  return true;
}

SecondLevelIndexItem SecondLevelBlock::ResidualsOf(uint32_t nItem,
                                                   const SpatialKeyDwordItem& item) const {
  // Solves KeyAt and AddressAt for the residual, so these three must change together.
  return {m_header.m_nBaseKey + nItem * m_nKeySlope - item.m_nKey - m_header.m_nKeyBias,
          m_header.m_nBaseAddress + nItem * m_nAddressSlope - item.m_nAddress -
              m_header.m_nAddressBias};
}

bool SecondLevelBlock::Fill(const SpatialKeyDwordItem* pItems, uint32_t nCount) {
  if (!pItems) return false;
  // A position within the block gets the bits that the selector leaves: 22 selector bits leave 10,
  // or 1024 items. With no selector bits the limit is 2^32, which needs the 64-bit shift.
  const uint64_t nLongest =
      std::min<uint64_t>(nCount, uint64_t{1} << (kIndexBits - m_nSelectorBits));
  BlockPlanner planner(pItems);
  double dBestCost = kWorstBitsPerItem;
  uint32_t nBestCount = 1;
  for (uint32_t n = 2; n <= nLongest; ++n) {
    const uint64_t nBits = planner.EstimatedBits(n);
    // No longer block is tried once an estimate reaches the limit. If the cheapest length up to
    // here is below the least number of items, there is no fallback and the fill fails.
    if (kHeaderSize + (nBits + kBitsPerByte - 1) / kBitsPerByte >= m_nMaxBlockSize) {
      if (nBestCount < m_nMinItems) return false;
      break;
    }
    // More items share the overhead but may need wider fields, so the cost can fall and rise
    // again. On a tie the shorter block stays.
    const double dCost = static_cast<double>(nBits + kOverheadBits) / n;
    if (dCost < dBestCost) {
      dBestCost = dCost;
      nBestCount = n;
    }
  }
  // The size is checked again on the finished block, whose lines climb to the item behind it and
  // whose widths cover its last item too, unlike the estimate.
  if (Fill(pItems, nCount, nBestCount) && m_header.BlockSize() <= m_nMaxBlockSize) return true;

  // The estimate fell short of the block it chose: take the longest block that fits, and is not
  // shorter than the least length where there are items enough. No block of n items takes fewer
  // than its header and two bits an item, which bounds the search; most longer blocks show that
  // they do not fit within their first items.
  if (m_nMaxBlockSize <= kHeaderSize) return false;
  // With 200 bytes behind the header there are 1600 bits, so at most 800 items are tried.
  const uint64_t nBound =
      std::min<uint64_t>(nLongest, uint64_t{m_nMaxBlockSize - kHeaderSize} * kBitsPerByte / 2);
  // Is at least 1, so that the countdown stops before n could wrap below 0.
  const uint32_t nShortest = std::max<uint32_t>(1, std::min<uint64_t>(m_nMinItems, nLongest));
  for (auto n = static_cast<uint32_t>(nBound); n >= nShortest; --n) {
    if (BlockPlanner(pItems).Fits(n, m_nMaxBlockSize)) return Fill(pItems, nCount, n);
  }
  return false;
}

bool SecondLevelBlock::Encode(BYTE* pBuffer, uint32_t nLength) const {
  // Copies the size that the header gives, as m_bytes may hold more than the block.
  const uint32_t nSize = m_header.BlockSize();
  if (!pBuffer || nSize == 0 || nSize > nLength) return false;
  std::memcpy(pBuffer, m_bytes.Data(), nSize);
  return true;
}
