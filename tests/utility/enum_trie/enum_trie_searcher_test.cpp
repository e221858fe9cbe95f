/*
 * Checks searches in tries that number their strings in sorted order, starting at 1. Images are
 * built from sets of strings and loaded into a plain or a compressed trie, and the answers of the
 * searcher are compared with a simple scan of the same set. The compressed form replaces repeated
 * runs of entries with pointers to another position. Hand-made and damaged images follow: some of
 * them load although their links form cycles or lead outside, so the searches have to find their
 * own end.
 */
#include "utility/enum_trie/enum_trie_searcher.h"

#include <gmock/gmock.h>

#include <random>

#include "common/text/utf8_case.h"
#include "support/common/temp_dir.h"
#include "support/utility/enum_trie_writer.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::set<std::string>;
using StringList = std::vector<std::string>;

// The few pieces make shared prefixes and endings likely. The bytes 0xFF and 0 check that symbols
// are compared as unsigned and that a NUL does not end a string.
std::string RandomText(std::mt19937& random) {
  static const std::string pieces[] = {"a", "A", "b", "\xFF", std::string(1, '\0'), "ville", "ton"};
  std::string strText;
  for (uint32_t n = 1 + random() % 5; n > 0; --n) strText += pieces[random() % std::size(pieces)];
  return strText;
}

Strings RandomStrings(std::mt19937& random, size_t nCount) {
  Strings strings;
  while (strings.size() < nCount) strings.insert(RandomText(random));
  return strings;
}

// Starting at position 0, rfind can match nowhere but at the front and does not search the rest of
// the text.
bool StartsWith(const std::string& strText, const std::string& strPrefix) {
  return strText.rfind(strPrefix, 0) == 0;
}

// Works out the expected answers by a scan in sorted order, where the number of a string is its
// place counted from 1. Strings with a common prefix are neighbours there, so a first id and a
// count describe them all.
template <class Searcher>
void ExpectAnswersOfAScan(const Searcher& searcher, const Strings& strings,
                          const std::string& strKey) {
  int nId = 0;
  int nKeyId = -1;
  IdRange range;
  StoredPrefix longest;
  StringList vMatches = {"earlier"};
  for (const std::string& strText : strings) {
    ++nId;
    if (strText == strKey) nKeyId = nId;
    // Shorter prefixes sort before longer ones, so the last match is the longest.
    if (StartsWith(strKey, strText)) longest = {nId, strText.size()};
    if (!StartsWith(strText, strKey)) continue;
    if (range.nCount++ == 0) range.nFirst = nId;
    vMatches.push_back(strText);
  }
  EXPECT_EQ(searcher.GetIdFromString(strKey), nKeyId);
  EXPECT_EQ(searcher.Exists(strKey), nKeyId > 0);
  EXPECT_EQ(searcher.GetPrefixIdRange(strKey), range);
  EXPECT_EQ(searcher.FindSmallID(strKey), static_cast<int>(range.nFirst));
  EXPECT_EQ(searcher.GetLongestPrefix(strKey).nId, longest.nId);
  EXPECT_EQ(searcher.GetLongestPrefix(strKey).nLength, longest.nLength);

  // The entry that is already in the list must stay, since Prefix and PrefixN append their
  // results.
  StringList vListed = {"earlier"};
  searcher.Prefix(strKey, vListed);
  EXPECT_EQ(vListed, vMatches);
  vListed.resize(1);
  searcher.PrefixN(strKey, 2, vListed);
  // Three entries are the earlier one and the two that PrefixN may add at most.
  vMatches.resize(std::min<size_t>(vMatches.size(), 3));
  EXPECT_EQ(vListed, vMatches);
}

// The strings must not be empty, as their size serves as a divisor below.
template <class Searcher>
void ExpectHolds(const Searcher& searcher, const Strings& strings) {
  uint32_t nId = 0;
  Strings keys = {""};
  for (const std::string& strText : strings) {
    EXPECT_EQ(searcher.GetStringFromId(++nId), strText);
    // Tries each string itself, a proper prefix of it, which may be empty, and an extension that
    // is often not stored.
    keys.insert({strText, strText.substr(0, nId % strText.size()), strText + "b"});
  }
  EXPECT_EQ(searcher.GetStringFromId(0), "");
  // Ids just outside the range give an empty string, not an error.
  EXPECT_EQ(searcher.GetStringFromId(nId + 1), "");
  for (const std::string& strKey : keys) ExpectAnswersOfAScan(searcher, strings, strKey);
}

struct Plain {
  using Trie = BinEnumTrie;
  static Bytes Image(const Strings& strings) { return EnumTrieImage(strings); }
};

struct Compressed {
  using Trie = BinEnumLzTrie;
  static Bytes Image(const Strings& strings) { return EnumLzTrieImage(strings); }
};

