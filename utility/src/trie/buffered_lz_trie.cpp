/*
 * Answers questions about the nodes of a compressed trie by reading bit fields straight from the
 * image. Init lets LzTrieHead::Load check the head, then works out where the sections behind it
 * begin: links, reference targets and the number sequence. LzTrieEntry walks that sequence through
 * GetSortedIndex. Numbers below nNodeCount are nodes, whose class and place within it give symbol
 * and flags; the others are references to another position in the sequence.
 */
#include "utility/trie/buffered_lz_trie.h"

#include <algorithm>
#include <limits>

#include "common/bits/bit_cursor.h"
#include "utility/trie/lz_trie_entry.h"

namespace {

// The classes repeat these kinds in turn, so the class number modulo kKindCount gives the kind:
// for class 4, 4 % 3 = 1 is kEndOnly.
enum NodeKind : size_t { kChildrenOnly, kEndOnly, kChildrenAndEnd, kKindCount };

// The limits protect later arithmetic: nFirstLinkedNode <= nNodeCount stops LinkBit(nNodeCount)
// from wrapping, and the last one lets GetSortedIndex add both counts in 32 bits.
bool IsPossible(const LzTrieHead& head) {
  constexpr uint32_t kMaxNumber = std::numeric_limits<int32_t>::max();
  const uint32_t nWidest =
      std::max({head.nDistanceBits, head.nCountBits, head.nTargetBits, head.nNumberBits});
  return nWidest <= kMaxFieldBits && head.nWordCount <= LzTrieHead::kMaxWordCount &&
         head.nFirstLinkedNode <= head.nNodeCount &&
         uint64_t{head.nNodeCount} + head.nReferenceCount <= kMaxNumber;
}

// The first entry of an ascending table that is above nValue, or else the last entry. It is not
// std::upper_bound, because a damaged table need not ascend.
size_t FindEntryAbove(const int32_t* pEnds, size_t nCount, int64_t nValue) {
  // Every index tested lies inside the table, whatever it contains. For {3, 5, 9} and the value 5,
  // nFirst moves to 1 and then to 2; the value 20 also ends at 2, the last entry.
  size_t nFirst = 0;
  while (nCount > 1) {
    const size_t nHalf = nCount / 2;
    if (pEnds[nFirst + nHalf - 1] <= nValue) nFirst += nHalf;
    nCount -= nHalf;
  }
  return nFirst;
}

}  // namespace

int LzTrieHead::Load(const BYTE* pImage, uint32_t nSize) {
  BitCursor in(pImage, nSize);
  nWordCount = in.U32();
  nNodeCount = in.U32();
  nFirstLinkedNode = in.U32();
  nReferenceCount = in.U32();
  nDistanceBits = in.U8();
  nCountBits = in.U8();
  nTargetBits = in.U8();
  nNumberBits = in.U8();
  vLengthEnds.resize(in.Count(32, 32));
  for (int32_t& nEnd : classEnds) nEnd = in.I32();
  for (auto& ends : symbolEnds) {
    for (int32_t& nEnd : ends) nEnd = in.I32();
  }
  for (int32_t& nEnd : vLengthEnds) nEnd = in.I32();
  return in.Ok() && IsPossible(*this) ? static_cast<int>(in.Position() / kBitsPerByte) : -1;
}

bool BufferedLzTrie::Init() {
  m_nDataOffset = m_head.Load(Image().GetData(), Image().GetLength());
  if (m_nDataOffset < 0) return false;
  // LinkBit uses m_head and m_nDataOffset, so both must be set by now. For nNodeCount it gives the
  // bit behind the last link.
  m_nTargetsBit = LinkBit(m_head.nNodeCount);
  m_nSequenceBit = m_nTargetsBit + uint64_t{m_head.nReferenceCount} * m_head.nTargetBits;
  return true;
}

bool BufferedLzTrie::Deinit() {
  m_nDataOffset = 0;
  return true;
}

