// The trie that is built in memory, word by word, each word with a weight. One thread builds it;
// once it no longer changes, any number may read it. Cursors and word numbers hold only until the
// next change.
#pragma once

#include <set>

#include "utility/trie/base_trie.h"

struct PrefixTrieNode {
  // Links are indexes into the trie's nodes. The root is no child or sibling, so its index is free.
  static constexpr uint32_t kNone = 0;

  uint32_t nFirstChild = kNone;
  uint32_t nNextSibling = kNone;
  uint32_t nWordCount = 0;    // of the subtree, the node's own word included
  uint32_t nTotalWeight = 0;  // likewise
  uint32_t nOwnWeight = 0;
  uint8_t nSymbol = 0;
  bool bEnd = false;
};

class PrefixTrieEntry final : public BaseTrieEntry {
 public:
  explicit PrefixTrieEntry(const PrefixTrieNode* pNodes) : m_pNodes(pNodes), m_pNode(pNodes) {}

  std::unique_ptr<BaseTrieEntry> Clone() const override {
    return std::make_unique<PrefixTrieEntry>(*this);
  }
  bool GoRight() override { return MoveTo(m_pNode->nFirstChild); }
  bool GoDown() override { return MoveTo(m_pNode->nNextSibling); }
  uint32_t GetDescendantNum() const override { return m_pNode->nWordCount; }
  uint8_t GetSymbol() const override { return m_pNode->nSymbol; }
  bool IsEnd() const override { return m_pNode->bEnd; }

 private:
  bool MoveTo(uint32_t nNode) {
    if (nNode == PrefixTrieNode::kNone) return false;
    m_pNode = m_pNodes + nNode;
    return true;
  }

  const PrefixTrieNode* m_pNodes;
  const PrefixTrieNode* m_pNode;
};

class PrefixTrie : public BaseTrie {
 public:
  // Adds a word, or adds to its weight when it is there already. False for a null or empty word.
  bool AddWord(const char* pWord, uint32_t nLength, uint32_t nWeight);
  void Clean();

  uint32_t GetWordCount() const override { return m_vNodes.front().nWordCount; }
  std::unique_ptr<BaseTrieEntry> GetEntry() const override;
  // GetEntry without the allocation.
  PrefixTrieEntry Root() const { return PrefixTrieEntry(m_vNodes.data()); }

  // Appends the 1-based numbers of the longest word that the key starts with and of all words that
  // start with the key.
  void GetMatchable(const char* pKey, uint32_t nLength, std::vector<uint32_t>& vIds) const;
  // Replaces vIds by the 1-based numbers of the words that start with the key. Without any, it
  // gives the word that ends at the node where the walk stopped, which may be a greater sibling.
  void GetMatchableEx(const char* pKey, uint32_t nLength, std::vector<uint32_t>& vIds) const;
  using BaseTrie::GetMatchableEx;

  void GetWordList(std::set<std::string>& words) const;

  // Both add weighted prefixes of this trie's words to another trie.
  // Adds each prefix below which lies an nParts-th of all weight, not counting what longer
  // prefixes took. False for fewer than two parts.
  bool BuildPrefix(PrefixTrie& prefixes, uint32_t nParts) const;
  // Empties the other trie first, then gathers neighbouring light subtrees until they weigh
  // nThreshold and adds the prefix of the last of them.
  bool BuildPrefixEx(PrefixTrie& prefixes, uint32_t nThreshold) const;

 private:
  uint32_t FindOrAddChild(uint32_t nParent, uint8_t nSymbol);
  const PrefixTrieNode* FindChildFrom(const PrefixTrieNode& parent, uint8_t nSymbol,
                                      uint32_t& nWordsMet) const;

  std::vector<PrefixTrieNode> m_vNodes = std::vector<PrefixTrieNode>(1);  // the root comes first
};
