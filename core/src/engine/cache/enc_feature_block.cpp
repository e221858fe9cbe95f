/*
 * Reads the records of one index block in groups, so that a request for one feature loads its
 * neighbours with it. EncFeatureBlock works out from the index which addresses a group spans, and
 * FeatSubBlock holds those bytes followed by zeroed padding for the bit reader. A group's range
 * has to be set before it is loaded, and a record can be taken only after that.
 */
#include "engine/cache/enc_feature_block.h"

#include <algorithm>

#include "common/bits/bit_cursor.h"
#include "common/stream/input_stream.h"

namespace {

constexpr uint32_t kPadding = BitCursor::kLookaheadBytes;

}  // namespace

bool FeatSubBlock::Initialize(const EncFeatureBlock& owner, uint32_t nPosition) {
  return Init(owner.GetFirstFeatPos(nPosition), owner.GetEndPos(nPosition));
}

bool FeatSubBlock::Init(FilePosition nStart, FilePosition nEnd) {
  // The order test comes before the subtraction, which could otherwise wrap. The upper limit keeps
  // the size with its padding within an int.
  const bool bValid = nStart != 0 && nStart < nEnd && nEnd - nStart <= INT32_MAX - kPadding;
  m_nStart = nStart;
  m_nRequired = bValid ? static_cast<int>(nEnd - nStart + kPadding) : -1;
  m_vBytes.clear();
  return bValid;
}

int FeatSubBlock::LoadFeatBlock(InputStream* pStream) {
  if (m_nRequired < 0) return -1;
  const uint32_t nStored = m_nRequired - kPadding;
  // Checked before allocating, so a damaged range does not cost a huge buffer.
  if (LiesInFile(pStream, m_nStart, nStored)) {
    m_vBytes.assign(m_nRequired, 0);
    if (pStream->ReadExact(m_vBytes.data(), nStored, m_nStart)) return m_nRequired;
  }
  *this = {};
  return -1;
}

bool FeatSubBlock::GetFeature(FilePosition nAddress, uint32_t nSize,
                              EncodedFeature& feature) const {
  if (nAddress < m_nStart || nSize == 0) return false;
  const uint32_t nOffset = nAddress - m_nStart;
  // The sum is 64 bits wide so that it cannot wrap. A block that is not loaded has no bytes and
  // fails here too.
  if (uint64_t{nOffset} + nSize + kPadding > m_vBytes.size()) return false;
  feature = {m_vBytes.data() + nOffset, nAddress, static_cast<int32_t>(nSize)};
  return true;
}

// Rounds the group size down to a power of two, so a shift finds the group: 20 gives a shift of 4
// and groups of 16. For 33 features, (32 >> 4) + 1 makes 3 groups. Sizes of 0 and 1 both mean
// single records.
EncFeatureBlock::EncFeatureBlock(const SecondLevelBlock& index, uint32_t nFeatCount,
                                 uint32_t nSubBlockFeatNum)
    : m_index(index), m_nFeatCount(std::min(nFeatCount, index.GetItemCount())) {
  while (nSubBlockFeatNum >> m_nShift > 1) ++m_nShift;
  if (m_nFeatCount != 0) m_vSubBlocks.resize(((m_nFeatCount - 1) >> m_nShift) + 1);
}

// Gives 0 for a group that is loaded, -1 for one that cannot be, and otherwise its bytes with
// padding. It also sets the group's range, which LoadFeatBlock relies on.
int EncFeatureBlock::GetRequiredCacheSize(uint32_t nPosition) {
  if (nPosition >= m_nFeatCount) return -1;
  FeatSubBlock& subBlock = m_vSubBlocks[nPosition >> m_nShift];
  if (subBlock.IsLoaded()) return 0;
  return subBlock.Initialize(*this, nPosition) ? subBlock.GetRequiredSize() : -1;
}

int EncFeatureBlock::LoadFeatBlock(InputStream* pStream, uint32_t nPosition) {
  const int nRequired = GetRequiredCacheSize(nPosition);
  return nRequired > 0 ? m_vSubBlocks[nPosition >> m_nShift].LoadFeatBlock(pStream) : nRequired;
}

bool EncFeatureBlock::GetFeature(uint32_t nPosition, EncodedFeature& feature) const {
  if (nPosition >= m_nFeatCount) return false;
  uint32_t nLength = 0;
  const FilePosition nAddress = GetFeatPos(nPosition, nLength);
  return m_vSubBlocks[nPosition >> m_nShift].GetFeature(nAddress, nLength, feature);
}

uint32_t EncFeatureBlock::GetSubBlockFeatNum(uint32_t nPosition) const {
  if (nPosition >= m_nFeatCount) return 0;
  // The last group may be short: of 33 features in groups of 16, it holds 1.
  return std::min(uint32_t{1} << m_nShift, m_nFeatCount - FirstOfSubBlock(nPosition));
}

FilePosition EncFeatureBlock::GetFeatPos(uint32_t nPosition) const {
  SpatialKeyDwordItem item;
  m_index.UnPackItem(nPosition, item);
  return item.m_nAddress;
}

FilePosition EncFeatureBlock::GetFeatPos(uint32_t nPosition, uint32_t& nLength) const {
  return m_index.GetRecord(nPosition, nLength);
}

FilePosition EncFeatureBlock::GetFirstFeatPos(uint32_t nPosition) const {
  // Init rejects a start of 0, so a bad position ends as a failed load.
  return nPosition < m_nFeatCount ? GetFeatPos(FirstOfSubBlock(nPosition)) : 0;
}

FilePosition EncFeatureBlock::GetEndPos(uint32_t nPosition) const {
  if (nPosition >= m_nFeatCount) return 0;
  const uint32_t nNext = FirstOfSubBlock(nPosition) + GetSubBlockFeatNum(nPosition);
  // A group ends where the next record starts. The test uses the index's own count, as the block
  // may cover fewer features than the index lists; after the last item the header's end address
  // serves.
  return nNext < m_index.GetItemCount() ? GetFeatPos(nNext) : m_index.GetHeader().m_nEndAddress;
}
