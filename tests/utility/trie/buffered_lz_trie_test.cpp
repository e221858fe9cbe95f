#include "utility/trie/buffered_lz_trie.h"

#include <gtest/gtest.h>

#include "common/bits/little_endian.h"
#include "support/common/bit_writer.h"
#include "support/utility/word_trie_writer.h"
#include "utility/trie/lz_trie_entry.h"

namespace {

using Texts = std::vector<std::string>;
using P = test::LzPosition;

constexpr size_t kHeadSize = 6192;

BufferedLzTrie Open(const test::Bytes& image) {
  BufferedLzTrie trie;
  EXPECT_TRUE(trie.Open(test::ToPiece(image)));
  return trie;
}

// The words by key, each of which must also give its key back.
Texts WordsOf(const BufferedLzTrie& trie) {
  Texts vWords(trie.GetWordCount());
  for (uint32_t i = 0; i < vWords.size(); ++i) {
    uint32_t nKey = UINT32_MAX;
    if (trie.GetWord(vWords[i], i)) trie.GetKey(vWords[i], nKey);
    EXPECT_EQ(nKey, vWords[i].empty() ? UINT32_MAX : i);
  }
  return vWords;
}

TEST(BufferedLzTrie, ReadsAnImageWrittenFieldByField) {
  // Nodes: 0 the inner c, 1 the leaf b, 2 the word a with children and a sibling, 3 the root.
  // Number 4 refers to position 2.
  test::BitWriter image;
  image.U32(3).U32(4).U32(2).U32(1).U8(2).U8(2).U8(3).U8(3).U32(1);
  for (const uint32_t nClassEnd : {1, 2, 2, 2, 2, 3}) image.U32(nClassEnd);
  for (const int nOnlySymbol : {+'c', +'b', 256, 256, 256, +'a'}) {
    for (int nSymbol = 0; nSymbol < 256; ++nSymbol) image.U32(nSymbol >= nOnlySymbol);
  }
  image.U32(1);
  image.Bits(2, 2).Bits(2, 2).Bits(0, 2).Bits(3, 2).Bits(2, 3);
  for (const uint32_t nNumber : {3, 2, 1, 0, 4}) image.Bits(nNumber, 3);

  const BufferedLzTrie trie = Open(image.Data());
  EXPECT_EQ(WordsOf(trie), (Texts{"a", "ab", "cb"}));
  EXPECT_TRUE(trie.HasRight(3));
  EXPECT_FALSE(trie.IsEnd(3));
  EXPECT_EQ(trie.GetSymbol(3), 255);
  EXPECT_EQ(trie.GetDescendantNum(0), 0u);
  EXPECT_EQ(LzTrieEntry(trie).GetChildrenCount(0), 5);
  EXPECT_EQ(LzTrieEntry(trie).GetChildrenCount(1), 2);
}

TEST(BufferedLzTrie, ReturnsFromNestedRuns) {
  const std::vector<P> vSequence = {
      // 1: a b c d
      P::Inner('a').WithSibling(4, 1), P::Inner('b'), P::Inner('c'), P::Leaf('d'),
      // 5: e f (b c) g h
      P::Inner('e').WithSibling(5, 1), P::Inner('f'), P::Reference(2, 2), P::Inner('g'),
      P::Leaf('h'),
      // 10: i (f (b c) g) j, the inner run within the outer one
      P::Inner('i').WithSibling(3, 1), P::Reference(6, 4), P::Leaf('j'),
      // 13: k (f (b) l, the outer run ending within the inner one
      P::Inner('k'), P::Reference(6, 2), P::Leaf('l')};
  const BufferedLzTrie trie = Open(test::WriteLzTrieSequence(vSequence, 4));
  EXPECT_EQ(WordsOf(trie), (Texts{"abcd", "efbcgh", "ifbcgj", "kfbl"}));
  EXPECT_EQ(LzTrieEntry(trie).GetChildrenCount(10), 6);
}

TEST(BufferedLzTrie, CountsSkippedSubtreesAgainstARun) {
  const std::vector<P> vSequence = {// 1: a, with the children bc, bd and ef
                                    P::Inner('a').WithSibling(6, 3),
                                    P::Inner('b').WithSibling(3, 2), P::Leaf('c').WithSibling(1, 1),
                                    P::Leaf('d'), P::Inner('e'), P::Leaf('f'),
                                    // 7: x, with a copy of them up to the e
                                    P::Inner('x'), P::Reference(2, 4), P::Leaf('z')};
  EXPECT_EQ(WordsOf(Open(test::WriteLzTrieSequence(vSequence, 6))),
            (Texts{"abc", "abd", "aef", "xbc", "xbd", "xez"}));
}

TEST(BufferedLzTrie, GivesUpOnCycles) {
  const std::vector<P> sequences[] = {
      {P::Reference(1, 0)},
      {P::Inner('a'), P::Reference(1, 0)},
      {P::Leaf('a').WithSibling(1, 0), P::Reference(1, 0)},
      {P::Reference(2, 3), P::Inner('a').WithSibling(2, 0), P::Reference(3, 0), P::Leaf('b')},
  };
  for (const std::vector<P>& vSequence : sequences) {
    EXPECT_EQ(WordsOf(Open(test::WriteLzTrieSequence(vSequence, 1))), Texts{""});
  }
}

TEST(BufferedLzTrie, RefusesAnImpossibleHead) {
  EXPECT_EQ(LzTrieHead().Load(test::Bytes(kHeadSize).data(), kHeadSize), int{kHeadSize});
  EXPECT_EQ(LzTrieHead().Load(test::Bytes(kHeadSize).data(), kHeadSize - 1), -1);

  const struct {
    size_t nOffset;
    uint32_t nValue;
  } cases[] = {{0, UINT32_MAX}, {4, UINT32_MAX}, {8, 1}, {16, 33}, {20, 1}, {20, 1u << 30}};
  for (const auto& c : cases) {
    test::Bytes image(kHeadSize);
    StoreLittleEndian(image.data() + c.nOffset, c.nValue);
    BufferedLzTrie trie;
    EXPECT_FALSE(trie.Open(test::ToPiece(image))) << c.nOffset;
    EXPECT_EQ(trie.GetWordCount(), 0u);
    EXPECT_EQ(trie.GetEntry(), nullptr);
  }
}

}  // namespace
