// Moves through the two kinds of enumerated trie, so that one set of lookups serves both. A move
// that fails leaves its node as it was. A navigator serves one lookup.
#pragma once

#include <vector>

#include "utility/enum_trie/bin_enum_lz_trie.h"
#include "utility/enum_trie/bin_enum_trie.h"

// A place in a trie. A new one is the root, which stands above the first entry.
struct EnumTrieNode {
  EnumTrieNode() { entry.bContinuation = true; }

  // The strings that end here or below. Only known for a node that has a sibling.
  uint32_t StoredWordCount() const { return entry.bEndOfWord + entry.nDescendants; }

  EnumEntry entry;
  uint32_t nNextPosition = 0;  // the position after the node's own
  uint32_t nIdsBefore = 0;
};

template <class Trie>
class TrieNavigator;

template <>
class TrieNavigator<BinEnumTrie> {
 public:
  struct Node : EnumTrieNode {
    // Where the parent's subtree ends. Staying below it keeps even a damaged image a tree, in
    // which no walk meets an entry twice.
    uint32_t nLimit = UINT32_MAX;
  };

  explicit TrieNavigator(const BinEnumTrie& trie) : m_trie(trie) {}

  bool ToChild(Node& node) const {
    const uint32_t nLimit =
        node.entry.nAddress == 0 ? node.nLimit : std::min(node.nLimit, SiblingPosition(node));
    return node.entry.bContinuation &&
           MoveTo(node, node.nNextPosition, nLimit, node.entry.bEndOfWord);
  }

  bool ToSibling(Node& node) const {
    return node.entry.nAddress != 0 &&
           MoveTo(node, SiblingPosition(node), node.nLimit, node.StoredWordCount());
  }

 private:
  static uint32_t SiblingPosition(const Node& node) {
    return node.nNextPosition - 1 + node.entry.nAddress;
  }

  bool MoveTo(Node& node, uint32_t nPosition, uint32_t nLimit, uint32_t nIdsPassed) const {
    if (nPosition >= std::min(nLimit, m_trie.GetEntryCount())) return false;
    m_trie.ParseEntry(nPosition, node.entry);
    node.nNextPosition = nPosition + 1;
    node.nIdsBefore += nIdsPassed;
    node.nLimit = nLimit;
    return true;
  }

  const BinEnumTrie& m_trie;
};

// Follows pointers as it meets them, so its nodes are never pointers. After damage no move works.
// Each position read and each run left behind is a step. A node's way from the root has a bounded
// number of steps, and the moves that fail have as many between them: otherwise a damaged image
// could make every level of a lookup try a move that leaves all its runs behind and then fails.
template <>
class TrieNavigator<BinEnumLzTrie> {
 public:
  static constexpr uint32_t kNoRun = UINT32_MAX;

  struct Node : EnumTrieNode {
    uint32_t nRun = kNoRun;  // the innermost run that the node is seen through
    uint32_t nSteps = 0;     // the steps on the way from the root
  };

  explicit TrieNavigator(const BinEnumLzTrie& trie) : m_trie(trie) {}

  bool ToChild(Node& node);
  bool ToSibling(Node& node);

 private:
  // The positions that a two-way pointer stands for.
  struct Run {
    uint32_t nEnd;
    uint32_t nResumePosition;
    uint32_t nOuterRun;
  };

  bool MoveTo(Node& node, uint32_t nPosition, uint32_t nIdsPassed);
  bool TakeStep(Node& node);
  bool LeaveFinishedRuns(Node& node, uint32_t& nPosition);
  void DealTwoWayPointer(Node& pointer, uint32_t nPosition);

  const BinEnumLzTrie& m_trie;
  std::vector<Run> m_vRuns;     // only grows, so that copies of a node stay valid
  uint32_t m_nFailedSteps = 0;  // taken by the moves that failed
  bool m_bDamaged = false;
};
