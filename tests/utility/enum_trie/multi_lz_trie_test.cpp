/*
 * Packs one trie per key into a block and looks strings up in it both ways, from string to id and
 * back. An id is the 1-based rank of a string in the sorted set of its key. Init comes before the
 * member lookups; those by string, id or longest prefix answer 1 when found, -1 for an unknown key
 * and -2 when the key is known but nothing matches. The static lookups take a single image instead
 * and answer 1 or 0.
 */
#include "utility/enum_trie/multi_lz_trie.h"

#include <gmock/gmock.h>

#include "support/common/bit_writer.h"
#include "support/utility/enum_trie_writer.h"

namespace test {
namespace {

using ::testing::ElementsAre;

TEST(MultiLzTrieCreate, WritesEachImageBehindItsKeyAndSize) {
  Bytes block;
  EXPECT_EQ(MultiLzTrieCreate::BuildMultiTrie({}, block), 4);
  EXPECT_EQ(block, Bytes(4));
  // 4 bytes for the number of tries, 8 for the key and the image size, and an image of 8 + 2 * 6 =
  // 20 bytes make 32.
  EXPECT_EQ(MultiLzTrieCreate::BuildMultiTrie({{7, {"A", "B"}}}, block), 32);
  const Bytes entries = {'A', 1, 0, 0x80, 0, 0, 'B', 0, 0, 0x80, 0, 0};
  EXPECT_EQ(block, BitWriter().U32(1).U32(7).U32(20).U32(2).U32(2).Append(entries).Data());

  // The first entry, 1, has a sibling, so a lookup of 2 reads its count of strings.
  std::set<std::string> tooMany = {"2"};
  for (int i = 0; i < 65536; ++i) tooMany.insert(std::to_string(100000 + i));
  EXPECT_EQ(MultiLzTrieCreate::BuildMultiTrie({{7, tooMany}}, block), -1);
  EXPECT_EQ(block.size(), 32u);
}

TEST(MultiLzTrieCreate, StoresMoreStringsBelowALoneFirstEntryThanItsCountHolds) {
  constexpr uint32_t kCount = 70000;
  std::set<std::string> strings;
  // 'S', '1' and '0' have no siblings, and each stands above all 70000 strings, too many for 16
  // bits. The digits of the next level do have siblings, but only 10000 strings below each.
  for (uint32_t i = 0; i < kCount; ++i) strings.insert("S" + std::to_string(1000000 + i));
  Bytes block;
  ASSERT_GT(MultiLzTrieCreate::BuildMultiTrie({{7, strings}}, block), 0);
  MultiLzTrieSearch tries;
  ASSERT_TRUE(tries.Init(block.data(), block.size()));

  uint32_t nRank = 0;
  for (const std::string& strText : strings) {
    ++nRank;
    uint32_t nId = 0;
    std::string strFound;
    ASSERT_EQ(tries.GetKeyByString(7, strText, nId), 1) << strText;
    ASSERT_EQ(nId, nRank) << strText;
    ASSERT_EQ(tries.GetStringByKey(7, nRank, strFound), 1) << nRank;
    ASSERT_EQ(strFound, strText) << nRank;
  }
  const std::pair<const char*, IdRange> prefixes[] = {
      {"", {1, kCount}}, {"S1", {1, kCount}}, {"s", {}}};
  for (const auto& [szPrefix, expected] : prefixes) {
    IdRange range;
    EXPECT_EQ(tries.GetPrefixIdRange(7, szPrefix, range), 1);
    EXPECT_EQ(range, expected) << szPrefix;
    std::vector<uint32_t> vIds;
    EXPECT_EQ(tries.GetPrefixIds(7, szPrefix, vIds), 1);
    EXPECT_EQ(vIds.size(), kCount) << szPrefix;
  }
}

TEST(MultiLzTrieSearch, AnswersFromItsOwnCopyOfTheKeysTrie) {
  MultiLzTrieSearch tries;
  {
    // The block dies at the end of this scope, so the lookups below work only if Init has copied
    // it.
    const Bytes block = MultiTrieBlock({{3, {}}, {7, {"A", "Bay", "Bayou"}}});
    ASSERT_TRUE(tries.Init(block.data(), block.size()));
  }
  uint32_t nId = 0;
  std::string strText;
  IdRange range;
  std::vector<uint32_t> vIds;
  std::vector<std::string> vStrings;
  StoredPrefix longest;
  // Key 7 has to come first: the checks at the end of the body run again after key 8, and so prove
  // that an unknown key leaves the earlier results alone.
  for (const auto& [nKey, nResult] : {std::pair(7, 1), {8, -1}}) {
    EXPECT_EQ(tries.GetKeyByString(nKey, "Bay", nId), nResult);
    EXPECT_EQ(tries.GetStringByKey(nKey, 3, strText), nResult);
    EXPECT_EQ(tries.GetPrefixIdRange(nKey, "B", range), nResult);
    EXPECT_EQ(tries.GetPrefixIds(nKey, "bayo", vIds), nResult);
    EXPECT_EQ(tries.GetPrefix(nKey, "B", vStrings), nResult);
    EXPECT_EQ(tries.GetLongestPrefix(nKey, "Bayonne", longest), nResult);
    EXPECT_EQ(tries.GetSizeByIndex(nKey), nResult == 1 ? 6u : 0u);
    EXPECT_EQ(tries.GetStringNumByIndex(nKey), nResult == 1 ? 3u : 0u);
    BinEnumTrie trie;
    EXPECT_EQ(tries.InitTrie(nKey, trie), nResult);
    EXPECT_EQ(trie.GetEntryCount(), tries.GetSizeByIndex(nKey));

    EXPECT_EQ(nId, 2u);
    EXPECT_EQ(strText, "Bayou");
    // A range is the first id and a count: Bay and Bayou have the ids 2 and 3.
    EXPECT_EQ(range, (IdRange{2, 2}));
    EXPECT_THAT(vIds, ElementsAre(3));
    EXPECT_THAT(vStrings, ElementsAre("Bay", "Bayou"));
    EXPECT_EQ(longest.nId, 2);
  }
  EXPECT_EQ(tries.GetKeyByString(3, "A", nId), -2);
  // A missing string under a known key does overwrite the id.
  EXPECT_EQ(nId, 0xFFFFFFFF);
  EXPECT_EQ(tries.GetStringByKey(7, 4, strText), -2);
  EXPECT_EQ(tries.GetLongestPrefix(7, "Ba", longest), -2);
}

TEST(MultiLzTrieSearch, AnswersFromABlockOfManyMegabytes) {
  std::map<uint32_t, std::set<std::string>> strings;
  for (uint32_t i = 0; i < 30000; ++i) {
    strings[i % 3].insert(std::to_string(i) + " MASSACHUSETTS AVENUE");
  }
  const Bytes block = MultiTrieBlock(strings);
  // Each string has its own tail of 21 entries behind its digits, which gives at least 30000 * 21
  // * 6 = 3780000 bytes.
  ASSERT_GT(block.size(), 3u << 20);
  MultiLzTrieSearch tries;
  ASSERT_TRUE(tries.Init(block.data(), block.size()));

  for (const auto& [nKey, keyStrings] : strings) {
    uint32_t nRank = 0;
    for (const std::string& strText : keyStrings) {
      uint32_t nId = 0;
      tries.GetKeyByString(nKey, strText, nId);
      ASSERT_EQ(nId, ++nRank) << strText;
    }
  }
}

TEST(MultiLzTrieSearch, AnswersFromASingleImage) {
  const Bytes image = EnumTrieImage({"A", "B"});
  uint32_t nId = 0;
  std::string strText;
  IdRange range;
  // The null image comes second, so the results of the first pass have to survive it.
  for (const auto& [pImage, nResult] : {std::pair(image.data(), 1), {nullptr, 0}}) {
    EXPECT_EQ(MultiLzTrieSearch::GetKeyByString(pImage, image.size(), "B", nId), nResult);
    EXPECT_EQ(MultiLzTrieSearch::GetStringByKey(pImage, image.size(), 1, strText), nResult);
    EXPECT_EQ(MultiLzTrieSearch::GetPrefixIdRange(pImage, image.size(), "", range), nResult);
  }
  EXPECT_EQ(nId, 2u);
  EXPECT_EQ(strText, "A");
  EXPECT_EQ(range, (IdRange{1, 2}));
  EXPECT_EQ(MultiLzTrieSearch::GetKeyByString(image.data(), image.size(), "C", nId), 0);
  EXPECT_EQ(MultiLzTrieSearch::GetStringByKey(image.data(), image.size(), 3, strText), 0);
}

TEST(MultiLzTrieSearch, RefusesAWrongLengthAndADamagedImage) {
  Bytes block = MultiTrieBlock({{7, {"A", "B"}}, {9, {"C"}}});
  MultiLzTrieSearch tries;
  for (size_t nSize = 0; nSize <= block.size() + 1; ++nSize) {
    Bytes part = block;
    part.resize(nSize);
    EXPECT_EQ(tries.Init(part.data(), nSize), nSize == block.size()) << nSize;
  }
  // 4 bytes for the number of tries, 8 + 20 for key 7 and 8 for the key and size of the second
  // image come before it. Raising the count from 1 to 2 claims an entry that the image has no
  // bytes for; key 7 stays readable although Init fails.
  constexpr size_t kSecondEntryCount = 40;
  ++block[kSecondEntryCount];
  EXPECT_FALSE(tries.Init(block.data(), block.size()));
  EXPECT_EQ(tries.GetStringNumByIndex(7), 2u);
  EXPECT_EQ(tries.GetStringNumByIndex(9), 0u);
}

}  // namespace
}  // namespace test
