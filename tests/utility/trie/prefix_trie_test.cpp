/*
 * Builds PrefixTrie objects from weighted words and checks their word lists, their two kinds of
 * matching and the prefixes derived from the weights. MakeTrie fills a trie and WordsOf reads it
 * back as a sorted set. Ids in the expected results count the words in sorted order from 1,
 * whatever the order of insertion.
 */
#include "utility/trie/prefix_trie.h"

#include <gtest/gtest.h>

namespace {

using Words = std::set<std::string>;
using Ids = std::vector<uint32_t>;

PrefixTrie MakeTrie(const std::vector<std::pair<std::string, uint32_t>>& vWeightedWords) {
  PrefixTrie trie;
  for (const auto& [strWord, nWeight] : vWeightedWords) {
    EXPECT_TRUE(trie.AddWord(strWord.data(), strWord.size(), nWeight));
  }
  return trie;
}

Words WordsOf(const PrefixTrie& trie) {
  // The marker must be gone afterwards: GetWordList replaces the set.
  Words words = {"old"};
  trie.GetWordList(words);
  return words;
}

TEST(PrefixTrie, HoldsEachWordOnce) {
  // A word this long makes a chain of 100000 nodes, on which code that recurses once per symbol
  // could exhaust the stack.
  const std::string strLong(100000, 'x');
  PrefixTrie trie = MakeTrie({{"b", 1}, {"ab", 1}, {"b", 1}, {"a", 1}, {strLong, 1}});
  EXPECT_FALSE(trie.AddWord("c", 0, 1));
  EXPECT_FALSE(trie.AddWord(nullptr, 1, 1));
  EXPECT_EQ(trie.GetWordCount(), 4u);
  EXPECT_EQ(WordsOf(trie), (Words{"a", "ab", "b", strLong}));

  trie.Clean();
  EXPECT_EQ(trie.GetWordCount(), 0u);
  EXPECT_EQ(WordsOf(trie), Words{});
}

TEST(PrefixTrie, MatchesLongerAndShorterWords) {
  const PrefixTrie trie = MakeTrie({{"a", 1}, {"abc", 1}, {"abe", 1}, {"d", 1}});
  // The words have the ids a 1, abc 2, abe 3 and d 4. For "ab" the first method also returns the
  // shorter word a, the second just what lies below "ab". For "abd" the first falls back to a,
  // while the second takes abe, the next sibling after the missing d.
  const struct {
    std::string strKey;
    Ids vMatchable, vMatchableEx;
  } cases[] = {
      {"", {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"a", {1, 2, 3}, {1, 2, 3}},
      {"ab", {1, 2, 3}, {2, 3}},
      {"abe", {3}, {3}},
      {"abcd", {2}, {2}},
      {"abd", {1}, {3}},
      {"abz", {1}, {}},
      {"aa", {1}, {}},
      {"b", {}, {4}},
      {"z", {}, {}},
  };
  for (auto c : cases) {
    Ids vIds = {99};
    trie.GetMatchable(c.strKey.data(), c.strKey.size(), vIds);
    // GetMatchable appends behind the 99, whereas GetMatchableEx below replaces the list.
    c.vMatchable.insert(c.vMatchable.begin(), 99);
    EXPECT_EQ(vIds, c.vMatchable) << c.strKey;
    trie.GetMatchableEx(c.strKey.data(), c.strKey.size(), vIds);
    EXPECT_EQ(vIds, c.vMatchableEx) << c.strKey;
  }
}

TEST(PrefixTrie, BuildPrefixCutsOffHeavySubtrees) {
  // A quarter of the weight is 5. Below "a", 6 go to "ab" and 5 are left.
  const PrefixTrie trie =
      MakeTrie({{"abx", 3}, {"aby", 3}, {"ac", 4}, {"ad", 1}, {"ba", 3}, {"ba", 2}, {"c", 1}});
  PrefixTrie prefixes;
  EXPECT_FALSE(trie.BuildPrefix(prefixes, 1));
  ASSERT_TRUE(trie.BuildPrefix(prefixes, 4));
  // The weights 3 and 2 of the repeated "ba" add up to 5, which makes it a prefix and leaves
  // nothing for "b". The 1 of "c" is too light.
  EXPECT_EQ(WordsOf(prefixes), (Words{"a", "ab", "ba"}));

  // The prefixes carry those weights: only "ab" reaches a third of their 16.
  PrefixTrie heaviest;
  ASSERT_TRUE(prefixes.BuildPrefix(heaviest, 3));
  EXPECT_EQ(WordsOf(heaviest), Words{"ab"});
}

TEST(PrefixTrie, BuildPrefixExGathersLightSubtrees) {
  const PrefixTrie trie = MakeTrie({{"a", 2},
                                    {"bx", 3},
                                    {"c", 1},
                                    {"d", 1},
                                    {"da", 2},
                                    {"db", 2},
                                    {"dc", 1},
                                    {"e", 9},
                                    {"f", 1}});
  PrefixTrie prefixes = MakeTrie({{"old", 1}});
  ASSERT_TRUE(trie.BuildPrefixEx(prefixes, 5));
  // The weights sum to 22, a fifth of which counts as 5. Neighbours are added up until they reach
  // it, and the last one names the group: a and bx make 5 under "b". The subtree of d weighs 6 and
  // is split, so c stays alone before it; d, da and db make 5 under "db", and dc is left over.
  EXPECT_EQ(WordsOf(prefixes), (Words{"b", "c", "db", "dc", "e", "f"}));

  // A light word gets no prefix of its own, but adds its weight to the heavy one below it.
  ASSERT_TRUE(MakeTrie({{"ax", 4}, {"ay", 3}, {"az", 1}, {"b", 2}, {"bc", 3}, {"bcd", 9}})
                  .BuildPrefixEx(prefixes, 5));
  // ax and ay make 7 under "ay". The subtree of b weighs 14 and is split, so az stays alone; then
  // the 2 of b and the 3 of bc make the 5 for "bc".
  EXPECT_EQ(WordsOf(prefixes), (Words{"ay", "az", "bc", "bcd"}));
}

}  // namespace
