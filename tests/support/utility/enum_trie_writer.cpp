#include "support/utility/enum_trie_writer.h"

#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "common/bits/bit_fields.h"
#include "support/common/bit_writer.h"
#include "utility/enum_trie/bin_enum_trie.h"
#include "utility/enum_trie/enum_trie.h"
#include "utility/enum_trie/multi_lz_trie.h"

namespace test {
namespace {

// Replaces repeated branches by one-way pointers, and repeated chains of only children by two-way
// pointers.
class LzCompressor {
 public:
  explicit LzCompressor(const Bytes& plainImage) {
    BinEnumTrie trie;
    trie.Init(plainImage.data(), plainImage.size());
    m_vPlain.resize(trie.GetEntryCount());
    for (uint32_t i = 0; i < m_vPlain.size(); ++i) trie.ParseEntry(i, m_vPlain[i]);
    ClassifyBranches();
  }

  std::vector<EnumEntry> Compress() {
    std::vector<uint32_t> vPositionOf(m_vPlain.size() + 1);
    std::vector<uint32_t> vLinked;
    for (uint32_t i = 0; i < m_vPlain.size();) {
      vPositionOf[i] = Position();
      uint32_t nCovered = PointToBranch(i);
      if (nCovered == 0) nCovered = PointToChain(i);
      if (nCovered == 0) {
        if (m_vPlain[i].nAddress != 0) vLinked.push_back(i);
        m_vOut.push_back(m_vPlain[i]);
        nCovered = 1;
      }
      i += nCovered;
    }
    vPositionOf.back() = Position();
    for (const uint32_t i : vLinked) {
      m_vOut[vPositionOf[i]].nAddress = vPositionOf[i + m_vPlain[i].nAddress] - vPositionOf[i];
    }
    return m_vOut;
  }

 private:
  // An entry with its children and its later siblings. Equal branches are of one kind.
  struct Branch {
    uint32_t nKind = 0;
    uint32_t nEntries = 0;
  };

  uint32_t Position() const { return static_cast<uint32_t>(m_vOut.size()); }

  void ClassifyBranches() {
    std::map<std::tuple<uint8_t, bool, uint32_t, uint32_t>, uint32_t> kinds;
    m_vBranches.resize(m_vPlain.size() + 1);
    for (size_t i = m_vPlain.size(); i-- > 0;) {
      const EnumEntry& entry = m_vPlain[i];
      const Branch child = entry.bContinuation ? m_vBranches[i + 1] : Branch();
      const Branch sibling = entry.nAddress != 0 ? m_vBranches[i + entry.nAddress] : Branch();
      const auto key = std::make_tuple(entry.nSymbol, entry.bEndOfWord, child.nKind, sibling.nKind);
      m_vBranches[i] = {kinds.emplace(key, kinds.size() + 1).first->second,
                        1 + child.nEntries + sibling.nEntries};
    }
  }

  // This and PointToChain give the number of plain entries that they replaced.
  uint32_t PointToBranch(uint32_t nIndex) {
    const Branch branch = m_vBranches[nIndex];
    const auto [it, bNew] = m_branchPositions.emplace(branch.nKind, Position());
    if (bNew || branch.nEntries < 2) return 0;
    m_vOut.push_back({it->second});
    return branch.nEntries;
  }

  uint32_t PointToChain(uint32_t nIndex) {
    if (m_vPlain[nIndex].nAddress != 0 || !m_vPlain[nIndex].bContinuation) return 0;
    const uint32_t nStart = m_vPlain[nIndex].nSymbol << 8 | m_vPlain[nIndex + 1].nSymbol;
    const uint32_t nTarget = m_chainPositions.emplace(nStart, Position()).first->second;
    uint8_t nLength = 0;
    while (nLength < UINT8_MAX && nTarget + nLength < Position() &&
           AreEqualLinks(m_vOut[nTarget + nLength], m_vPlain[nIndex + nLength])) {
      if (!m_vPlain[nIndex + nLength++].bContinuation) break;
    }
    if (nLength < 2) return 0;
    m_vOut.push_back({nTarget, 0, nLength});
    return nLength;
  }

  static bool AreEqualLinks(const EnumEntry& a, const EnumEntry& b) {
    return a.nAddress == 0 && b.nAddress == 0 && a.nSymbol == b.nSymbol &&
           a.bContinuation == b.bContinuation && a.bEndOfWord == b.bEndOfWord;
  }

  std::vector<EnumEntry> m_vPlain;
  std::vector<Branch> m_vBranches;
  std::vector<EnumEntry> m_vOut;
  std::unordered_map<uint32_t, uint32_t> m_branchPositions;  // by kind
  std::unordered_map<uint32_t, uint32_t> m_chainPositions;   // by the first two symbols
};

}  // namespace

Bytes EnumTrieImage(const std::set<std::string>& strings) {
  LzTrie::EnumTrie trie;
  if (!trie.Build(strings)) throw std::invalid_argument("too many strings for one trie");
  return trie.GetImage();
}

Bytes MultiTrieBlock(const std::map<uint32_t, std::set<std::string>>& strings) {
  Bytes block;
  if (MultiLzTrieCreate::BuildMultiTrie(strings, block) < 0) {
    throw std::invalid_argument("too many strings for one block");
  }
  return block;
}

Bytes EnumLzTrieImage(const std::set<std::string>& strings) {
  return PackEnumLzTrie(LzCompressor(EnumTrieImage(strings)).Compress(),
                        static_cast<uint32_t>(strings.size()));
}

Bytes PackEnumLzTrie(const std::vector<EnumEntry>& vPositions, uint32_t nStringCount,
                     uint32_t nEntryBytes) {
  std::map<Bytes, uint32_t> numbers;
  std::vector<uint32_t> vIndex;
  BitWriter entries;
  for (const EnumEntry& entry : vPositions) {
    Bytes stored(nEntryBytes);
    entry.Store(stored.data());
    const auto [it, bNew] = numbers.emplace(stored, numbers.size());
    if (bNew) entries.Append(stored);
    vIndex.push_back(it->second);
  }
  const uint32_t nIndexBits = std::max(SignificantBits(numbers.size()), 1u);
  BitWriter image;
  image.U32(nStringCount).U32(vIndex.size()).U8(nIndexBits);
  for (const uint32_t nNumber : vIndex) image.Bits(nNumber, nIndexBits);
  return image.Align().U8(nEntryBytes).U32(0).Append(entries.Data()).Data();
}

}  // namespace test
