#include "engine/index/attr_index_blocks.h"

#include <algorithm>
#include <utility>

#include "common/base/feature_id.h"
#include "engine/index/attribute_index.h"
#include "engine/index/partition_point.h"
#include "engine/index/residuals.h"
#include "engine/index/stored_items.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

constexpr uint32_t kCountSize = sizeof(uint32_t);

uint32_t FirstLevelHeaderSize(bool bHasZeroLevel) {
  return bHasZeroLevel ? kCountSize : sizeof(AttrIndexHeader);
}

// 0 when no block can have such a header.
uint32_t CheckedSize(const AttrIndex3rdLv& header) {
  return header.Count() == 0 || header.Width() > kMaxResidualBits ? 0 : header.TotalSize();
}

}  // namespace

template <class Item>
uint32_t AttrIndexItemBlock<Item>::Measure(InputStream* pStream, FilePosition nOffset,
                                           uint32_t nHeaderSize) {
  uint32_t nCount = 0;
  if (nOffset == 0 || !ReadItem(pStream, nOffset, nCount)) return 0;
  const uint64_t nSize = nHeaderSize + uint64_t{nCount} * sizeof(Item);
  return LiesInFile(pStream, nOffset, nSize) ? static_cast<uint32_t>(nSize) : 0;
}

template <class Item>
uint32_t AttrIndexItemBlock<Item>::Read(InputStream* pStream, FilePosition nOffset,
                                        uint32_t nHeaderSize) {
  m_nCount = 0;
  if (!m_bytes.Read(pStream, nOffset, Measure(pStream, nOffset, nHeaderSize))) return 0;
  m_pItems = m_bytes.Data() + nHeaderSize;
  m_nCount = (m_bytes.Size() - nHeaderSize) / sizeof(Item);
  return m_bytes.Size();
}

uint32_t AttrIndex1stLvBlock::FromInputStream(InputStream* pStream, FilePosition nOffset,
                                              bool bHasZeroLevel) {
  return Read(pStream, nOffset, FirstLevelHeaderSize(bHasZeroLevel));
}

uint32_t AttrIndex1stLvBlock::ByteSize(InputStream* pStream, FilePosition nOffset,
                                       bool bHasZeroLevel) {
  return Measure(pStream, nOffset, FirstLevelHeaderSize(bHasZeroLevel));
}

bool AttrIndex1stLvBlock::Find(uint32_t nKey, uint32_t& nPosition) const {
  nPosition =
      PartitionPoint(0, GetItemCount(), [&](uint32_t i) { return GetItem(i).m_nKey < nKey; });
  return nPosition < GetItemCount() && GetItem(nPosition).m_nKey == nKey;
}

uint32_t AttrIndex2ndLvBlock::FromInputStream(InputStream* pStream, FilePosition nOffset) {
  return Read(pStream, nOffset, kCountSize);
}

uint32_t AttrIndex2ndLvBlock::ByteSize(InputStream* pStream, FilePosition nOffset) {
  return Measure(pStream, nOffset, kCountSize);
}

uint32_t AttrIndex2ndLvBlock::FirstReaching(SpatialKey nKey) const {
  return PartitionPoint(0, GetItemCount(), [&](uint32_t i) { return GetItem(i).m_nMaxKey < nKey; });
}

uint32_t AttrIndex2ndLvBlock::FirstAbove(SpatialKey nKey) const {
  return PartitionPoint(0, GetItemCount(),
                        [&](uint32_t i) { return GetItem(i).m_nMinKey <= nKey; });
}

uint32_t AttrIndex3rdLvBlock::ByteSize(InputStream* pStream, FilePosition nOffset) {
  AttrIndex3rdLv header;
  if (nOffset == 0 || !ReadItem(pStream, nOffset, header)) return 0;
  // Elements of no width cost nothing, but each is a feature whose record takes a byte or more.
  if (header.Width() == 0 && header.Count() > pStream->GetFileSize()) return 0;
  const uint32_t nSize = CheckedSize(header);
  return LiesInFile(pStream, nOffset, nSize) ? nSize : 0;
}

uint32_t AttrIndex3rdLvBlock::FromInputStream(InputStream* pStream, FilePosition nOffset) {
  m_bytes.Read(pStream, nOffset, ByteSize(pStream, nOffset));
  return DecodeHeader();
}

uint32_t AttrIndex3rdLvBlock::FromBuffer(std::vector<BYTE> vBytes) {
  m_bytes.Own(std::move(vBytes));
  return DecodeHeader();
}

uint32_t AttrIndex3rdLvBlock::FromBuffer(const BYTE* pBytes, uint32_t nSize) {
  m_bytes.Borrow(pBytes, nSize);
  return DecodeHeader();
}

uint32_t AttrIndex3rdLvBlock::DecodeHeader() {
  m_header = {};
  if (m_bytes.Size() < sizeof m_header) return 0;
  const auto header = LoadLittleEndian<AttrIndex3rdLv>(m_bytes.Data());
  const uint32_t nSize = CheckedSize(header);
  if (nSize == 0 || nSize > m_bytes.Size()) return 0;
  m_header = header;
  return nSize;
}

uint32_t AttrIndex3rdLvBlock::GetFeatIndex(uint32_t nElement) const {
  if (nElement >= GetElemNumber()) return FeatureId::kInvalidIndex;
  return FeatIndexCompress::UnPack(m_header, m_bytes.Data() + sizeof m_header, nElement);
}

uint32_t AttrIndex3rdLvBlock::lower_bound(uint32_t nFrom, uint32_t nTo, SpatialKey nKey,
                                          VeskReaderImpl* pReader, uint16_t nSetId) const {
  return PartitionPoint(nFrom, nTo, [&](uint32_t i) {
    return pReader->IsFeatKeyBelow(FeatureId(nSetId, GetFeatIndex(i)), nKey);
  });
}

uint32_t AttrIndex3rdLvBlock::upper_bound(uint32_t nFrom, uint32_t nTo, SpatialKey nKey,
                                          VeskReaderImpl* pReader, uint16_t nSetId) const {
  if (nKey == kNoSpatialKey) return std::max(nFrom, nTo);
  return lower_bound(nFrom, nTo, nKey + 1, pReader, nSetId);
}
