#include "engine/search/attr_searcher.h"

#include <algorithm>

#include "engine/index/spatial_index.h"
#include "engine/reader/vesk_reader_impl.h"

int AttrSearcher::SetPattern(const char* szPattern) {
  m_nKeyCount =
      std::clamp(m_index.GetPlugin()->KeysForQuery(szPattern, m_anKeys.data()), 0, kMaxIndexKeys);
  m_nKeysTaken = 0;
  m_bInKey = false;
  m_nBatchSize = m_nBatchTaken = 0;
  return m_nKeyCount;
}

const SpatialKeyGenerator& AttrSearcher::Generator() const {
  return GetSpatialIndex()->GetKeyGenerator();
}

// No posting of the pattern has a spatial key outside this range. Those of a rare name lie in a few
// cells, and no others need be compared with the shape.
SpatialKeyRange AttrSearcher::SpanOfPostings() const {
  constexpr int kMaxKeysWorthLookingUp = 8;
  if (m_nKeyCount > kMaxKeysWorthLookingUp) return KeyLib::kAllKeys;
  SpatialKeyRange span{kNoSpatialKey, 0};
  for (int i = 0; i < m_nKeyCount; ++i) {
    AttrIndexId id;
    const auto* pItems = Search1stLvAttrIdxItem(m_anKeys[i], id) ? Get2ndLvBlock(id) : nullptr;
    if (!pItems || pItems->GetItemCount() == 0) continue;
    span.first = std::min<SpatialKey>(span.first, pItems->GetItem(0).m_nMinKey);
    span.last =
        std::max<SpatialKey>(span.last, pItems->GetItem(pItems->GetItemCount() - 1).m_nMaxKey);
  }
  return span;
}

void AttrSearcher::SetBox(const BinRectangle& box) {
  m_vBoxes = ClipToKeyBox(Generator(), box);
  m_vRanges = KeysOfBoxes(Generator(), m_vBoxes, SpanOfPostings());
}

void AttrSearcher::SetPoint(const BinPoint& point) {
  m_vBoxes = ClipToKeyBox(Generator(), point);
  m_vRanges = KeysOfBoxes(Generator(), m_vBoxes);
}

void AttrSearcher::SetBandHull(const BinBandHull& hull) {
  m_vRanges = KeysOfCorridor(Generator(), hull);
}

void AttrSearcher::SetTwinBox(const BinRectangle& first, const BinRectangle& second) {
  m_vRanges = SymmetricDifference(KeysOfBoxes(Generator(), ClipToKeyBox(Generator(), first)),
                                  KeysOfBoxes(Generator(), ClipToKeyBox(Generator(), second)));
}

bool AttrSearcher::NextBox() {
  if (m_nNextBox >= m_vBoxes.size()) return false;
  m_vRanges.clear();
  Generator().QueryKeys(m_vBoxes[m_nNextBox++], m_vRanges);
  m_nRange = 0;
  m_nBatchSize = m_nBatchTaken = 0;
  m_bInKey = m_nKeysTaken > 0 && ResolveCurrengRange();
  return m_bInKey;
}

int AttrSearcher::GetCurrentAttrKey(int& nKey) const {
  if (m_nKeysTaken == 0) return -1;
  nKey = static_cast<int>(m_anKeys[m_nKeysTaken - 1]);
  return m_nKeysTaken - 1;
}

bool AttrSearcher::Search1stLvAttrIdxItem(uint32_t nKey, AttrIndexId& id) const {
  if (!m_index.FindZeroLevel(nKey, id.m_nZeroLevel)) return false;
  const AttrIndex1stLvBlock* pBlock =
      m_pReader->Get1stLvAttrIndexBlock(m_nSetId, m_index.GetAttr(), id.m_nZeroLevel);
  return pBlock && pBlock->Find(nKey, id.m_nFirstLevel);
}

const AttrIndex2ndLvBlock* AttrSearcher::Get2ndLvBlock(const AttrIndexId& id) const {
  return m_pReader->Get2ndLvAttrIndexBlock(m_nSetId, m_index.GetAttr(), id.m_nZeroLevel,
                                           id.m_nFirstLevel);
}

const AttrIndex3rdLvBlock* AttrSearcher::Get3rdLvBlock(const AttrIndexId& id) const {
  return m_pReader->Get3rdLvAttrIndexBlock(m_nSetId, m_index.GetAttr(), id.m_nZeroLevel,
                                           id.m_nFirstLevel, id.m_nItem);
}