std::unique_ptr<BaseTrieEntry> BufferedLzTrie::GetEntry() const {
  return m_nDataOffset > 0 ? std::make_unique<LzTrieEntry>(*this) : nullptr;
}

std::optional<uint32_t> BufferedLzTrie::GetSortedIndex(uint64_t nPosition) const {
  const std::optional<uint32_t> number =
      ReadField(m_nSequenceBit + nPosition * m_head.nNumberBits, m_head.nNumberBits);
  if (number && *number < m_head.nNodeCount + m_head.nReferenceCount) return number;
  return std::nullopt;
}

bool BufferedLzTrie::HasRight(uint32_t nNode) const {
  return ClassOf(nNode) % kKindCount != kEndOnly;
}

bool BufferedLzTrie::IsEnd(uint32_t nNode) const {
  const size_t nClass = ClassOf(nNode);
  // Nodes beyond the end of the last class count as its members, but end no word.
  return nClass % kKindCount != kChildrenOnly && int64_t{nNode} < m_head.classEnds[nClass];
}

// Within a class the nodes are ordered by symbol, and entry s of the table is the end of symbol s.
// If entry 64 is 0, entry 65 is 4 and entry 66 is 7, index 5 has symbol 66.
uint8_t BufferedLzTrie::GetSymbol(uint32_t nNode) const {
  const size_t nClass = ClassOf(nNode);
  const int64_t nIndexInClass = int64_t{nNode} - (nClass > 0 ? m_head.classEnds[nClass - 1] : 0);
  const auto& ends = m_head.symbolEnds[nClass];
  return static_cast<uint8_t>(FindEntryAbove(ends.data(), ends.size(), nIndexInClass));
}

// The sequence lies behind the links and the targets, so for a number that was read from it the
// following three reads succeed.

uint32_t BufferedLzTrie::GetDown(uint32_t nNode) const {
  return HasDown(nNode) ? ReadField(LinkBit(nNode), m_head.nDistanceBits).value_or(0) : 0;
}

uint32_t BufferedLzTrie::GetDescendantNum(uint32_t nNode) const {
  if (!HasDown(nNode)) return 0;
  return ReadField(LinkBit(nNode) + m_head.nDistanceBits, m_head.nCountBits).value_or(0);
}

uint32_t BufferedLzTrie::GetOffset(uint32_t nReference) const {
  const uint64_t nIndex = nReference - m_head.nNodeCount;
  return ReadField(m_nTargetsBit + nIndex * m_head.nTargetBits, m_head.nTargetBits).value_or(0);
}

// References are grouped by length, and entry n ends the group of length n: with ends {2, 5},
// index 1 has length 0 and index 2 has length 1. For length 0, LzTrieEntry records no return.
uint32_t BufferedLzTrie::GetCompressedLength(uint32_t nReference) const {
  const std::vector<int32_t>& vEnds = m_head.vLengthEnds;
  return static_cast<uint32_t>(
      FindEntryAbove(vEnds.data(), vEnds.size(), nReference - m_head.nNodeCount));
}

size_t BufferedLzTrie::ClassOf(uint32_t nNode) const {
  size_t nClass = 0;
  while (nClass + 1 < LzTrieHead::kClassCount && int64_t{nNode} >= m_head.classEnds[nClass]) {
    ++nClass;
  }
  return nClass;
}

// nNode must not be below nFirstLinkedNode, where the links begin, or the subtraction wraps.
uint64_t BufferedLzTrie::LinkBit(uint32_t nNode) const {
  const uint64_t nIndex = nNode - m_head.nFirstLinkedNode;
  return static_cast<uint64_t>(m_nDataOffset) * kBitsPerByte +
         nIndex * (m_head.nDistanceBits + m_head.nCountBits);
}

std::optional<uint32_t> BufferedLzTrie::ReadField(uint64_t nBit, uint32_t nBits) const {
  BitCursor in(Image().GetData(), Image().GetLength());
  in.Seek(nBit);
  const uint32_t nValue = in.Bits(nBits);
  return in.Ok() ? std::optional(nValue) : std::nullopt;
}
