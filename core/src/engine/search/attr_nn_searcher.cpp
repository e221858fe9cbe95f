#include "engine/search/attr_nn_searcher.h"

#include <algorithm>

#include "engine/index/spatial_index.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

constexpr uint32_t kStepsBeforeSweep = 2;
constexpr size_t kMostFeaturesSwept = 4096;

bool Holds(const KeyRanges& vRanges, SpatialKey nKey) {
  return std::any_of(vRanges.begin(), vRanges.end(), [&](const SpatialKeyRange& range) {
    return range.first <= nKey && nKey <= range.last;
  });
}

}  // namespace

void AttrNNSearcher::Init(int nAttrKey, const FeatType& type, const char* szPattern,
                          const NNSearchParam& param) {
  m_nAttrKey = nAttrKey;
  m_type = type;
  m_param = param;
  m_strPattern = szPattern ? szPattern : "";
  SetPattern(szPattern);
  if (param.m_bFilterByRelevance) m_filter.Initalize(szPattern);
  m_cells.emplace(GetSpatialIndex()->GetKeyGenerator(), param.m_center);
  Reset();
}

void AttrNNSearcher::Reset() {
  m_results = {};
  m_vExcluded.clear();
  m_nSteps = 0;
  m_nBound = m_cells && m_nKeyCount > 0 && m_param.m_nMaxHits > 0 ? 0 : kUnknownDistance;
}

uint32_t AttrNNSearcher::Next() {
  PQNode nearest;
  if (!NextNearest(nearest)) return kEnd;
  m_nearest.Set(nearest);
  return nearest.m_id.Index();
}

bool AttrNNSearcher::NextNearest(PQNode& nearest) {
  // A feature just at the bound has to wait, since one as near with a smaller id may follow.
  while (m_nBound != kUnknownDistance &&
         (m_results.empty() || m_results.top().m_nDistance >= m_nBound)) {
    Widen();
  }
  if (m_results.empty()) return false;
  nearest = m_results.top();
  m_results.pop();
  return true;
}

void AttrNNSearcher::Widen() {
  if (m_nSteps++ == kStepsBeforeSweep && Sweep()) {
    m_nBound = kUnknownDistance;
    return;
  }
  const SpatialKey nKey = m_cells->Next(m_vExcluded, m_nBound);
  if (nKey == kNoSpatialKey || m_nBound > m_param.m_nMaxDistance) {
    m_nBound = kUnknownDistance;
    return;
  }
  const Step step{nKey, GapAround(m_vExcluded, nKey)};
  InitalizeSearchPQ(step);
  PushPQ(step);
  UpdateExcludeRange(step);
}

// Measures all that is left in reach. False, with nothing done, when that may be too much.
bool AttrNNSearcher::Sweep() {
  const std::optional<BinRectangle> reach = BoxOfReach(m_param.m_center, m_param.m_nMaxDistance);
  if (!reach) return false;
  AttrSearcher inReach(m_index, m_pReader, m_nSetId);
  inReach.SetPattern(m_strPattern.c_str());
  inReach.SetBox(*reach);
  std::vector<uint32_t> vIndexes;
  for (uint32_t nIndex = inReach.Next(); nIndex != kEnd; nIndex = inReach.Next()) {
    if (vIndexes.size() == kMostFeaturesSwept) return false;
    vIndexes.push_back(nIndex);
  }
  std::sort(vIndexes.begin(), vIndexes.end());
  vIndexes.erase(std::unique(vIndexes.begin(), vIndexes.end()), vIndexes.end());

  for (const uint32_t nIndex : vIndexes) {
    const FeatureId id(m_nSetId, nIndex);
    const SpatialKey nKey = m_pReader->GetFeatKey(id);
    if (nKey < kUnkeyedFeatureKey && !Holds(m_vExcluded, nKey)) Evaluate(id);
  }
  return true;
}

void AttrNNSearcher::InitalizeSearchPQ(const Step& step) {
  m_vFrontier.clear();
  for (int i = 0; i < m_nKeyCount; ++i) {
    AttrIndexId posting;
    if (!FindFirstFeature(m_anKeys[i], step.m_nKey, posting)) continue;
    if (posting.m_nItem < posting.m_nItemCount) StartWalk(step, posting, true);
    if (NextAttrIndex(posting, false)) StartWalk(step, posting, false);
  }
}

// The first posting at or above the spatial key. When all lie below it, the place behind them.
bool AttrNNSearcher::FindFirstFeature(uint32_t nAttrKey, SpatialKey nKey,
                                      AttrIndexId& posting) const {
  if (!Search1stLvAttrIdxItem(nAttrKey, posting)) return false;
  const AttrIndex2ndLvBlock* pItems = Get2ndLvBlock(posting);
  if (!pItems) return false;
  posting.m_nItemCount = pItems->GetItemCount();
  posting.m_nItem = pItems->FirstReaching(nKey);
  if (posting.m_nItem == posting.m_nItemCount) return true;

  const AttrIndex3rdLvBlock* pBlock = Get3rdLvBlock(posting);
  if (!pBlock) return false;
  posting.m_nElementCount = pBlock->GetElemNumber();
  posting.m_nElement = pBlock->lower_bound(0, posting.m_nElementCount, nKey, m_pReader, m_nSetId);
  return true;
}

