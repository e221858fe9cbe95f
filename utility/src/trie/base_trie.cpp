#include "utility/trie/base_trie.h"

#include <algorithm>
#include <numeric>

namespace {

// Moves down to the first sibling whose symbol is not below nSymbol, counting the words passed.
bool SkipSmallerSiblings(BaseTrieEntry& cursor, uint8_t nSymbol, uint32_t& nWordsMet) {
  while (cursor.GetSymbol() < nSymbol) {
    nWordsMet += cursor.GetDescendantNum();
    if (!cursor.GoDown()) return false;
  }
  return true;
}

// Moves down to the sibling whose subtree holds the key, or to the last one.
void SkipSiblingsBeforeKey(BaseTrieEntry& cursor, uint32_t nKey, uint32_t& nWordsMet) {
  for (;;) {
    const uint32_t nWords = cursor.GetDescendantNum();
    if (nWords > nKey - nWordsMet || !cursor.GoDown()) return;
    nWordsMet += nWords;
  }
}

MatchRange WalkToMatches(BaseTrieEntry& cursor, std::string_view strText, uint32_t nWordCount) {
  MatchRange below{1, nWordCount};
  MatchRange lastWord;
  uint32_t nWordsMet = 0;
  for (size_t i = 0; i < strText.size(); ++i) {
    const auto nSymbol = static_cast<uint8_t>(strText[i]);
    if (!cursor.GoRight() || !SkipSmallerSiblings(cursor, nSymbol, nWordsMet)) return lastWord;

    below.nFirst = nWordsMet + 1;
    // A last sibling without a count ends where its parent ends.
    if (const uint32_t nWords = cursor.GetDescendantNum()) below.nLast = nWordsMet + nWords;
    if (cursor.IsEnd()) {
      ++nWordsMet;
      lastWord = {nWordsMet, nWordsMet};
    }
    if (cursor.GetSymbol() != nSymbol && i + 1 < strText.size()) return lastWord;
  }
  return below;
}

}  // namespace

void MatchRange::AppendTo(std::vector<uint32_t>& vIds) const {
  if (IsEmpty()) return;
  const size_t nOldSize = vIds.size();
  vIds.resize(nOldSize + (nLast - nFirst) + 1);
  std::iota(vIds.data() + nOldSize, vIds.data() + vIds.size(), nFirst);
}

bool BaseTrie::GetKey(std::string_view strWord, uint32_t& nKey) const {
  const std::unique_ptr<BaseTrieEntry> pCursor = GetEntry();
  uint32_t nFound = 0;
  if (!pCursor || !WalkToKey(*pCursor, strWord, nFound) || nFound >= GetWordCount()) return false;
  nKey = nFound;
  return true;
}

bool BaseTrie::GetWord(std::string& strWord, uint32_t nKey) const {
  const std::unique_ptr<BaseTrieEntry> pCursor = GetEntry();
  if (!pCursor || nKey >= GetWordCount()) return false;

  const size_t nOldSize = strWord.size();
  uint32_t nWordsMet = 0;
  while (pCursor->GoRight()) {
    SkipSiblingsBeforeKey(*pCursor, nKey, nWordsMet);
    strWord += static_cast<char>(pCursor->GetSymbol());
    if (pCursor->IsEnd() && ++nWordsMet > nKey) return true;
  }
  strWord.resize(nOldSize);
  return false;
}

MatchRange BaseTrie::GetMatchRange(std::string_view strText) const {
  const std::unique_ptr<BaseTrieEntry> pCursor = GetEntry();
  if (!pCursor) return {};
  const MatchRange matches = WalkToMatches(*pCursor, strText, GetWordCount());
  // The counts in a damaged image can name words that do not exist.
  return {std::max<uint32_t>(matches.nFirst, 1), std::min(matches.nLast, GetWordCount())};
}

size_t BaseTrie::GetMatchableEx(std::string_view strText, std::vector<uint32_t>& vIds) const {
  vIds.clear();
  GetMatchRange(strText).AppendTo(vIds);
  return vIds.size();
}
