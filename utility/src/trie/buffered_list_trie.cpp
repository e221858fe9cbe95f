#include "utility/trie/buffered_list_trie.h"

#include "common/bits/bit_cursor.h"

namespace {

constexpr uint32_t kHeadBits = 64;
constexpr uint32_t kSymbolAndFlagBits = 10;

// How many records of that shape fit into nBits; none when the shape is impossible.
uint32_t CountRecords(const ListTrieHead& head, uint32_t nBits) {
  if (head.nSiblingBits > kMaxFieldBits || head.nCountBits > kMaxFieldBits) return 0;
  if (head.nRecordBits < kSymbolAndFlagBits + head.nSiblingBits + head.nCountBits) return 0;
  return nBits / head.nRecordBits;
}

}  // namespace

bool ListTrieHead::LoadNode(ListTrieNode& node, BitCursor records) const {
  records.Skip(uint64_t{node.GetIndex()} * nRecordBits);
  node.m_nSymbol = records.U8();
  node.SetDown(records.Bits(nSiblingBits));
  node.m_nDescendants = records.Bits(nCountBits);
  node.SetRight(records.Flag());
  node.m_bEnd = records.Flag();
  // All links lead forwards, which is what ends every walk.
  return records.Ok() && (!node.HasDown() || node.GetDown() > node.GetIndex());
}

bool BufferedListTrie::Init() {
  Deinit();
  BitCursor in(Image().GetData(), Image().GetLength());
  const uint32_t nWordCount = in.U32();
  m_head.nSiblingBits = in.U8();
  m_head.nCountBits = in.U8();
  m_head.nRecordBits = in.U16();
  if (!in.Ok() || nWordCount > CountRecords(m_head, in.BitsLeft())) return false;

  m_nWordCount = nWordCount;
  m_bOpen = true;
  return true;
}

bool BufferedListTrie::Deinit() {
  m_nWordCount = 0;
  m_bOpen = false;
  return true;
}

std::unique_ptr<BaseTrieEntry> BufferedListTrie::GetEntry() const {
  return m_bOpen ? std::make_unique<ListTrieEntry>(*this) : nullptr;
}

bool BufferedListTrie::LoadNode(ListTrieNode& node) const {
  // Init has not vouched for the record shape of a trie without words.
  return m_nWordCount > 0 &&
         m_head.LoadNode(node, BitCursor(Image().GetData(), Image().GetLength(), kHeadBits));
}

bool ListTrieEntry::MoveTo(uint32_t nIndex) {
  m_node = ListTrieNode(nIndex);
  if (m_trie.LoadNode(m_node)) return true;
  m_node = ListTrieNode();
  return false;
}
