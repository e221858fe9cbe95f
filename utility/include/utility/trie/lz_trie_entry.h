// The cursor of a BufferedLzTrie. It follows back-references as it meets them, so its user sees a
// plain trie. It borrows the trie and belongs to one thread.
#pragma once

#include <boost/container/small_vector.hpp>
#include <optional>

#include "utility/trie/buffered_lz_trie.h"

class LzTrieEntry final : public BaseTrieEntry {
 public:
  explicit LzTrieEntry(const BufferedLzTrie& trie) : m_trie(trie) { Update(); }

  std::unique_ptr<BaseTrieEntry> Clone() const override {
    return std::make_unique<LzTrieEntry>(*this);
  }
  bool GoRight() override;
  bool GoDown() override;
  uint32_t GetDescendantNum() const override {
    return m_node ? m_trie.GetDescendantNum(*m_node) : 0;
  }
  uint8_t GetSymbol() const override { return m_node ? m_trie.GetSymbol(*m_node) : 0; }
  bool IsEnd() const override { return m_node && m_trie.IsEnd(*m_node); }

  // The positions that the subtree at a position would span without back-references. Counting
  // stops once it is above nLimit; a damaged subtree gives what was counted up to the damage.
  int64_t GetChildrenCount(uint64_t nPosition, int64_t nLimit = INT64_MAX);

 private:
  // Back-references can form cycles and can multiply a few positions without end, so a cursor gives
  // up beyond these. A walk through a real dictionary stays far below both.
  static constexpr uint32_t kMaxReads = 1u << 18;
  static constexpr uint32_t kMaxWordLength = 1024;

  // Where the walk goes on once a copied run is used up.
  struct Return {
    uint64_t nPosition;
    int64_t nRemaining;
  };

  bool Update();
  std::optional<uint32_t> NumberAt(uint64_t nPosition);

  const BufferedLzTrie& m_trie;
  boost::container::small_vector<Return, 8> m_vReturns;
  int64_t m_nRemaining = 0;  // positions left in the run being walked; 0 outside any
  uint64_t m_nPosition = 0;
  std::optional<uint32_t> m_node;  // none after damage
  uint32_t m_nReads = 0;
  uint32_t m_nDepth = 0;
};
