#include "utility/trie/lz_trie_entry.h"

bool LzTrieEntry::GoRight() {
  if (!m_node || !m_trie.HasRight(*m_node) || m_nDepth == kMaxWordLength) return false;
  if (m_nRemaining == 1) {
    m_nPosition = m_vReturns.back().nPosition;
    m_nRemaining = m_vReturns.back().nRemaining;
    m_vReturns.pop_back();
  } else if (m_nRemaining != 0) {
    --m_nRemaining;
  }
  ++m_nPosition;
  ++m_nDepth;
  return Update();
}

bool LzTrieEntry::GoDown() {
  const uint32_t nDistance = m_node ? m_trie.GetDown(*m_node) : 0;
  if (nDistance == 0) return false;
  // How far below zero the count goes makes no difference, so the subtree is not counted in full.
  if (m_nRemaining > 0) m_nRemaining -= GetChildrenCount(m_nPosition, m_nRemaining);
  m_nPosition += nDistance;
  return Update();
}

int64_t LzTrieEntry::GetChildrenCount(uint64_t nPosition, int64_t nLimit) {
  boost::container::small_vector<uint64_t, 16> vPending = {nPosition};
  int64_t nCount = 0;
  for (bool bTop = true; !vPending.empty() && nCount <= nLimit; bTop = false) {
    nPosition = vPending.back();
    vPending.pop_back();
    const std::optional<uint32_t> number = NumberAt(nPosition);
    if (!number) break;

    if (m_trie.IsTrieNode(*number)) {
      ++nCount;
      const uint32_t nDistance = bTop ? 0 : m_trie.GetDown(*number);
      if (nDistance != 0) vPending.push_back(nPosition + nDistance);
      if (m_trie.HasRight(*number)) vPending.push_back(nPosition + 1);
    } else {
      const uint32_t nLength = m_trie.GetCompressedLength(*number);
      nCount += nLength;
      vPending.push_back(nLength != 0 ? nPosition + 1 : m_trie.GetOffset(*number));
    }
  }
  return nCount;
}

// Follows back-references from the current position until it holds a node.
bool LzTrieEntry::Update() {
  while ((m_node = NumberAt(m_nPosition)) && !m_trie.IsTrieNode(*m_node)) {
    const int64_t nLength = m_trie.GetCompressedLength(*m_node);
    // A run that reaches to the end of the one around it returns to where that one returns.
    if (nLength > 0 && (m_nRemaining == 0 || nLength < m_nRemaining)) {
      m_vReturns.push_back({m_nPosition, m_nRemaining == 0 ? 0 : m_nRemaining - nLength});
      m_nRemaining = nLength;
    }
    m_nPosition = m_trie.GetOffset(*m_node);
  }
  return m_node.has_value();
}

std::optional<uint32_t> LzTrieEntry::NumberAt(uint64_t nPosition) {
  if (m_nReads == kMaxReads) return std::nullopt;
  ++m_nReads;
  return m_trie.GetSortedIndex(nPosition);
}
