// Yields the features that are filed under a pattern's keys, each once and the nearest first, up to
// a maximum distance. Equally distant features come in the order of their ids.
//
// The search widens in steps. A step takes the nearest cell that is not yet searched, and measures
// the postings on both sides of that cell's key, which mostly lie close by. A measured feature is
// yielded once no cell that is left can hold one as near.
//
// Finding the next cell costs as much as measuring dozens of features. So when the caller keeps
// asking and not many features are in reach, the rest of them are measured in one sweep.
#pragma once

#include <optional>
#include <queue>
#include <string>

#include "engine/query/nn_search_param.h"
#include "engine/search/attr_searcher.h"
#include "engine/search/calc_distance.h"
#include "engine/search/calc_relevance.h"
#include "engine/search/nearest_cells.h"

// A measured feature. In a priority queue the nearest is on top.
struct PQNode {
  bool operator<(const PQNode& other) const {
    return m_nDistance != other.m_nDistance ? m_nDistance > other.m_nDistance : other.m_id < m_id;
  }

  uint64_t m_nDistance = kUnknownDistance;
  Relevance m_relevance;
  FeatureId m_id;
};

// A walk along one attribute key's postings, away from the key at which a step began. In a heap the
// walk that has strayed least is on top, and those on the same spatial key follow one another.
struct SearchPQNode {
  bool operator<(const SearchPQNode& other) const {
    return m_nKeyDistance != other.m_nKeyDistance ? m_nKeyDistance > other.m_nKeyDistance
                                                  : m_nKey > other.m_nKey;
  }

  SpatialKey m_nKey = 0;
  SpatialKey m_nKeyDistance = 0;
  AttrIndexId m_posting;
  uint32_t m_nFeatIndex = 0;
  bool m_bUp = true;
};

class NNSearchResult final : public SearchResult {
 public:
  double GetFeatDistance() const override { return static_cast<double>(m_nDistance); }
  Relevance GetFeatRelevance() const override { return m_relevance; }

  void Set(const PQNode& node) {
    m_id = node.m_id;
    m_nDistance = node.m_nDistance;
    m_relevance = node.m_relevance;
  }

 private:
  uint64_t m_nDistance = kUnknownDistance;
  Relevance m_relevance;
};

class AttrNNSearcher final : public AttrSearcher {
 public:
  AttrNNSearcher(const AttributeIndex& index, VeskReaderImpl* pReader, uint16_t nSetId)
      : AttrSearcher(index, pReader, nSetId), m_distance(pReader) {}

  // `nAttrKey` names the indexed attribute, whose values the relevance filter reads.
  void Init(int nAttrKey, const FeatType& type, const char* szPattern, const NNSearchParam& param);

  // Starts the same search again.
  void Reset() override;

  uint32_t Next() override;
  const SearchResult* GetSearchResult() const override { return &m_nearest; }

 private:
  // One step: the key at which it begins, and the keys around that which are not yet searched.
  struct Step {
    SpatialKey m_nKey;
    SpatialKeyRange m_gap;
  };

  bool NextNearest(PQNode& nearest);
  void Widen();
  bool Sweep();

  void InitalizeSearchPQ(const Step& step);
  bool FindFirstFeature(uint32_t nAttrKey, SpatialKey nKey, AttrIndexId& posting) const;
  void StartWalk(const Step& step, const AttrIndexId& posting, bool bUp);
  void Resume(const Step& step, const SearchPQNode& node);

  void PushPQ(const Step& step);
  void TakeNearestKey(const Step& step);
  bool NextAttrIndex(AttrIndexId& posting, bool bUp) const;
  bool GetNextFeature(SearchPQNode& node) const;
  bool Locate(SearchPQNode& node) const;
  bool Evaluate(FeatureId id);

  void UpdateExcludeRange(const Step& step);

  int m_nAttrKey = -1;
  FeatType m_type;
  std::string m_strPattern;
  NNSearchParam m_param;
  RelevanceFilter m_filter;
  CalcDistance m_distance;
  std::optional<NearestCells> m_cells;

  std::priority_queue<PQNode> m_results;
  uint64_t m_nBound = 0;  // No feature that is not yet measured is nearer.
  KeyRanges m_vExcluded;  // The keys whose postings are all measured.
  uint32_t m_nSteps = 0;
  NNSearchResult m_nearest;

  // Needed only within a step, and kept for their memory.
  std::vector<SearchPQNode> m_vFrontier;
  std::vector<uint32_t> m_vOnKey;
};
