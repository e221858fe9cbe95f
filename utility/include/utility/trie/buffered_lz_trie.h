// The compressed stored trie of the name codecs. The trie is a sequence of positions in depth-first
// order, each holding a number. Small numbers are nodes, numbered so that flags and symbol follow
// from the number; the others are back-references, each standing for a run of earlier positions.
//
// After the head (LzTrieHead) come three bit-packed tables: the sibling distance and word count of
// each node that has a sibling, the target of each back-reference, and the sequence.
#pragma once

#include <array>
#include <optional>

#include "utility/trie/buffered_trie.h"

struct LzTrieHead {
  // Nodes are numbered class by class: "children", "word end" and "both", and then the same again.
  static constexpr size_t kClassCount = 6;
  static constexpr size_t kSymbolCount = 256;
  // A compressed image can hold any number of words, but a count above this is taken for damage.
  static constexpr uint32_t kMaxWordCount = 1u << 24;

  // The size of the head in bytes, or -1 when the image is shorter or the head impossible.
  int Load(const BYTE* pImage, uint32_t nSize);

  uint32_t nWordCount = 0;
  uint32_t nNodeCount = 0;        // the numbers from here on are back-references
  uint32_t nFirstLinkedNode = 0;  // the nodes from here on have a sibling
  uint32_t nReferenceCount = 0;
  uint32_t nDistanceBits = 0;
  uint32_t nCountBits = 0;
  uint32_t nTargetBits = 0;
  uint32_t nNumberBits = 0;
  std::array<int32_t, kClassCount> classEnds = {};
  // For each class and symbol, how many of its nodes have at most that symbol.
  std::array<std::array<int32_t, kSymbolCount>, kClassCount> symbolEnds = {};
  // For each length, how many back-references have at most that length.
  std::vector<int32_t> vLengthEnds;
};

class BufferedLzTrie : public BufferedTrie {
 public:
  bool Init() override;
  bool Deinit() override;

  uint32_t GetWordCount() const override { return m_nDataOffset > 0 ? m_head.nWordCount : 0; }
  std::unique_ptr<BaseTrieEntry> GetEntry() const override;

  // The number at a position; none when the image has no such position or no such number. The
  // queries below take the numbers that this one gives.
  std::optional<uint32_t> GetSortedIndex(uint64_t nPosition) const;
  bool IsTrieNode(uint32_t nNumber) const { return nNumber < m_head.nNodeCount; }

  bool HasRight(uint32_t nNode) const;
  bool HasDown(uint32_t nNode) const { return nNode >= m_head.nFirstLinkedNode; }
  bool IsEnd(uint32_t nNode) const;
  uint8_t GetSymbol(uint32_t nNode) const;
  // How many positions further on the next sibling lies. Both are 0 for a node without a sibling.
  uint32_t GetDown(uint32_t nNode) const;
  uint32_t GetDescendantNum(uint32_t nNode) const;

  // The position where a back-reference's run starts.
  uint32_t GetOffset(uint32_t nReference) const;
  // The nodes in that run; 0 when the walk never comes back from it.
  uint32_t GetCompressedLength(uint32_t nReference) const;

 private:
  size_t ClassOf(uint32_t nNode) const;
  uint64_t LinkBit(uint32_t nNode) const;
  std::optional<uint32_t> ReadField(uint64_t nBit, uint32_t nBits) const;

  LzTrieHead m_head;
  int m_nDataOffset = 0;  // of the tables in the image; not positive unless the trie is open
  uint64_t m_nTargetsBit = 0;
  uint64_t m_nSequenceBit = 0;
};