template <class Kind>
class EnumTries : public ::testing::Test {};
using Kinds = ::testing::Types<Plain, Compressed>;
// Each TYPED_TEST below runs once for the plain and once for the compressed trie.
TYPED_TEST_SUITE(EnumTries, Kinds);

TYPED_TEST(EnumTries, AgreeWithASortedSet) {
  std::mt19937 random(3);
  // The generator runs on between the rounds, so equal counts still get different strings.
  for (const size_t nCount : {0, 1, 1, 2, 2, 3, 5, 8, 20, 60, 400}) {
    const Strings strings = RandomStrings(random, nCount);
    const Bytes image = TypeParam::Image(strings);
    typename TypeParam::Trie trie;
    ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
    ExpectHolds(BasicEnumTrieSearcher(trie), strings);
  }
}

TYPED_TEST(EnumTries, LeaveTheEmptyStringOutOfRanges) {
  const Bytes image = TypeParam::Image({"", "A", "B", "BC"});
  typename TypeParam::Trie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
  EXPECT_EQ(trie.GetStringCount(), 4u);
  // The stored empty string adds to the count of 4 but takes no number from the others: A is still
  // 1.
  ExpectHolds(BasicEnumTrieSearcher(trie), {"A", "B", "BC"});
}

TYPED_TEST(EnumTries, LoadFromAFileAndAreEmptyAfterAFailure) {
  const TempDir dir;
  typename TypeParam::Trie trie;
  ASSERT_EQ(trie.InitDataFromFile(dir.Write("trie", TypeParam::Image({"AB", "B"})).c_str()), 1);
  ExpectHolds(BasicEnumTrieSearcher(trie), {"AB", "B"});

  EXPECT_EQ(trie.InitDataFromFile(dir.Path("missing").c_str()), 0);
  EXPECT_EQ(trie.InitDataFromFile(dir.Write("short", {1, 0, 0}).c_str()), 0);
  EXPECT_EQ(trie.Init(nullptr, 100), 0);
  // The trie held two strings before the failed loads, and none of them may be found any more.
  ExpectHolds(BasicEnumTrieSearcher(trie), {});
}

TYPED_TEST(EnumTries, StayWithinDamagedImages) {
  std::mt19937 random(4);
  const Bytes sound = TypeParam::Image(RandomStrings(random, 30));
  for (int nRound = 0; nRound < 1000; ++nRound) {
    // Every tenth image is also cut, by less than its whole size, so at least one byte is left to
    // damage.
    Bytes image(sound.begin(), sound.end() - (nRound % 10 == 0 ? random() % sound.size() : 0));
    for (int n = 0; n < 3; ++n) image[random() % image.size()] ^= 1 << random() % 8;
    typename TypeParam::Trie trie;
    // The result is ignored on purpose: the searches must stay within the image whether it was
    // accepted or not.
    trie.Init(image.data(), image.size());
    const BasicEnumTrieSearcher searcher(trie);
    searcher.GetStringFromId(1 + random() % 30);
    EXPECT_LE(searcher.GetIdFromString(RandomText(random)), int64_t{trie.GetStringCount()});
    StringList vStrings;
    searcher.Prefix("", vStrings);
    EXPECT_LE(vStrings.size(), trie.GetStringCount());
  }
}

TEST(EnumTrieSearcher, FindsPrefixesInAnyLetterCase) {
  // The empty string has no number among the others, so AB is 1, QUÉBEC 4, Québec 6 and 中, with
  // the greatest first byte, 14. The second bytes of × and ÷ differ by 0x20 like those of É and é,
  // but they are no letters, so X÷ must not find x×.
  const Bytes image = EnumTrieImage({"", "AB", "AC", "Ab", "QUÉBEC", "Quebec", "Québec", "aBc", "b",
                                     "x×", "x÷", "中", "\xC3\x11", "\xC3Q", "\xC3\xC4"});
  BinEnumTrie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
  const std::pair<const char*, std::vector<uint32_t>> cases[] = {
      {"ab", {1, 3, 7}},
      {"a", {1, 2, 3, 7}},
      {"B", {8}},
      {"Québec", {4, 6}},
      {"quÉ", {4, 6}},
      {"X÷", {10}},
      {"中", {14}},
      {"abcd", {}},
      {"不", {}},
      // Bytes that follow a Latin-1 lead but are no letters of it keep their case.
      {"\xC3", {11, 12, 13}},
      {"\xC3\xC4", {13}},
      {"\xC3\xE4", {}},
      {"\xC3\x31", {}},
      {"\xC3q", {}}};
  // The id 99 must vanish, since the result replaces the content of the list.
  std::vector<uint32_t> vIds = {99};
  for (const auto& [szPrefix, vExpected] : cases) {
    EXPECT_EQ(EnumTrieSearcher(trie).GetCasePrefixIDs(szPrefix, vIds), vExpected.size());
    EXPECT_EQ(vIds, vExpected) << szPrefix;
  }
  // An empty prefix matches the stored empty string too.
  EXPECT_EQ(EnumTrieSearcher(trie).GetCasePrefixIDs("", vIds), trie.GetStringCount());
}

