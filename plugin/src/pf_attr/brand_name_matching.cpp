/*
 * Cleans brand names and scores how well a query matches one, by the edits between them or by
 * shared three-byte windows. Everything here works on bytes, so a common Chinese character in
 * UTF-8 counts as three. The edit scores normalise both sides first, then EditDistance finds the
 * cost and EditScore sets it against the query's length, with 100 for a perfect match. These
 * scores are -1 for an empty query.
 */
#include "plugin/pf_attr/brand_name_matching.h"

#include <algorithm>
#include <cmath>

#include "utility/text/common_string_util.h"
#include "utility/text/geocode_string_utils.h"

namespace {

constexpr double kPerfectScore = 100;
constexpr size_t kNGramBytes = 3;
// Added to a query's length, so that one slip in a short query does not ruin its score.
constexpr size_t kLengthAllowance = 3;

// What it costs to turn a start of the source into a start of the target.
struct EditCosts {
  uint32_t m_nAnyEnd = 0;
  uint32_t m_nOpenRun = 1;  // when the last step is part of a run of edits
};

EditCosts RunOfEdits(size_t nEdits) {
  if (nEdits == 0) return {};
  const auto nCost = static_cast<uint32_t>(nEdits + 1);
  return {nCost, nCost};
}

// Opening a run costs 2 and lengthening it 1, so three edits side by side cost 4 and three apart
// cost 6.
uint32_t CostAfterEdit(const EditCosts& before) {
  return std::min(before.m_nAnyEnd + 2, before.m_nOpenRun + 1);
}

int Rounded(double dScore) { return static_cast<int>(std::floor(0.5 + dScore)); }

int EditScore(std::string_view query, std::string_view name) {
  // The name may be longer than the query, and one unit per extra byte is taken off. For "abc" and
  // "abcde" the distance is 3, of which 2 are taken off, and 1 of 3 + 3 leaves a score of 83.
  const size_t nUnreached = name.size() - std::min(name.size(), query.size());
  const auto dEdits = static_cast<double>(EditDistance(query, name) - nUnreached);
  return Rounded(kPerfectScore *
                 (1 - dEdits / static_cast<double>(query.size() + kLengthAllowance)));
}

}  // namespace

bool IsDelimiter(char c) {
  // Spaces are not counted, since EraseDelim still needs them to split the words.
  return CommonStringUtil::IsDelimiter(c) && !CommonStringUtil::_IsSpace(c);
}

void EraseDelim(std::string& strText) {
  strText.erase(std::remove_if(strText.begin(), strText.end(), IsDelimiter), strText.end());
  std::vector<std::string> vWords;
  CommonStringUtil::_SplitBySpace(strText, vWords);
  // Text without words keeps its spaces, which PlainWords trims afterwards.
  if (vWords.empty()) return;

  strText = vWords.front();
  for (size_t i = 1; i < vWords.size(); ++i) {
    // Neighbouring groups of digits are joined, so "400 800 1234 Shop" becomes "4008001234 Shop"
    // however the number was grouped.
    const bool bDigitGroups = GeocodeStringUtils::IsStringAllNumber(vWords[i - 1]) &&
                              GeocodeStringUtils::IsStringAllNumber(vWords[i]);
    if (!bDigitGroups) strText += ' ';
    strText += vWords[i];
  }
}

void EraseSpace(std::string& strText) {
  strText.erase(std::remove(strText.begin(), strText.end(), ' '), strText.end());
}

std::string PlainWords(std::string_view text) {
  std::string strWords(text);
  EraseDelim(strWords);
  return std::string(GeocodeStringUtils::Trimmed(strWords));
}

// Walks backwards and adds the suffix that starts at each word, together with its counterpart in
// `packed`, which must be the same text without spaces. For "ab cd" and "abcd" this gives "cd"
// with "cd", then "ab cd" with "abcd". The results are views, so both texts must outlive them.
void SplitIntoSuffix(const char* szText, std::vector<std::string_view>& vSuffixes,
                     std::string_view packed, std::vector<std::string_view>& vPackedSuffixes) {
  if (!szText) return;
  const std::string_view text = szText;
  size_t nPackedStart = packed.size();
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] != ' ' && nPackedStart > 0) --nPackedStart;
    if (CommonStringUtil::_IsSpace(text[i])) continue;
    if (i > 0 && !CommonStringUtil::_IsSpace(text[i - 1])) continue;
    vSuffixes.push_back(text.substr(i));
    vPackedSuffixes.push_back(packed.substr(nPackedStart));
  }
}

// Compares bytes, so the shared part may end in the middle of a character.
std::string_view GetLongestPrefix(std::string_view first, std::string_view second) {
  const auto itEnd = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first;
  return first.substr(0, itEnd - first.begin());
}

uint32_t EditDistance(std::string_view source, std::string_view target) {
  // One row of the table, overwritten for each byte of the target.
  std::vector<EditCosts> vRow(source.size() + 1);
  for (size_t i = 0; i < vRow.size(); ++i) vRow[i] = RunOfEdits(i);

  for (size_t j = 1; j <= target.size(); ++j) {
    // Holds the previous row's entry at i - 1, which the current row has already overwritten.
    EditCosts diagonal = vRow[0];
    vRow[0] = RunOfEdits(j);
    for (size_t i = 1; i < vRow.size(); ++i) {
      const EditCosts above = vRow[i];
      const uint32_t nEdited =
          std::min({CostAfterEdit(vRow[i - 1]), CostAfterEdit(above), CostAfterEdit(diagonal)});
      // Equal bytes carry the diagonal cost over for free. The edited cost is kept beside it, so
      // that a run going through this point need not pay for opening again.
      vRow[i] = {source[i - 1] == target[j - 1] ? diagonal.m_nAnyEnd : nEdited, nEdited};
      diagonal = above;
    }
  }
  return std::min(vRow.back().m_nAnyEnd, vRow.back().m_nOpenRun);
}

int RelevanceUseEditDist(std::string_view query, std::string_view name) {
  return query.empty() ? -1 : EditScore(PlainWords(query), PlainWords(name));
}

int TrimmedRelevance(std::string_view query, std::string_view name) {
  if (query.empty()) return -1;
  return EditScore(GeocodeStringUtils::Trimmed(query), GeocodeStringUtils::Trimmed(name));
}

int RelevanceUseNGram(std::string_view query, std::string_view name) {
  // The added space lets the last window match the end of a name, and gives an empty query one
  // window, so the division below is never by zero.
  const std::string strQuery = std::string(query) + ' ';
  const std::string strName = std::string(name) + ' ';
  const size_t nWindowBytes = std::min(strQuery.size(), kNGramBytes);
  const size_t nWindows = strQuery.size() - nWindowBytes + 1;
  size_t nFound = 0;
  // The score is the share of the query's windows found anywhere in the name: "abcd" has "abc",
  // "bcd" and "cd ", and of these "abcx" contains one, which gives 33.
  for (size_t i = 0; i < nWindows; ++i) {
    if (strName.find(strQuery.data() + i, 0, nWindowBytes) != std::string::npos) ++nFound;
  }
  return Rounded(kPerfectScore * static_cast<double>(nFound) / static_cast<double>(nWindows));
}
