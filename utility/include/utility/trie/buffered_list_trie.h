// The stored trie with one fixed-size record for each node. The image is a head (u32 word count,
// u8 sibling width, u8 count width, u16 record bits) and then the records in depth-first order,
// the root first:
//
//   symbol (8), index of the next sibling or 0, words in the subtree, has children (1), ends (1)
//
// A node's first child is the record after it.
#pragma once

#include "utility/trie/buffered_trie.h"

class BitCursor;

class ListTrieNode {
 public:
  explicit ListTrieNode(uint32_t nIndex = 0) : m_nIndex(nIndex) {}

  uint32_t GetIndex() const { return m_nIndex; }
  bool HasRight() const { return m_bHasChildren; }
  bool HasDown() const { return m_nSibling != 0; }
  // The records of the first child and of the next sibling; 0 for none.
  uint32_t GetRight() const { return m_bHasChildren ? m_nIndex + 1 : 0; }
  uint32_t GetDown() const { return m_nSibling; }
  void SetRight(bool bHasChildren) { m_bHasChildren = bHasChildren; }
  void SetDown(uint32_t nSibling) { m_nSibling = nSibling; }

  uint32_t m_nDescendants = 0;
  uint8_t m_nSymbol = 0;
  bool m_bEnd = false;

 private:
  uint32_t m_nIndex;
  uint32_t m_nSibling = 0;
  bool m_bHasChildren = false;
};

struct ListTrieHead {
  // Fills the node from the record with its index; `records` stands on record 0.
  bool LoadNode(ListTrieNode& node, BitCursor records) const;

  uint8_t nSiblingBits = 0;
  uint8_t nCountBits = 0;
  uint16_t nRecordBits = 0;
};

class BufferedListTrie : public BufferedTrie {
 public:
  // Refuses an image without a whole head, or with more words than its records can hold.
  bool Init() override;
  bool Deinit() override;

  uint32_t GetWordCount() const override { return m_nWordCount; }
  std::unique_ptr<BaseTrieEntry> GetEntry() const override;

  // Fills the node from the record with its index. False when that is missing or damaged.
  bool LoadNode(ListTrieNode& node) const;

 private:
  ListTrieHead m_head;
  uint32_t m_nWordCount = 0;
  bool m_bOpen = false;
};

class ListTrieEntry final : public BaseTrieEntry {
 public:
  explicit ListTrieEntry(const BufferedListTrie& trie) : m_trie(trie) { MoveTo(0); }

  std::unique_ptr<BaseTrieEntry> Clone() const override {
    return std::make_unique<ListTrieEntry>(*this);
  }
  bool GoRight() override { return m_node.HasRight() && MoveTo(m_node.GetRight()); }
  bool GoDown() override { return m_node.HasDown() && MoveTo(m_node.GetDown()); }
  uint32_t GetDescendantNum() const override { return m_node.m_nDescendants; }
  uint8_t GetSymbol() const override { return m_node.m_nSymbol; }
  bool IsEnd() const override { return m_node.m_bEnd; }

 private:
  bool MoveTo(uint32_t nIndex);

  const BufferedListTrie& m_trie;
  ListTrieNode m_node;
};
