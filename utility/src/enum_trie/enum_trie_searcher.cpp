/*
 * Answers lookups between strings and their ids, where an id is the 1-based rank of a string in
 * the trie's order. Each lookup uses a TrieWalk, starts from a default node, the root, and moves
 * down by symbol or by id. On the way nIdsBefore counts the strings passed, so ids come from
 * counting and are not stored. Prefix lookups go to the prefix's node and then turn its subtree
 * into an id range or list its strings. The case-blind lookup can follow several branches, which
 * it keeps on a stack.
 */
#include "utility/enum_trie/enum_trie_searcher.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <climits>
#include <numeric>

#include "common/text/utf8_case.h"
#include "trie_navigator.h"

namespace {

// A byte that upper-cases to another is that byte with this bit set.
constexpr uint8_t kLowerCaseBit = 0x20;
constexpr size_t kUsualPendingCount = 8;

// The moves that the lookups are made of.
template <class Trie>
class TrieWalk : public TrieNavigator<Trie> {
 public:
  using Node = typename TrieNavigator<Trie>::Node;
  using TrieNavigator<Trie>::ToChild;
  using TrieNavigator<Trie>::ToSibling;

  explicit TrieWalk(const Trie& trie)
      : TrieNavigator<Trie>(trie), m_nStringCount(trie.GetStringCount()) {}

  // Siblings stand in ascending order of unsigned bytes, so the search stops at the first symbol
  // not below the wanted one. On failure the node may already stand on another child, so the
  // caller has to drop it.
  bool Descend(Node& node, char cSymbol) {
    const auto nSymbol = static_cast<uint8_t>(cSymbol);
    if (!ToChild(node)) return false;
    while (node.entry.nSymbol < nSymbol) {
      if (!ToSibling(node)) return false;
    }
    return node.entry.nSymbol == nSymbol;
  }

  bool Descend(Node& node, std::string_view text) {
    return std::all_of(text.begin(), text.end(), [&](char c) { return Descend(node, c); });
  }

  // Moves to the child whose subtree holds the id.
  bool DescendTowards(Node& node, uint32_t nId) {
    if (!ToChild(node)) return false;
    // With "ab", "ac" and "b", id 3 exceeds the 2 strings under 'a', so the walk moves on to 'b'
    // with nIdsBefore 2. At a last child ToSibling fails, and the walk stays there whatever its
    // count says.
    while (nId > node.nIdsBefore + node.StoredWordCount() && ToSibling(node)) {
    }
    return true;
  }

  // The id of the first string that ends at the node or below it.
  int FirstId(const Node& node) const {
    return node.nIdsBefore < m_nStringCount ? static_cast<int>(node.nIdsBefore + 1) : kNoStringId;
  }

  IdRange RangeOf(const Node& node) {
    const uint32_t nLastId = std::min(LastId(node), m_nStringCount);
    if (nLastId <= node.nIdsBefore) return {};
    return {node.nIdsBefore + 1, nLastId - node.nIdsBefore};
  }

  // Visits the first strings that end at the node or below it; `strText` is the way there.
  template <class Visit>
  void List(Node node, std::string strText, uint32_t nCount, const Visit& visit) {
    std::vector<Node> vAncestors;
    while (nCount > 0) {
      if (node.entry.bEndOfWord) {
        visit(strText);
        --nCount;
      }
      // Saved before ToChild overwrites the node, as the way back up needs the parent.
      vAncestors.push_back(node);
      if (ToChild(node)) {
        strText += static_cast<char>(node.entry.nSymbol);
        continue;
      }
      vAncestors.pop_back();
      // The stack is tested first: once it is empty the node is the starting one again, whose
      // siblings lie outside the listed subtree.
      while (!vAncestors.empty() && !ToSibling(node)) {
        node = vAncestors.back();
        vAncestors.pop_back();
        strText.pop_back();
      }
      if (vAncestors.empty()) return;
      strText.back() = static_cast<char>(node.entry.nSymbol);
    }
  }

 private:
  // A last child keeps no count, so its last string has to be looked up.
  uint32_t LastId(Node node) {
    // A next sibling has counted all strings of this subtree in its nIdsBefore, which is therefore
    // the last id here.
    if (ToSibling(node)) return node.nIdsBefore;
    while (ToChild(node)) {
      while (ToSibling(node)) {
      }
    }
    return node.nIdsBefore + node.entry.bEndOfWord;
  }

  uint32_t m_nStringCount;
};

void AppendIds(IdRange range, std::vector<uint32_t>& vIds) {
  // The ranges of a damaged image could repeat ids without bound.
  if (!vIds.empty() && range.nFirst <= vIds.back()) return;
  vIds.resize(vIds.size() + range.nCount);
  std::iota(vIds.end() - range.nCount, vIds.end(), range.nFirst);
}

}  // namespace

template <class Trie>
int BasicEnumTrieSearcher<Trie>::GetIdFromString(std::string_view text) const {
  TrieWalk<Trie> walk(m_trie);
  typename TrieWalk<Trie>::Node node;
  return walk.Descend(node, text) && node.entry.bEndOfWord ? walk.FirstId(node) : kNoStringId;
}

