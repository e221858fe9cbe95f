// What a searcher knows of its current hit. It belongs to the searcher.
#pragma once

#include <cstdint>

#include "common/base/feature_id.h"

// The distance of a feature that was not, or could not be, measured.
constexpr uint64_t kUnknownDistance = UINT64_MAX;

// How well a brand's names match a pattern. A lower class is a better match.
struct Relevance {
  enum MatchClass : int32_t {
    kEqual = 0,
    kAllWords = 1,
    kHalfOfWords = 3,
    kSimilar = 4,  // The brand's own score reaches the threshold.
    kNoMatch = 5,
  };

  int16_t m_nScore = 0;  // The brand's own score, in the last two classes.
  MatchClass m_eClass = kNoMatch;
};

class SearchResult {
 public:
  virtual ~SearchResult() = default;

  virtual uint32_t GetFeatIndex() const { return m_id.Index(); }

  // In metres. Only a search for the nearest features has a distance and a relevance.
  virtual double GetFeatDistance() const { return static_cast<double>(kUnknownDistance); }
  virtual Relevance GetFeatRelevance() const { return {}; }

  void SetFeatIndex(uint32_t nIndex) { m_id = FeatureId(m_id.SetId(), nIndex); }

 protected:
  FeatureId m_id;
};