// Moves on to the next key that has postings in or after the first range.
bool AttrSearcher::NextPattern() {
  m_bInKey = false;
  while (!m_bInKey && !m_vRanges.empty() && m_nKeysTaken < m_nKeyCount) {
    m_nRange = m_nNextBox = 0;
    m_bInKey = Search1stLvAttrIdxItem(m_anKeys[m_nKeysTaken++], m_next) && ResolveCurrengRange();
  }
  return m_bInKey;
}

// Stands on the first posting of the current range, or of the next that meets one of the key's
// items. False when there is no such range.
bool AttrSearcher::ResolveCurrengRange() {
  if (m_nRange >= m_vRanges.size()) return false;
  const AttrIndex2ndLvBlock* pItems = Get2ndLvBlock(m_next);
  if (!pItems) return false;
  for (; m_nRange < m_vRanges.size(); ++m_nRange) {
    m_next.m_nItem = pItems->FirstReaching(m_vRanges[m_nRange].first);
    if (m_next.m_nItem == pItems->GetItemCount()) return false;
    m_nItemEnd = pItems->FirstAbove(m_vRanges[m_nRange].last);
    if (m_next.m_nItem < m_nItemEnd) return EnterItem();
  }
  return false;
}

// Finds the elements of the current item that lie in the current range. Looking a feature's key up
// may read the file, so it is done only at an end of the item that sticks out of the range.
bool AttrSearcher::EnterItem() {
  const AttrIndex2ndLvBlock* pItems = Get2ndLvBlock(m_next);
  if (!pItems) return false;
  const AttrIndex2ndLevelItem item = pItems->GetItem(m_next.m_nItem);
  const AttrIndex3rdLvBlock* pBlock = Get3rdLvBlock(m_next);
  if (!pBlock) return false;

  const SpatialKeyRange& range = m_vRanges[m_nRange];
  m_next.m_nElement = 0;
  m_nElementEnd = pBlock->GetElemNumber();
  if (item.m_nMinKey < range.first) {
    m_next.m_nElement = pBlock->lower_bound(0, m_nElementEnd, range.first, m_pReader, m_nSetId);
  }
  if (item.m_nMaxKey > range.last) FindElementEnd(*pBlock);
  return true;
}

// Most ranges hold no posting. The next posting then tells which further ranges hold none either.
void AttrSearcher::FindElementEnd(const AttrIndex3rdLvBlock& block) {
  const SpatialKey nLast = m_vRanges[m_nRange].last;
  const SpatialKey nNext = m_pReader->GetFeatKey({m_nSetId, block.GetFeatIndex(m_next.m_nElement)});
  if (nNext <= nLast) {
    m_nElementEnd =
        block.upper_bound(m_next.m_nElement + 1, m_nElementEnd, nLast, m_pReader, m_nSetId);
    return;
  }
  m_nElementEnd = m_next.m_nElement;
  while (m_nRange + 1 < m_vRanges.size() && m_vRanges[m_nRange + 1].last < nNext) ++m_nRange;
}

bool AttrSearcher::NextBatch() {
  while (m_next.m_nElement >= m_nElementEnd) {
    if (++m_next.m_nItem < m_nItemEnd && m_nRange < m_vRanges.size()) {
      if (!EnterItem()) return false;
    } else {
      ++m_nRange;
      if (!ResolveCurrengRange()) return false;
    }
  }
  const AttrIndex3rdLvBlock* pBlock = Get3rdLvBlock(m_next);
  if (!pBlock) return false;
  m_nBatchSize = std::min(kBatchSize, m_nElementEnd - m_next.m_nElement);
  m_nBatchTaken = 0;
  for (uint32_t i = 0; i < m_nBatchSize; ++i) {
    m_anBatch[i] = pBlock->GetFeatIndex(m_next.m_nElement++);
  }
  return true;
}

// The next hit of the current key.
uint32_t AttrSearcher::NextItem() {
  if (m_nBatchTaken == m_nBatchSize) m_bInKey = m_bInKey && NextBatch();
  return m_nBatchTaken < m_nBatchSize ? m_anBatch[m_nBatchTaken++] : kEnd;
}

uint32_t AttrSearcher::Next() {
  uint32_t nIndex = NextItem();
  while (nIndex == kEnd && NextPattern()) nIndex = NextItem();
  if (nIndex != kEnd) m_result.SetFeatIndex(nIndex);
  return nIndex;
}

uint32_t AttrSearcher::NextScanAll() {
  if (!m_bScanning) {
    m_vRanges = {{0, kNoSpatialKey}};
    m_bScanning = true;
  }
  return AttrSearcher::Next();
}
