// What the three kinds of BaseTrie have in common.
#include <gtest/gtest.h>

#include <random>

#include "support/utility/word_trie_writer.h"
#include "utility/trie/buffered_list_trie.h"
#include "utility/trie/buffered_lz_trie.h"
#include "utility/trie/prefix_trie.h"

namespace {

using Words = std::set<std::string>;
using Ids = std::vector<uint32_t>;

enum class Kind { kList, kLz, kPrefix };

// Meant for the two stored kinds. Any kind but kList gets an LZ image, so MakeTrie handles kPrefix
// before it comes here.
test::Bytes ImageOf(Kind eKind, const Words& words) {
  return eKind == Kind::kList ? test::WriteListTrie(words) : test::WriteLzTrie(words);
}

std::unique_ptr<BaseTrie> OpenImage(Kind eKind, const test::Bytes& image) {
  std::unique_ptr<BufferedTrie> pTrie;
  if (eKind == Kind::kList) pTrie = std::make_unique<BufferedListTrie>();
  if (eKind == Kind::kLz) pTrie = std::make_unique<BufferedLzTrie>();
  // The result is ignored on purpose of the damage tests: a refused image leaves a trie without
  // words, which they accept. For kPrefix the pointer would be null here, so that kind must not be
  // passed.
  pTrie->Open(test::ToPiece(image));
  return pTrie;
}

std::unique_ptr<BaseTrie> MakeTrie(Kind eKind, const Words& words) {
  if (eKind != Kind::kPrefix) return OpenImage(eKind, ImageOf(eKind, words));
  std::vector<std::string> vWords(words.begin(), words.end());
  // PrefixTrie has to bring the words into order itself. The default seed is fixed, so each run
  // inserts them in the same order.
  std::shuffle(vWords.begin(), vWords.end(), std::mt19937());
  auto pTrie = std::make_unique<PrefixTrie>();
  for (const std::string& strWord : vWords) pTrie->AddWord(strWord.data(), strWord.size(), 1);
  return pTrie;
}

// Few symbols, so that words share beginnings and endings.
Words RandomWords(std::mt19937& random, size_t nCount) {
  // There is no terminating null, so sizeof counts exactly the five symbols. The '\0' catches code
  // that treats words as C strings, and the two bytes above 127 catch comparisons of signed chars,
  // since std::string orders its bytes as unsigned.
  constexpr char kSymbols[] = {'\0', 'a', 'b', '\xC3', '\xFF'};
  Words words;
  // Five symbols in lengths 1 to 6 give 19530 different words; a larger count would never be
  // reached and the loop would not end.
  while (words.size() < nCount) {
    std::string strWord(1 + random() % 6, ' ');
    for (char& c : strWord) c = kSymbols[random() % sizeof kSymbols];
    words.insert(strWord);
  }
  return words;
}

Ids IdsWithPrefix(const Words& words, const std::string& strPrefix) {
  Ids vIds;
  uint32_t nId = 0;
  for (const std::string& strWord : words) {
    // Ids count from 1, while the keys of GetWord and GetKey count from 0.
    ++nId;
    if (strWord.compare(0, strPrefix.size(), strPrefix) == 0) vIds.push_back(nId);
  }
  return vIds;
}

Ids Matches(const BaseTrie& trie, const std::string& strText) {
  // The 99 must disappear, because GetMatchableEx replaces the list.
  Ids vIds = {99};
  const size_t nCount = trie.GetMatchableEx(strText, vIds);
  EXPECT_EQ(nCount, vIds.size());
  return vIds;
}

class WordTrie : public testing::TestWithParam<Kind> {};

TEST_P(WordTrie, AgreesWithASortedSet) {
  std::mt19937 random(1);
  for (const size_t nCount : {0, 1, 2, 30, 600}) {
    const Words words = RandomWords(random, nCount);
    const std::unique_ptr<BaseTrie> pTrie = MakeTrie(GetParam(), words);
    ASSERT_EQ(pTrie->GetWordCount(), nCount);

    uint32_t nExpectedKey = 0, nKey = 0;
    for (const std::string& strWord : words) {
      // GetWord appends, so the mark has to survive in front of the word.
      std::string strText = ">";
      ASSERT_TRUE(pTrie->GetWord(strText, nExpectedKey));
      ASSERT_EQ(strText, ">" + strWord);
      ASSERT_TRUE(pTrie->GetKey(strWord, nKey));
      ASSERT_EQ(nKey, nExpectedKey++);
      // Zero to five symbols from the start of a word in the trie, so at least that word matches.
      // substr stops at the end of a shorter word.
      const std::string strPrefix = strWord.substr(0, random() % 6);
      ASSERT_EQ(Matches(*pTrie, strPrefix), IdsWithPrefix(words, strPrefix));
    }

    // Drawn from the same symbols, so these words share beginnings with stored ones and some may
    // be stored themselves.
    for (const std::string& strWord : RandomWords(random, 200)) {
      ASSERT_EQ(pTrie->GetKey(strWord, nKey), words.count(strWord) == 1);
    }
    std::string strBeyond;
    EXPECT_FALSE(pTrie->GetWord(strBeyond, nCount));
    EXPECT_FALSE(pTrie->GetKey("", nKey));
  }
}

TEST_P(WordTrie, MatchesNearMisses) {
  const std::unique_ptr<BaseTrie> pTrie = MakeTrie(GetParam(), {"ab", "abd", "abe", "c", "ex"});
  // The ids are ab 1, abd 2, abe 3, c 4 and ex 5. "d" stops at the greater sibling e and matches
  // what lies below it. "bx" stops at c, which is a word, but "dx" stops at e, which is none, and
  // so finds nothing.
  const std::pair<std::string, Ids> cases[] = {
      {"aa", {1, 2, 3}},                // the last character falls before a sibling: all below that
      {"d", {5}},        {"abz", {1}},  // off the trie: the last word on the way
      {"abdx", {2}},     {"bx", {4}},  // which may be the greater sibling at which the walk stopped
      {"dx", {}},        {"z", {}},
  };
  for (const auto& [strText, vIds] : cases) EXPECT_EQ(Matches(*pTrie, strText), vIds) << strText;
}

TEST_P(WordTrie, ClonedCursorsMoveOnTheirOwn) {
  const std::unique_ptr<BaseTrie> pTrie = MakeTrie(GetParam(), {"ab", "c"});
  const std::unique_ptr<BaseTrieEntry> pCursor = pTrie->GetEntry();
  // GoRight leads to the first child and GoDown to the next sibling. The root has no sibling; from
  // a, the cursor goes down to c while the clone goes right to b.
  EXPECT_FALSE(pCursor->GoDown());
  ASSERT_TRUE(pCursor->GoRight());
  const std::unique_ptr<BaseTrieEntry> pClone = pCursor->Clone();
  ASSERT_TRUE(pCursor->GoDown());
  EXPECT_FALSE(pCursor->GoDown());
  EXPECT_FALSE(pCursor->GoRight());
  ASSERT_TRUE(pClone->GoRight());
  EXPECT_EQ(pCursor->GetSymbol(), 'c');
  EXPECT_EQ(pClone->GetSymbol(), 'b');
}

INSTANTIATE_TEST_SUITE_P(Kinds, WordTrie, testing::Values(Kind::kList, Kind::kLz, Kind::kPrefix));

class StoredWordTrie : public testing::TestWithParam<Kind> {
 protected:
  // Each first word begins the second of its pair, and the endings recur, so the LZ form has runs
  // to share.
  const Words m_words = {"east", "eastern", "north", "northern", "west", "western"};
  // Members are initialized in the order of their declaration, so m_words must stay above this
  // line.
  const test::Bytes m_image = ImageOf(GetParam(), m_words);
  // Damage to the middle of an LZ trie's head only changes its symbols.
  static constexpr size_t kBytesOfInterest = 120;
};

TEST_P(StoredWordTrie, GivesNoWrongWordWhenCutShort) {
  // The longest cut stops at the size of the image, which then is empty.
  for (size_t nCut = 1; nCut <= std::min(m_image.size(), kBytesOfInterest); ++nCut) {
    const auto pTrie = OpenImage(GetParam(), {m_image.begin(), m_image.end() - nCut});
    uint32_t nKey = 0;
    for (const std::string& strWord : m_words) {
      std::string strText;
      const bool bFound = pTrie->GetWord(strText, nKey++);
      // A lookup may fail on a short image, but then it must leave no partial word behind.
      ASSERT_EQ(strText, bFound ? strWord : "") << nCut;
    }
  }
}

TEST_P(StoredWordTrie, StaysWithinItsWordCountWhenABitFlips) {
  for (size_t nBit = 0; nBit < m_image.size() * 8; ++nBit) {
    // Skips the bytes that are neither among the first 120 nor the last 120; an image of up to 240
    // bytes is tested whole.
    if (nBit / 8 >= kBytesOfInterest && nBit / 8 + kBytesOfInterest < m_image.size()) continue;
    test::Bytes damaged = m_image;
    // The remainder is taken before the shift, so one bit of the byte changes.
    damaged[nBit / 8] ^= 1 << nBit % 8;
    const auto pTrie = OpenImage(GetParam(), damaged);
    for (const std::string& strWord : m_words) {
      const MatchRange matches = pTrie->GetMatchRange(strWord);
      // nLast is an id counted from 1 and may therefore equal the word count, unlike the key
      // below.
      ASSERT_LE(matches.nLast, pTrie->GetWordCount());
      uint32_t nKey = 0;
      ASSERT_TRUE(!pTrie->GetKey(strWord, nKey) || nKey < pTrie->GetWordCount());
      std::string strText;
      const bool bFound = pTrie->GetWord(strText, matches.nFirst - 1);
      // Damage may produce a different word, but success and a non-empty text must still go
      // together.
      ASSERT_NE(bFound, strText.empty());
    }
  }
}

// kPrefix is left out because it has no stored image.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredWordTrie, testing::Values(Kind::kList, Kind::kLz));

}  // namespace
