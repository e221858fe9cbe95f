/*
 * Checks BufferedListTrie against a hand-written byte image and against copies of it with one byte
 * changed, and then how ResourcePiece holds on to its buffer.
 */
#include "utility/trie/buffered_list_trie.h"

#include <gtest/gtest.h>

#include "support/utility/word_trie_writer.h"

namespace {

// The words a, ab and b in records of three bytes: the symbol, the sibling and the count in four
// bits each, and the flags.
const test::Bytes kImage = {3,   0,    0, 0, 4, 4, 24, 0,  //
                            0,   0x30, 1,                  //
                            'a', 0x23, 3,                  //
                            'b', 0x10, 2,                  //
                            'b', 0x10, 2};

test::Bytes With(size_t nOffset, BYTE nValue) {
  test::Bytes image = kImage;
  image[nOffset] = nValue;
  return image;
}

TEST(BufferedListTrie, ReadsAnImageUntilItIsClosed) {
  BufferedListTrie trie;
  ASSERT_TRUE(trie.Open(test::ToPiece(kImage)));
  std::string strWords;
  // GetWord appends, so the words gather in one string. The loop ends at key 3, the first without
  // a word.
  for (uint32_t nKey = 0; trie.GetWord(strWords, nKey); ++nKey) strWords += ' ';
  EXPECT_EQ(strWords, "a ab b ");

  EXPECT_TRUE(trie.Close());
  EXPECT_EQ(trie.GetEntry(), nullptr);
  EXPECT_TRUE(trie.GetMatchRange("").IsEmpty());
}

TEST(BufferedListTrie, RefusesAnImpossibleHead) {
  const test::Bytes images[] = {{},          test::Bytes(7), With(0, 5),
                                With(4, 33), With(6, 0),     With(6, 17)};
  for (const test::Bytes& image : images) {
    BufferedListTrie trie;
    EXPECT_FALSE(trie.Open(test::ToPiece(image)));
    EXPECT_EQ(trie.GetWordCount(), 0u);
  }
  // A head of eight zero bytes without records is a valid trie.
  EXPECT_TRUE(BufferedListTrie().Open(test::ToPiece(test::Bytes(8))));
}

TEST(BufferedListTrie, DoesNotFollowASiblingLinkBackwards) {
  BufferedListTrie trie;
  // Byte 18 is in the last record, the b beside a. The value 0x11 keeps its count of 1 but makes
  // record 1, the a, its sibling, so a search for "z" would go round between the two forever.
  ASSERT_TRUE(trie.Open(test::ToPiece(With(18, 0x11))));
  uint32_t nKey = 0;
  EXPECT_FALSE(trie.GetKey("z", nKey));
  EXPECT_TRUE(trie.GetKey("ab", nKey));
}

TEST(ResourcePiece, KeepsItsBufferAndStaysInsideIt) {
  BufferedResource resource;
  resource.Reset(4);
  resource.GetData()[3] = 7;
  const ResourcePiece last(resource, 3, 1);
  EXPECT_TRUE(ResourcePiece(resource, 3, 2).IsEmpty());
  // In 32 bits UINT32_MAX + 2 wraps round to 1, which would seem to fit into the four bytes.
  EXPECT_TRUE(ResourcePiece(resource, UINT32_MAX, 2).IsEmpty());

  resource.Reset(0);
  EXPECT_EQ(resource.GetData(), nullptr);
  // The piece shares ownership of the old buffer, so its byte outlives the reset.
  EXPECT_EQ(*last.GetData(), 7);
}

}  // namespace
