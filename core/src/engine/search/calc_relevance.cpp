/*
 * Rates a brand by comparing each of its official names with the stored pattern, and keeps the
 * best class found. Names and pattern are both put in upper case first, so SetPattern must run
 * before any rating.
 */
#include "engine/search/calc_relevance.h"

#include <algorithm>

#include "common/attr/poi/attr_brand_name.h"
#include "common/text/utf8_case.h"
#include "io/vk_string.h"

namespace {

// The words of the text are joined by single spaces.
bool HasWord(const std::string& strText, const std::string& strWord) {
  // A hit inside a longer word does not end the search. For NEW in "NEWARK NEW", the hit at 0 is
  // followed by A, so the search goes on and accepts the one at 7.
  for (size_t nAt = strText.find(strWord); nAt != std::string::npos;
       nAt = strText.find(strWord, nAt + 1)) {
    const size_t nEnd = nAt + strWord.size();
    if ((nAt == 0 || strText[nAt - 1] == ' ') && (nEnd == strText.size() || strText[nEnd] == ' ')) {
      return true;
    }
  }
  return false;
}

}  // namespace

void CalcRelevance::SetPattern(const char* szPattern) {
  m_strPattern = szPattern ? szPattern : "";
  ToUpperUTF8(m_strPattern.data());
  vk_SplitBySpace(m_strPattern, m_vWords);
}

Relevance::MatchClass CalcRelevance::CompareWords(const std::string& strName) const {
  if (strName == m_strPattern) return Relevance::kEqual;
  const size_t nFound =
      std::count_if(m_vWords.begin(), m_vWords.end(),
                    [&](const std::string& strWord) { return HasWord(strName, strWord); });
  if (nFound == m_vWords.size()) return Relevance::kAllWords;
  // Doubling avoids rounding: of three words, two found give 4 >= 3 and pass, one gives 2 and
  // fails.
  return 2 * nFound >= m_vWords.size() ? Relevance::kHalfOfWords : Relevance::kNoMatch;
}

bool CalcRelevance::Calc(Relevance& relevance, const AttrBrandName* pBrand, int nThreshold) const {
  const SingleName* pNames = nullptr;
  const uint32_t nNames = pBrand ? pBrand->GetON(&pNames) : 0;
  if (nNames == 0) return false;

  relevance = {};
  for (uint32_t i = 0; i < nNames; ++i) {
    std::string strName = pNames[i].m_strName;
    // An earlier name may already have filled the relevance, so the caller must not use it after
    // false.
    if (!vk_EraseDelim(strName)) return false;
    ToUpperUTF8(strName.data());

    Relevance ofName{0, CompareWords(strName)};
    if (ofName.m_eClass == Relevance::kNoMatch) {
      // The score is the brand's, not the name's, so one that reached the threshold always will.
      const int nScore = pBrand->GetRelevance(m_strPattern.c_str());
      // Clamping keeps a large score from wrapping round: 40000 is stored as 32767. The threshold
      // is compared with the full score.
      ofName.m_nScore = static_cast<int16_t>(std::clamp(nScore, INT16_MIN, INT16_MAX));
      if (nScore >= nThreshold) ofName.m_eClass = Relevance::kSimilar;
    }
    // A lower class is the better match; on a tie the later name replaces the earlier.
    if (ofName.m_eClass <= relevance.m_eClass) relevance = ofName;
  }
  return true;
}

bool RelevanceFilter::Filter(Relevance& relevance, const AttrValue* pValue, int nThreshold,
                             uint64_t /*nDistance*/) const {
  // A null or a value of another type casts to null, which Calc rejects. Calc must come first, as
  // it sets the class tested after it.
  return m_calculator.Calc(relevance, dynamic_cast<const AttrBrandName*>(pValue), nThreshold) &&
         relevance.m_eClass != Relevance::kNoMatch;
}
