// Rates how well the names of a brand match a pattern, without regard to case and punctuation of
// the names. Plain values.
#pragma once

#include <string>
#include <vector>

#include "engine/search/search_result.h"

class AttrBrandName;
class AttrValue;

class CalcRelevance {
 public:
  void SetPattern(const char* szPattern);

  // The best match among the brand's official names. A name that shares too few words with the
  // pattern is still similar when the brand's own score reaches the threshold. False for a brand
  // without official names, or with one that has no word.
  bool Calc(Relevance& relevance, const AttrBrandName* pBrand, int nThreshold) const;

 private:
  Relevance::MatchClass CompareWords(const std::string& strName) const;

  std::string m_strPattern;  // In upper case, as are its words.
  std::vector<std::string> m_vWords;
};

class RelevanceFilter {
 public:
  void Initalize(const char* szPattern) { m_calculator.SetPattern(szPattern); }

  // Whether the value is a brand that matches the pattern at all. The distance does not count.
  bool Filter(Relevance& relevance, const AttrValue* pValue, int nThreshold,
              uint64_t nDistance) const;

 private:
  CalcRelevance m_calculator;
};