TEST(EnumTrieSearcher, ChangesTheCaseOfEachByteAsInTheWholeText) {
  // Lone lead bytes join with their neighbours to valid and to broken sequences. No piece holds a
  // NUL, at which the conversion of a C string would end.
  const char* const pieces[] = {"a",    "A", "é",    "É", "\xC3", "\xC4",
                                "\xE4", "1", "\x11", "ÿ", "中",   " "};
  const auto randomText = [&](std::mt19937& random) {
    std::string strText;
    for (uint32_t n = 1 + random() % 4; n > 0; --n) strText += pieces[random() % std::size(pieces)];
    return strText;
  };
  const auto upper = [](std::string strText) {
    ToUpperUTF8(strText.data());
    return strText;
  };
  std::mt19937 random(5);
  Strings strings;
  while (strings.size() < 300) strings.insert(randomText(random));
  const Bytes image = EnumTrieImage(strings);
  BinEnumTrie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);

  for (int nRound = 0; nRound < 300; ++nRound) {
    const std::string strPrefix = randomText(random);
    std::vector<uint32_t> vExpected;
    uint32_t nId = 0;
    for (const std::string& strText : strings) {
      ++nId;
      // The stored text is cut to the length of the prefix in bytes before its case changes, so a
      // character may be split, just as it is when the trie is walked byte by byte.
      if (upper(strText.substr(0, strPrefix.size())) == upper(strPrefix)) vExpected.push_back(nId);
    }
    std::vector<uint32_t> vIds;
    EnumTrieSearcher(trie).GetCasePrefixIDs(strPrefix, vIds);
    EXPECT_EQ(vIds, vExpected) << strPrefix;
  }
}

TEST(EnumTrieSearcher, MeetsNoEntryTwiceWhenChildAndSiblingCoincide) {
  constexpr BYTE kEntries = 100;
  Bytes image = {kEntries, 0, 0, 0, kEntries, 0, 0, 0};
  // Each entry has a child, which is the next entry, and a sibling at distance 1, which is the
  // same one. Following both links would double the work at each step, up to 2 to the power of 99
  // paths. No entry ends a word, so nothing may be found.
  for (int i = 0; i < kEntries; ++i) image.insert(image.end(), {'a', 1, 0, 0x40, 1, 0});
  BinEnumTrie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
  StringList vStrings;
  EnumTrieSearcher(trie).Prefix("", vStrings);
  EXPECT_THAT(vStrings, IsEmpty());
  std::vector<uint32_t> vIds;
  EXPECT_EQ(EnumTrieSearcher(trie).GetCasePrefixIDs(std::string(50, 'a'), vIds), 0u);
}

// The address is the distance to the next sibling, with 0 for none, and a child is at the next
// position. The number of descendants counts the words below, which a search adds when it skips to
// the sibling.
EnumEntry Inner(uint8_t nSymbol, uint32_t nAddress = 0, uint32_t nDescendants = 0) {
  return {nAddress, nDescendants, nSymbol, true, false};
}
EnumEntry Leaf(uint8_t nSymbol, uint32_t nAddress = 0) {
  return {nAddress, 0, nSymbol, false, true};
}
// Pointers give their target as an absolute position. A one-way pointer has the length 0 and does
// not come back; a two-way pointer stands for a run of nLength positions, after which the walk
// goes on behind the pointer.
EnumEntry OneWay(uint32_t nTarget) { return {nTarget}; }
EnumEntry TwoWay(uint32_t nTarget, uint8_t nLength) { return {nTarget, 0, nLength}; }

TEST(BinEnumLzTrie, ReadsAHandMadeImage) {
  // A position finds its entry through the index, so position 0 is the fourth entry, A. Packed
  // from the lowest bit, 3, 0, 2 and 1 give 0x0283. An entry uses six bytes, and the seventh,
  // 0xEE, is skipped because of the entry size.
  const Bytes image = {2,    0,    0, 0,    4, 0, 0,    0,  // strings and positions
                       3,                                // the index: 3, 0, 2, 1 in three bits each
                       0x83, 0x02,                       //
                       7,    0,    0, 0,    0,           // the entry size
                       'B',  0,    0, 0x80, 0, 0, 0xEE,  //
                       1,    1,    0, 0x00, 0, 0, 0xEE,  // stands for position 1
                       'C',  0,    0, 0x40, 0, 0, 0xEE,  //
                       'A',  2,    0, 0x40, 1, 0, 0xEE};
  BinEnumLzTrie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
  ExpectHolds(EnumLzTrieSearcher(trie), {"AB", "CB"});

  // These bytes raise the number of strings, the number of positions and the index width beyond
  // what can be valid, and make an entry smaller than its six bytes.
  for (const auto& [nOffset, nByte] : {std::pair(3, 1), {7, 0x80}, {8, 33}, {11, 5}}) {
    Bytes damaged = image;
    damaged[nOffset] = nByte;
    EXPECT_EQ(trie.Init(damaged.data(), damaged.size()), 0) << nOffset;
  }
}

