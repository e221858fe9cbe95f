/*
 * Checks that packing loses nothing: random entries are put into an image, opened as a BinEnumTrie
 * and packed from there, and each entry is then stored back into its six bytes and compared with
 * the source.
 */
#include "utility/enum_trie/packed_enum_trie.h"

#include <gtest/gtest.h>

#include <random>

#include "support/common/bit_writer.h"
#include "utility/enum_trie/bin_enum_trie.h"

namespace test {
namespace {

// Links, about half of them with one bit changed, so that every field is the only odd one
// somewhere.
Bytes RandomEntries(uint32_t nCount) {
  std::mt19937 random(nCount);
  Bytes entries;
  for (uint32_t i = 0; i < nCount; ++i) {
    Bytes entry = {static_cast<BYTE>(random()), 0, 0, 0x40, 0, 0};
    // C++17 evaluates the right side of an assignment first, so the bit is drawn before the byte.
    // With the count as seed, each run gets the same entries.
    if (random() % 2) entry[random() % entry.size()] ^= 1 << random() % 8;
    entries.insert(entries.end(), entry.begin(), entry.end());
  }
  return entries;
}

TEST(PackedEnumTrie, KeepsEveryBitOfEveryEntry) {
  for (const uint32_t nCount : {0, 1, 31, 32, 33, 2000}) {
    const Bytes entries = RandomEntries(nCount);
    const Bytes image = BitWriter().U32(nCount).U32(nCount / 2).Append(entries).Data();
    BinEnumTrie trie;
    ASSERT_TRUE(trie.Init(image.data(), image.size()));

    const PackedEnumTrie packed(trie);
    ASSERT_EQ(packed.GetEntryCount(), nCount);
    EXPECT_EQ(packed.GetStringCount(), nCount / 2);
    Bytes unpacked(entries.size());
    for (uint32_t i = 0; i < nCount; ++i) {
      packed.GetEntry(i).Store(&unpacked[i * EnumEntry::kStoredBytes]);
    }
    EXPECT_EQ(unpacked, entries) << nCount;
  }
}

}  // namespace
}  // namespace test