template <class Trie>
std::string BasicEnumTrieSearcher<Trie>::GetStringFromId(uint32_t nId) const {
  if (nId == 0 || nId > m_trie.GetStringCount()) return {};
  TrieWalk<Trie> walk(m_trie);
  typename TrieWalk<Trie>::Node node;
  std::string strText;
  while (walk.DescendTowards(node, nId)) {
    strText += static_cast<char>(node.entry.nSymbol);
    // A string is counted before those below it, so an end of word matches when exactly nId - 1
    // strings come before it.
    if (node.entry.bEndOfWord && node.nIdsBefore + 1 == nId) return strText;
  }
  return {};
}

template <class Trie>
void BasicEnumTrieSearcher<Trie>::Prefix(std::string_view prefix,
                                         std::vector<std::string>& vStrings) const {
  PrefixN(prefix, INT_MAX, vStrings);
}

template <class Trie>
void BasicEnumTrieSearcher<Trie>::PrefixN(std::string_view prefix, int nMaxCount,
                                          std::vector<std::string>& vStrings) const {
  TrieWalk<Trie> walk(m_trie);
  typename TrieWalk<Trie>::Node node;
  // An empty prefix stays at the root and so matches every string. The results are appended to
  // what vStrings already holds.
  if (nMaxCount <= 0 || !walk.Descend(node, prefix)) return;
  const uint32_t nCount = std::min<uint32_t>(walk.RangeOf(node).nCount, nMaxCount);
  walk.List(node, std::string(prefix), nCount,
            [&](const std::string& strText) { vStrings.push_back(strText); });
}

template <class Trie>
void BasicEnumTrieSearcher<Trie>::ForEachString(
    const std::function<void(std::string_view)>& visit) const {
  // The visitor gets a view of the walk's own text, which changes after the call, so it has to
  // copy what it wants to keep.
  TrieWalk<Trie>(m_trie).List({}, {}, m_trie.GetStringCount(), visit);
}

template <class Trie>
IdRange BasicEnumTrieSearcher<Trie>::GetPrefixIdRange(std::string_view prefix) const {
  TrieWalk<Trie> walk(m_trie);
  typename TrieWalk<Trie>::Node node;
  return walk.Descend(node, prefix) ? walk.RangeOf(node) : IdRange();
}

template <class Trie>
int BasicEnumTrieSearcher<Trie>::FindSmallID(std::string_view prefix) const {
  const IdRange range = GetPrefixIdRange(prefix);
  return range.nCount == 0 ? kNoStringId : static_cast<int>(range.nFirst);
}

template <class Trie>
StoredPrefix BasicEnumTrieSearcher<Trie>::GetLongestPrefix(std::string_view text) const {
  TrieWalk<Trie> walk(m_trie);
  typename TrieWalk<Trie>::Node node;
  StoredPrefix longest;
  for (size_t i = 0; i < text.size() && walk.Descend(node, text[i]); ++i) {
    const int nId = walk.FirstId(node);
    // Longer matches overwrite shorter ones: with "a" and "abc" stored, the text "abd" gives id 1
    // and length 1.
    if (node.entry.bEndOfWord && nId != kNoStringId) longest = {nId, i + 1};
  }
  return longest;
}

// The members are defined in this source file, so a searcher over another trie type needs its own
// line here.
template class BasicEnumTrieSearcher<BinEnumTrie>;
template class BasicEnumTrieSearcher<BinEnumLzTrie>;

uint32_t EnumTrieSearcher::GetCasePrefixIDs(std::string_view prefix,
                                            std::vector<uint32_t>& vIds) const {
  vIds.clear();
  if (prefix.empty()) {
    AppendIds({1, m_trie.GetStringCount()}, vIds);
  } else {
    GetCasePrefixIDsStack(prefix, vIds);
  }
  return static_cast<uint32_t>(vIds.size());
}

void EnumTrieSearcher::GetCasePrefixIDsStack(std::string_view prefix,
                                             std::vector<uint32_t>& vIds) const {
  using Walk = TrieWalk<BinEnumTrie>;
  struct State {
    Walk::Node node;
    size_t nMatched = 0;
    // Where the case change stands before the next byte. A string that matched the prefix so far
    // begins its characters where the prefix does, so one walk serves both.
    Utf8CaseWalk textCase;
  };
  Walk walk(m_trie);
  boost::container::small_vector<State, kUsualPendingCount> vPending(1);
  while (!vPending.empty()) {
    auto [node, nMatched, textCase] = vPending.back();
    vPending.pop_back();
    if (nMatched == prefix.size()) {
      AppendIds(walk.RangeOf(node), vIds);
      continue;
    }

    // Kept from before the prefix byte, as each sibling's symbol has to be changed from this same
    // state.
    const Utf8CaseWalk symbolCase = textCase;
    const uint8_t nWanted = textCase.ToUpper(prefix[nMatched]);
    const size_t nOlder = vPending.size();
    // Siblings ascend, so the loop can end past the lower-case form: for a wanted 'A', 0x41,
    // nothing above 0x61 is tried.
    for (bool bMore = walk.ToChild(node); bMore && node.entry.nSymbol <= (nWanted | kLowerCaseBit);
         bMore = walk.ToSibling(node)) {
      // Beneath its elder sibling, so that the ids come in ascending order.
      if (Utf8CaseWalk(symbolCase).ToUpper(node.entry.nSymbol) == nWanted) {
        vPending.insert(vPending.begin() + nOlder, {node, nMatched + 1, textCase});
      }
    }
  }
}