TEST(EnumLzTrieSearcher, FollowsNestedPointersAndSiblingsOutOfARun) {
  // For Cxyz1, position 10 stands for 6 and 7, and 6 is itself a pointer to x and y. Position 11
  // then borrows only the 1 at position 3. The sibling of that 1 lies outside the run, so its
  // distance counts from the pointer, 11 + 1, and leads to 4 instead of 2. For E the sibling of 0
  // lies inside the run, so the walk goes on to position 15.
  const Bytes image = PackEnumLzTrie(
      {
          Inner('A', 5, 2), Inner('x'), Inner('y'), Leaf('1', 1), Leaf('2'),  // 0 to 4
          Inner('B', 4, 1), TwoWay(1, 2), Inner('z'), Leaf('3'),              // 5 to 8
          Inner('C', 4, 2), TwoWay(6, 2), TwoWay(3, 1), Leaf('4'),            // 9 to 12
          Inner('D', 3, 2), Leaf('0', 1), OneWay(8),                          // 13 to 15
          Inner('E'), TwoWay(14, 2),                                          // 16 and 17
      },
      9);
  BinEnumLzTrie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
  ExpectHolds(EnumLzTrieSearcher(trie),
              {"Axy1", "Axy2", "Bxyz3", "Cxyz1", "Cxyz4", "D0", "D3", "E0", "E3"});
}

TEST(EnumLzTrieSearcher, GivesUpOnCycles) {
  const std::vector<EnumEntry> cases[] = {{OneWay(0)},
                                          {TwoWay(0, 1)},
                                          {Inner('a'), OneWay(0)},
                                          {Inner('a', 2), OneWay(0), Inner('b'), OneWay(0)},
                                          {Inner('a', 1, 1), TwoWay(0, 2)}};
  for (const auto& vPositions : cases) {
    const Bytes image = PackEnumLzTrie(vPositions, 1000);
    BinEnumLzTrie trie;
    // A cycle does not keep an image from loading, so each search needs its own limit on steps. No
    // entry ends a word, although the image claims 1000 strings.
    ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
    const EnumLzTrieSearcher searcher(trie);
    EXPECT_EQ(searcher.GetIdFromString("az"), -1);
    EXPECT_EQ(searcher.GetStringFromId(1), "");
    StringList vStrings;
    searcher.Prefix("", vStrings);
    EXPECT_THAT(vStrings, IsEmpty());
  }
}

// A word at every depth, each deeper in a run than the last and with a sibling beyond the image: on
// the way to the n-th word every level tries that sibling, and the try leaves behind every run
// entered so far before it fails. The way in is short, but the tries together cost about n * n / 2
// steps, so a deep word is given up.
TEST(EnumLzTrieSearcher, CountsTheRunsThatMovesWhichFailLeaveBehind) {
  const EnumEntry wordAndChild = {1000, 0, 'a', true, true};
  // The run of position 1 includes that position itself, so each further letter lies one run
  // deeper.
  const Bytes image = PackEnumLzTrie({wordAndChild, TwoWay(0, 2)}, 5000);
  BinEnumLzTrie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
  const EnumLzTrieSearcher searcher(trie);
  EXPECT_EQ(searcher.GetStringFromId(100), std::string(100, 'a'));
  EXPECT_EQ(searcher.GetStringFromId(1000), "");
  EXPECT_EQ(searcher.GetStringFromId(5000), "");
}

// Without this the comparisons above could pass on images that hold no pointer at all.
TEST(EnumLzTrieImage, UsesBothKindsOfPointer) {
  const Bytes image = EnumLzTrieImage({"Atonga", "Btonga", "Ctongo"});
  BinEnumLzTrie trie;
  ASSERT_EQ(trie.Init(image.data(), image.size()), 1);
  std::vector<int> vLengths;
  EnumEntry entry;
  // The read fails after the last entry, which ends the loop.
  for (uint32_t i = 0; trie.GetEntryUseTrieIndex(i, entry); ++i) {
    if (entry.IsPointer()) vLengths.push_back(entry.nSymbol);
  }
  // The shared ending tonga needs no way back, hence the length 0. Ctongo shares only the four
  // letters tong and then goes on with its own o, so its pointer must return.
  EXPECT_THAT(vLengths, ElementsAre(0, 4));
}

}  // namespace
}  // namespace test
