#include "support/utility/word_trie_writer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/bits/bit_fields.h"
#include "support/common/bit_writer.h"

namespace test {
namespace {

struct Node {
  BYTE nSymbol = 0;
  bool bChildren = false;
  bool bEnd = false;
  uint32_t nSibling = 0;
  uint32_t nWords = 0;
};

// The nodes in depth-first order, the root first.
std::vector<Node> LayOutNodes(const std::set<std::string>& words) {
  std::vector<Node> vNodes(1);
  std::vector<uint32_t> vPath = {0};
  for (const std::string& strWord : words) {
    for (size_t nDepth = 1; nDepth <= strWord.size(); ++nDepth) {
      const auto nSymbol = static_cast<BYTE>(strWord[nDepth - 1]);
      const auto nNew = static_cast<uint32_t>(vNodes.size());
      if (nDepth < vPath.size()) {
        if (vNodes[vPath[nDepth]].nSymbol == nSymbol) continue;
        vNodes[vPath[nDepth]].nSibling = nNew;
        vPath.resize(nDepth);
      }
      vNodes[vPath.back()].bChildren = true;
      vNodes.push_back({nSymbol});
      vPath.push_back(nNew);
    }
    vNodes[vPath.back()].bEnd = true;
    for (const uint32_t nNode : vPath) ++vNodes[nNode].nWords;
  }
  return vNodes;
}

// Turns nodes into a sequence. A node's tail is itself, its later siblings and all below them; a
// tail that was written before is replaced by a reference to it.
class TailSharer {
 public:
  explicit TailSharer(std::vector<Node> vNodes)
      : m_vNodes(std::move(vNodes)), m_vTailIds(m_vNodes.size()) {
    std::map<std::tuple<BYTE, bool, size_t, size_t>, size_t> ids;
    for (size_t i = m_vNodes.size() - 1; i > 0; --i) {
      const Node& node = m_vNodes[i];
      const auto tail = std::tuple(node.nSymbol, node.bEnd, node.bChildren ? m_vTailIds[i + 1] : 0,
                                   m_vTailIds[node.nSibling]);
      m_vTailIds[i] = ids.emplace(tail, ids.size() + 1).first->second;
    }
    if (m_vNodes.front().bChildren) AddTail(1);
  }

  const std::vector<LzPosition>& Sequence() const { return m_vSequence; }

 private:
  void AddTail(uint32_t nNode) {
    const Node& node = m_vNodes[nNode];
    const auto nIndex = static_cast<uint32_t>(m_vSequence.size());
    const auto [itTail, bNew] = m_tailPositions.emplace(m_vTailIds[nNode], nIndex + 1);
    if (!bNew && (node.bChildren || node.nSibling != 0)) {
      m_vSequence.push_back(LzPosition::Reference(itTail->second, 0));
      return;
    }

    m_vSequence.push_back({node.nSymbol, node.bChildren, node.bEnd});
    if (node.bChildren) AddTail(nNode + 1);
    if (node.nSibling == 0) return;
    m_vSequence[nIndex].nDistance = static_cast<uint32_t>(m_vSequence.size()) - nIndex;
    m_vSequence[nIndex].nWords = node.nWords;
    AddTail(node.nSibling);
  }

  std::vector<Node> m_vNodes;
  std::vector<size_t> m_vTailIds;  // equal for equal tails; 0 for none
  std::map<size_t, uint32_t> m_tailPositions;
  std::vector<LzPosition> m_vSequence;
};

constexpr uint32_t kClassCount = 6;
constexpr uint32_t kFirstLinkedClass = 3;
constexpr uint32_t kRootClass = kClassCount;
constexpr uint32_t kReferenceClass = kRootClass + 1;
constexpr uint32_t kSymbolCount = 256;

// What a number stands for. Numbers are given out in this order.
struct Meaning {
  uint32_t nClass;
  uint32_t nSymbolOrLength;
  uint32_t nDistanceOrTarget;
  uint32_t nWords;

  bool operator<(const Meaning& other) const {
    return std::tie(nClass, nSymbolOrLength, nDistanceOrTarget, nWords) <
           std::tie(other.nClass, other.nSymbolOrLength, other.nDistanceOrTarget, other.nWords);
  }
};

Meaning MeaningOf(const LzPosition& position) {
  if (position.IsReference()) return {kReferenceClass, position.nLength, position.nTarget, 0};
  const uint32_t nKind = !position.bEnd ? 0 : !position.bChildren ? 1 : 2;
  return {(position.nDistance != 0 ? kFirstLinkedClass : 0) + nKind, position.nSymbol,
          position.nDistance, position.nWords};
}

class Numbering {
 public:
  explicit Numbering(const std::vector<Meaning>& vSequence) {
    const std::set<Meaning> meanings(vSequence.begin(), vSequence.end());
    m_vMeanings.assign(meanings.begin(), meanings.end());
  }

