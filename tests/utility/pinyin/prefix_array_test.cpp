/*
 * Checks a sorted table of texts that is searched in place, either by text or by a 16-bit
 * homophone key. MakeBlock lays out the bytes, and Bind or Set points the array at them without a
 * copy of its own to fall back on. A table of n texts has n + 1 entries, since each text ends
 * where the next one starts.
 */
#include "utility/pinyin/prefix_array.h"

#include <gtest/gtest.h>

#include "support/common/bit_writer.h"

namespace {

constexpr uint32_t kTableOffset = 1;

// A table at an odd offset, followed by its texts. Entry i has the match value 10 + i.
test::Bytes MakeBlock(const std::vector<std::string>& vTexts) {
  test::BitWriter block;
  block.U8(0);
  std::string strPool;
  for (size_t i = 0; i <= vTexts.size(); ++i) {
    // Offsets count from the start of the block. With four texts the pool starts at 1 + 8 * 5 =
    // 41, and the extra last entry holds the end of the last text.
    block.U32(10 + i).U32(kTableOffset + 8 * (vTexts.size() + 1) + strPool.size());
    if (i < vTexts.size()) strPool += vTexts[i];
  }
  return block.Text(strPool).Data();
}

TEST(PrefixArray, SearchesByUnsignedBytes) {
  // The first byte of 北 is above 0x7F, so this order holds only if bytes compare as unsigned.
  const test::Bytes block = MakeBlock({"B", "BA", "D", "北"});
  PrefixArray array;
  ASSERT_TRUE(array.Bind(block.data(), block.size(), kTableOffset, 4));
  const struct {
    const char* szText;
    int nLower, nUpper;
    uint32_t nFound;
  } cases[] = {{"A", 0, 0, 0}, {"B", 0, 1, 0}, {"BA", 1, 2, 1},
               {"C", 2, 2, 1}, {"Z", 3, 3, 2}, {"北京", 4, 4, 3}};
  for (const auto& c : cases) {
    // Find gives UpperBound - 1, but not less than 0: C has the upper bound 2 and finds entry 1,
    // while A comes before all texts and still gets 0.
    EXPECT_EQ(array.LowerBound(c.szText), c.nLower) << c.szText;
    EXPECT_EQ(array.UpperBound(c.szText), c.nUpper) << c.szText;
    EXPECT_EQ(array.Find(c.szText), c.nFound) << c.szText;
  }

  EXPECT_EQ(array.Prefix(3), "北");
  EXPECT_EQ(array.Prefix(1, 1), "B");
  EXPECT_EQ(array.Prefix(4), "");
  // The end entry has a match value but no text, so index 4 is valid and index 5 is not.
  EXPECT_EQ(array.GetMatch(4), 14u);
  EXPECT_EQ(array.GetMatch(5), 0u);
  EXPECT_TRUE(array.IsValidIndex(4));
  EXPECT_FALSE(array.IsValidIndex(5));
  EXPECT_FALSE(array.IsValidIndex(-1));
}

TEST(PrefixArray, SearchesByHomophoneKey) {
  // The two bytes form a key with the low byte first, and the entries are sorted by that number:
  // 0x01FF, 0x0201, 0x8001, 0xFFFF. The last means no key, so it is not found although it is
  // there.
  const test::Bytes block = MakeBlock({"\xFF\x01", "\x01\x02", "\x01\x80", "\xFF\xFF"});
  PrefixArray array;
  ASSERT_TRUE(array.Bind(block.data(), block.size(), kTableOffset, 4));
  const std::pair<uint16_t, int> cases[] = {{0x01FF, 0}, {0x0201, 1},  {0x8001, 2},
                                            {0, -1},     {0x0200, -1}, {0xFFFF, -1}};
  for (const auto& [nKey, nIndex] : cases) EXPECT_EQ(array.Find(nKey), nIndex) << nKey;
  EXPECT_EQ(array.PrefixForPinyin(4), kNoHomophone);
}

TEST(PrefixArray, FindsNothingOnceUnbound) {
  const test::Bytes block = MakeBlock({"AA", "BB"});
  PrefixArray array;
  array.Set(&block[kTableOffset], reinterpret_cast<const char*>(block.data()), 2);
  EXPECT_TRUE(array.Validate());
  array.Set(nullptr, nullptr, 0);
  EXPECT_FALSE(array.Validate());
  // Size keeps the old count, so it can't tell whether the array is bound; Validate can.
  EXPECT_EQ(array.Size(), 2u);
  EXPECT_EQ(array.UpperBound("B"), 0);
  EXPECT_EQ(array.Find(uint16_t{0x4141}), -1);
  EXPECT_EQ(array.Prefix(0), "");
  EXPECT_EQ(array.GetMatch(0), 0u);
}

TEST(PrefixArray, BindRefusesWhatLeavesTheBlock) {
  test::Bytes block = MakeBlock({"AA", "BB"});
  PrefixArray array;
  EXPECT_FALSE(array.Bind(block.data(), block.size() - 1, kTableOffset, 2));
  // In 32 bits, UINT32_MAX + 1 entries wrap to 0, so the table size must be worked out in a wider
  // type or checked first.
  EXPECT_FALSE(array.Bind(block.data(), block.size(), kTableOffset, UINT32_MAX));
  EXPECT_FALSE(array.Bind(block.data(), block.size(), UINT32_MAX, 2));
  block[kTableOffset + 4] = 0xFF;  // the first text starts behind its end
  EXPECT_FALSE(array.Bind(block.data(), block.size(), kTableOffset, 2));
  EXPECT_FALSE(array.Validate());
}

}  // namespace
