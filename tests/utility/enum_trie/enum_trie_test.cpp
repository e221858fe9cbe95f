/*
 * Builds tries from sets of strings, or from maps of strings to values, and pins the bytes
 * written, the entries kept in memory and their order. An image starts with two 32-bit numbers,
 * the entries and the strings. Each entry then takes six bytes: the character, 22 bits for the
 * distance to the next sibling, a child flag, a string flag, and 16 bits for the number of strings
 * below. These widths decide which sets Build accepts.
 */
#include "utility/enum_trie/enum_trie.h"

#include <gmock/gmock.h>

#include "common/stream/vesk_memory_file.h"
#include "support/common/bytes.h"

namespace test {
namespace {

using LzTrie::EnumTrie;
using LzTrie::EnumTrieEntry;
using LzTrie::TrieEntry;
using Strings = std::set<std::string>;

TEST(EnumTrie, WritesEntriesInPreorder) {
  // In the second case 'A' stores 3 because its sibling 'B' is three entries further on, and 2
  // because AB and AC lie below it. An entry that is itself a string does not count itself.
  const std::pair<Strings, Bytes> cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {{"AB", "AC", "B"}, {4,   0, 0, 0,    3, 0, 0, 0,  //
                           'A', 3, 0, 0x40, 2, 0,        //
                           'B', 1, 0, 0x80, 0, 0,        //
                           'C', 0, 0, 0x80, 0, 0,        //
                           'B', 0, 0, 0x80, 0, 0}},
      // The empty string counts, and a first entry without a sibling holds the entry count.
      {{"", "A", "AB"}, {2, 0, 0, 0, 3, 0, 0, 0, 'A', 2, 0, 0xC0, 1, 0, 'B', 0, 0, 0x80, 0, 0}},
  };
  EnumTrie trie;
  for (const auto& [strings, image] : cases) {
    ASSERT_TRUE(trie.Build(strings));
    VeskMemoryFile file;
    ASSERT_TRUE(trie.WriteToFile(file));
    EXPECT_EQ(Bytes(file.GetData(), file.GetData() + file.GetDataLength()), image);
  }
}

TEST(EnumTrie, SumsValuesAlongTheirStrings) {
  EnumTrie trie;
  // With values, an entry includes its own: 1 + 10 + 100 = 111 for 'A', and the leaf 'B' keeps its
  // 10.
  ASSERT_TRUE(trie.Build(std::map<std::string, int>{{"A", 1}, {"AB", 10}, {"AC", 100}}));
  EXPECT_THAT(trie.GetTrieEntries(),
              ::testing::ElementsAre(EnumTrieEntry('A', 0, true, true, 111),
                                     EnumTrieEntry('B', 1, true, false, 10),
                                     EnumTrieEntry('C', 0, true, false, 100)));
}

TEST(EnumTrie, RefusesWhatItsFieldsCannotHoldWhereLookupsReadIt) {
  Strings strings;
  for (int i = 0; i < 65535; ++i) strings.insert(strings.end(), std::to_string(100000 + i));
  EnumTrie trie;
  EXPECT_TRUE(trie.Build(strings));
  EXPECT_EQ(trie.GetTrieEntries().front().GetDescendantNum(), 65535);

  // Below a first entry without a sibling the count is never read, and keeps its low bits.
  strings.insert("1x");
  ASSERT_TRUE(trie.Build(strings));
  EXPECT_EQ(trie.GetTrieEntries().front().GetDescendantNum(), 0);
  EXPECT_EQ(trie.GetTrieEntries().front().GetAddress(), static_cast<int32_t>(trie.GetSize()));

  // Where a lookup passes over the entry to reach its sibling, it reads the count.
  Strings withSibling = strings;
  withSibling.insert("2");
  Strings deeper = {"02"};
  for (const std::string& strText : strings) deeper.insert("0" + strText);
  for (const Strings& refused : {withSibling, deeper}) {
    // 65536 strings lie below the '1', one more than 16 bits hold, and the added 2 or 02 gives
    // that entry a sibling.
    EXPECT_FALSE(trie.Build(refused)) << refused.size();
    EXPECT_EQ(trie.GetSize(), 0u);
  }

  // From the first 'a' to its sibling 'b' it is 4194304 entries, one more than 22 bits hold.
  EXPECT_FALSE(trie.Build(Strings{std::string(1 << 22, 'a'), "b"}));
}

TEST(TrieEntry, OrdersAndHashes) {
  // The position in this array is the expected order. An entry that is neither a string nor a
  // parent comes first, whatever its character; then the character as an unsigned byte, the signed
  // address, the string flag, the child flag and the value decide in turn.
  const EnumTrieEntry ascending[] = {{'z', 9, false, false, 0}, {'!', 5, true, true, 0},
                                     {'a', -1, true, true, 0},  {'a', 0, false, true, 9},
                                     {'a', 0, true, false, 9},  {'a', 0, true, true, 0},
                                     {'a', 0, true, true, 1},   {0xC3, 0, true, true, 0}};
  for (const EnumTrieEntry& a : ascending) {
    EXPECT_LT(EnumTrieEntry::GetSmallestEntry(), a);
    EXPECT_GT(TrieEntry(a).CompareTo(TrieEntry::GetSmallestEntry()), 0);
    for (const EnumTrieEntry& b : ascending) EXPECT_EQ(a < b, &a < &b);
  }
  EXPECT_TRUE(EnumTrieEntry::GetOneWayPointer().IsPointer());

  const TrieEntry entry('A', 3, false, true);
  const int32_t nHash = ((((31 + 3) * 31 + 'A') * 31 + 1231) * 31 + 1237) * 31 + 1237;
  EXPECT_EQ(entry.HashCode(), nHash);
  EXPECT_EQ(EnumTrieEntry(entry, 2).HashCode(), nHash * 31 + 2);
}

}  // namespace
}  // namespace test