  const std::vector<Meaning>& Meanings() const { return m_vMeanings; }

  uint32_t NumberOf(const Meaning& meaning) const {
    return static_cast<uint32_t>(std::lower_bound(m_vMeanings.begin(), m_vMeanings.end(), meaning) -
                                 m_vMeanings.begin());
  }
  uint32_t ClassStart(uint32_t nClass) const { return NumberOf({nClass, 0, 0, 0}); }

  // For each of the first nCount symbols or lengths, the members of the class with at most that.
  void WriteEnds(BitWriter& out, uint32_t nClass, uint32_t nCount) const {
    for (uint32_t i = 0; i < nCount; ++i) {
      out.U32(NumberOf({nClass, i + 1, 0, 0}) - ClassStart(nClass));
    }
  }

 private:
  std::vector<Meaning> m_vMeanings;
};

}  // namespace

Bytes WriteListTrie(const std::set<std::string>& words) {
  const std::vector<Node> vNodes = LayOutNodes(words);
  const uint32_t nSiblingBits = SignificantBits(vNodes.size());
  const uint32_t nCountBits = SignificantBits(words.size());
  BitWriter out;
  out.U32(words.size()).U8(nSiblingBits).U8(nCountBits).U16(8 + nSiblingBits + nCountBits + 2);
  for (const Node& node : vNodes) {
    out.U8(node.nSymbol).Bits(node.nSibling, nSiblingBits).Bits(node.nWords, nCountBits);
    out.Flag(node.bChildren).Flag(node.bEnd);
  }
  return out.Data();
}

Bytes WriteLzTrie(const std::set<std::string>& words) {
  return WriteLzTrieSequence(TailSharer(LayOutNodes(words)).Sequence(), words.size());
}

Bytes WriteLzTrieSequence(const std::vector<LzPosition>& vPositions, uint32_t nWordCount) {
  std::vector<Meaning> vSequence = {{kRootClass, 0, 0, nWordCount}};
  for (const LzPosition& position : vPositions) vSequence.push_back(MeaningOf(position));
  const Numbering numbering(vSequence);
  const std::vector<Meaning>& vMeanings = numbering.Meanings();

  const uint32_t nNodeCount = numbering.ClassStart(kReferenceClass);
  const uint32_t nReferenceCount = vMeanings.size() - nNodeCount;
  const uint32_t nLengthCount = nReferenceCount != 0 ? vMeanings.back().nSymbolOrLength + 1 : 0;
  const uint32_t nPositionBits = SignificantBits(vSequence.size());
  const uint32_t nCountBits = SignificantBits(nWordCount);
  const uint32_t nNumberBits = SignificantBits(vMeanings.size());

  BitWriter out;
  out.U32(nWordCount).U32(nNodeCount).U32(numbering.ClassStart(kFirstLinkedClass));
  out.U32(nReferenceCount).U8(nPositionBits).U8(nCountBits).U8(nPositionBits).U8(nNumberBits);
  out.U32(nLengthCount);
  for (uint32_t i = 0; i < kClassCount; ++i) out.U32(numbering.ClassStart(i + 1));
  for (uint32_t i = 0; i < kClassCount; ++i) numbering.WriteEnds(out, i, kSymbolCount);
  numbering.WriteEnds(out, kReferenceClass, nLengthCount);

  for (const Meaning& meaning : vMeanings) {
    if (meaning.nClass < kFirstLinkedClass) continue;
    out.Bits(meaning.nDistanceOrTarget, nPositionBits);
    if (meaning.nClass != kReferenceClass) out.Bits(meaning.nWords, nCountBits);
  }
  for (const Meaning& meaning : vSequence) out.Bits(numbering.NumberOf(meaning), nNumberBits);
  return out.Data();
}

ResourcePiece ToPiece(const Bytes& bytes) {
  BufferedResource resource;
  resource.Reset(bytes.size());
  std::copy(bytes.begin(), bytes.end(), resource.GetData());
  return ResourcePiece(resource);
}

}  // namespace test
