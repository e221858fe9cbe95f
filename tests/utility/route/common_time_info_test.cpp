/*
 * Checks the shared tables of time periods and time zones from both sides: a generator collects
 * them, sorts them and writes one block, and a reader resolves the indexes in a feature's rules
 * against that block. Indexes start at 1, and 0 means not found. The generator must have produced
 * its data before it can give an index. SampleBlock is the block that both sides are held to.
 */
#include <gtest/gtest.h>

#include "support/common/bit_writer.h"
#include "utility/route/common_time_info_gen.h"
#include "utility/route/common_time_info_rdr.h"

namespace test {
namespace {

// The first call only tells the size. The second gets three bytes too many and must lower nSize to
// what it wrote, and one byte too few must fail.
Bytes BlockOf(CommonTimeInfoGen& generator) {
  Bytes block(generator.GenCommonData() + 3);
  auto nSize = static_cast<uint32_t>(block.size());
  EXPECT_TRUE(generator.GenCommonData(block.data(), nSize));
  block.resize(nSize);
  --nSize;
  EXPECT_FALSE(generator.GenCommonData(block.data(), nSize));
  return block;
}

// Periods {9}, {1, 2} and {0x80}; zones +1 and -5.
Bytes SampleBlock() {
  BitWriter block;
  // The first two numbers count offsets, one more than the entries: 4 for three periods and 3 for
  // two zones. The periods end at 1, 3 and 4; the zones take 8 and 9 bytes, the second having one
  // daylight byte, so they end at 8 and 17.
  block.U32(4).U32(3).U32(0).U32(1).U32(3).U32(4).U32(0).U32(8).U32(17);
  return block.Append({9, 1, 2, 0x80}).I32(1).I32(0).I32(-5).I32(60).U8(7).Data();
}

// After 3 bits to skip come a rule count, a zone index, and the id and period index of the one
// rule: 16 + 16 + 32 + 16 = 80 bits.
Bytes Rules(uint32_t nZone, uint32_t nPeriod) {
  return BitWriter().Bits(0, 3).U16(1).U16(nZone).U32(77).U16(nPeriod).Data();
}

TEST(CommonTimeInfoGen, OrdersEntriesByFallingCountThenByFallingValue) {
  const TimeRelatedInfo west = {{-5, 60, {7}}, {{1, {0x80}}, {2, {9}}, {3, {9}}}};
  const TimeRelatedInfo east = {{1, 0, {}}, {{4, {1, 2}}}};
  // A zone without rules is left out, so the block has two zones.
  const TimeRelatedInfo withoutRules = {{8, 0, {}}, {}};
  CommonTimeInfoGen generator;
  EXPECT_EQ(BlockOf(generator), Bytes(8));
  for (const auto* pInfo : {&west, &east, &withoutRules}) generator.AddTimeRelatedInfo(pInfo);
  generator.AddTimeRelatedInfo(nullptr);
  EXPECT_EQ(generator.GetTimeZoneIndex(west.m_zone), 0);

  testing::internal::CaptureStdout();
  // Period {9} is used twice and comes first. {0x80} comes after {1, 2}, although 0x80 is the
  // greater number as an unsigned byte.
  EXPECT_EQ(BlockOf(generator), SampleBlock());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[CommonTimeInfoGen]Number of Common Time Restriction is: 3\n"
            "[CommonTimeInfoGen]Number of Common Time Zone is: 2\n");
  // The id plays no part in the lookup; the period alone does.
  EXPECT_EQ(generator.GetTimeRestrictionIndex({0, {0x80}}), 3);
  EXPECT_EQ(generator.GetTimeRestrictionIndex({0, {1}}), 0);
  EXPECT_EQ(generator.GetTimeZoneIndex(west.m_zone), 2);
}

TEST(CommonTimeInfoGen, RefusesMoreEntriesThanItCanNumber) {
  TimeRelatedInfo info;
  // This makes 65536 different periods, one more than 16-bit indexes from 1 to 65535 can number.
  for (uint32_t i = 0; i <= UINT16_MAX; ++i) {
    info.m_vRestrictions.push_back({i, BitWriter().U16(i).Data()});
  }
  CommonTimeInfoGen generator;
  generator.AddTimeRelatedInfo(&info);
  EXPECT_EQ(generator.GenCommonData(), 0u);
}

TEST(CommonTimeInfoRdr, ResolvesOnlyIndexesThatTheTablesHave) {
  const Bytes block = SampleBlock();
  CommonTimeInfoRdr reader;
  ASSERT_TRUE(reader.Init(block.data(), block.size()));
  // The three old restrictions must be replaced by the single one in the rules.
  TimeRelatedInfo info = {{}, {{}, {}, {}}};
  ASSERT_EQ(reader.GetTimeRelatedInfo(Rules(2, 2).data(), 3, info), 80);
  EXPECT_EQ(info.m_zone.m_nOffset, -5);
  EXPECT_EQ(info.m_zone.m_nDaylightShift, 60);
  EXPECT_EQ(info.m_zone.m_vDaylightPeriod, Bytes{7});
  ASSERT_EQ(info.Count(), 1u);
  EXPECT_EQ(info.m_vRestrictions[0].m_nId, 77u);
  EXPECT_EQ(info.m_vRestrictions[0].m_vPeriod, (Bytes{1, 2}));

  for (const Bytes& rules : {Rules(0, 1), Rules(3, 1), Rules(1, 0), Rules(1, 4)}) {
    EXPECT_EQ(reader.GetTimeRelatedInfo(rules.data(), 3, info), 0);
  }
  reader.Reset();
  EXPECT_EQ(reader.GetTimeRelatedInfo(Rules(1, 1).data(), 3, info), 0);
}

TEST(CommonTimeInfoRdr, RefusesDamagedTables) {
  CommonTimeInfoRdr reader;
  const Bytes block = SampleBlock();
  for (uint32_t nBytes = 0; nBytes < block.size(); ++nBytes) {
    EXPECT_FALSE(reader.Init(block.data(), nBytes)) << nBytes;
  }
  // The end of the first period beyond the data, and a first zone too short for its numbers.
  for (const auto& [nPosition, nOffset] : {std::pair(12, 200), std::pair(28, 7)}) {
    Bytes damaged = block;
    damaged[nPosition] = nOffset;
    // Init accepts these tables, as the bad offsets are found when an entry is looked up.
    ASSERT_TRUE(reader.Init(damaged.data(), damaged.size()));
    TimeRelatedInfo info;
    EXPECT_EQ(reader.GetTimeRelatedInfo(Rules(1, 1).data(), 3, info), 0);
  }
}

}  // namespace
}  // namespace test