void AttrNNSearcher::StartWalk(const Step& step, const AttrIndexId& posting, bool bUp) {
  SearchPQNode node;
  node.m_posting = posting;
  node.m_bUp = bUp;
  if (Locate(node) && (node.m_nKey >= step.m_nKey) == bUp) Resume(step, node);
}

// Puts a walk into the frontier, unless it has reached keys that were searched before.
void AttrNNSearcher::Resume(const Step& step, const SearchPQNode& node) {
  if (node.m_nKey < step.m_gap.first || node.m_nKey > step.m_gap.last) return;
  m_vFrontier.push_back(node);
  m_vFrontier.back().m_nKeyDistance = SpatialKeyAbsDiff(node.m_nKey, step.m_nKey);
  std::push_heap(m_vFrontier.begin(), m_vFrontier.end());
}

// Measures the postings of one spatial key after another, until the step has enough results or has
// strayed beyond the maximum distance. A key is always finished, since it is never visited again.
void AttrNNSearcher::PushPQ(const Step& step) {
  const size_t nResultsBefore = m_results.size();
  bool bInReach = true;
  while (bInReach && !m_vFrontier.empty() &&
         m_results.size() - nResultsBefore < m_param.m_nMaxHits) {
    TakeNearestKey(step);
    for (const uint32_t nIndex : m_vOnKey) {
      if (!Evaluate(FeatureId(m_nSetId, nIndex))) bInReach = false;
    }
  }
}

// Collects the features on the key of the frontier's top, each once, and moves the walks past them.
void AttrNNSearcher::TakeNearestKey(const Step& step) {
  const SpatialKey nKey = m_vFrontier.front().m_nKey;
  m_vOnKey.clear();
  while (!m_vFrontier.empty() && m_vFrontier.front().m_nKey == nKey) {
    std::pop_heap(m_vFrontier.begin(), m_vFrontier.end());
    SearchPQNode node = m_vFrontier.back();
    m_vFrontier.pop_back();
    bool bGoesOn = true;
    while (bGoesOn && node.m_nKey == nKey) {
      m_vOnKey.push_back(node.m_nFeatIndex);
      bGoesOn = GetNextFeature(node);
    }
    if (bGoesOn) Resume(step, node);
  }
  std::sort(m_vOnKey.begin(), m_vOnKey.end());
  m_vOnKey.erase(std::unique(m_vOnKey.begin(), m_vOnKey.end()), m_vOnKey.end());
}

bool AttrNNSearcher::NextAttrIndex(AttrIndexId& posting, bool bUp) const {
  if (bUp ? posting.m_nElement + 1 < posting.m_nElementCount : posting.m_nElement > 0) {
    posting.m_nElement = bUp ? posting.m_nElement + 1 : posting.m_nElement - 1;
    return true;
  }
  if (bUp ? posting.m_nItem + 1 >= posting.m_nItemCount : posting.m_nItem == 0) return false;
  posting.m_nItem = bUp ? posting.m_nItem + 1 : posting.m_nItem - 1;
  const AttrIndex3rdLvBlock* pBlock = Get3rdLvBlock(posting);
  if (!pBlock) return false;
  posting.m_nElementCount = pBlock->GetElemNumber();
  posting.m_nElement = bUp ? 0 : posting.m_nElementCount - 1;
  return true;
}

// A walk ends where a damaged index would turn it round, so every step makes progress.
bool AttrNNSearcher::GetNextFeature(SearchPQNode& node) const {
  const SpatialKey nBefore = node.m_nKey;
  return NextAttrIndex(node.m_posting, node.m_bUp) && Locate(node) &&
         (node.m_bUp ? node.m_nKey >= nBefore : node.m_nKey <= nBefore);
}

// Looks up the feature of the node's posting and its key. False for a feature without a place.
bool AttrNNSearcher::Locate(SearchPQNode& node) const {
  const AttrIndex3rdLvBlock* pBlock = Get3rdLvBlock(node.m_posting);
  if (!pBlock) return false;
  node.m_nFeatIndex = pBlock->GetFeatIndex(node.m_posting.m_nElement);
  node.m_nKey = m_pReader->GetFeatKey(FeatureId(m_nSetId, node.m_nFeatIndex));
  return node.m_nKey < kUnkeyedFeatureKey;
}

// Queues a feature that passes the filter. False for one beyond the maximum distance.
bool AttrNNSearcher::Evaluate(FeatureId id) {
  PQNode result{m_distance.Calc(m_type, id, m_param.m_center), {}, id};
  if (result.m_nDistance == kUnknownDistance || result.m_nDistance > m_param.m_nMaxDistance) {
    return false;
  }
  if (!m_param.m_bFilterByRelevance ||
      m_filter.Filter(result.m_relevance, m_pReader->GetFeatureAttribute(id, m_nAttrKey),
                      m_param.m_nRelevanceThreshold, result.m_nDistance)) {
    m_results.push(result);
  }
  return true;
}

// Every posting of the gap is measured, up to where the walks that are left stand.
void AttrNNSearcher::UpdateExcludeRange(const Step& step) {
  SpatialKeyRange searched = step.m_gap;
  for (const SearchPQNode& node : m_vFrontier) {
    if (node.m_bUp) {
      searched.last = std::min(searched.last, node.m_nKey - 1);
    } else {
      searched.first = std::max(searched.first, node.m_nKey + 1);
    }
  }
  AddRange(m_vExcluded, searched);
}
