/*
 * Checks a list of address points, each with a position, the numbers in its text and the text
 * itself. The binary record stores the numbers, whereas the text form leaves them to be found by
 * parsing.
 */
#include <gmock/gmock.h>

#include "plugin/geocode_attr/point_address_std_impl.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST(PointAddress, JoinsPositionsNumbersAndTexts) {
  BitWriter record;
  // The count is followed by both positions, then the numbers of each address, then the texts.
  // Every number has its end in the text: in "12-14", 12 ends at 2 and 14 at 5.
  record.Align().U16(2).I32(-122000001).I32(37000002).I32(3).I32(-4);
  record.U8(2).U16(12).U8(2).U16(14).U8(5).U8(0);
  record.U8(5).Text("12-14").U8(4).Text("Rear");

  EncodingCheck<PointAddressStdImpl> check;
  const PointAddressStd& value = check.Decode(record);
  const PointAddressInfo* pAddresses = nullptr;
  ASSERT_EQ(value.GetOnePointAddress(&pAddresses), 2);
  EXPECT_EQ(pAddresses[0].m_position, BinPoint(-122000001, 37000002));
  EXPECT_EQ(pAddresses[0].m_numbers.m_nCount, 2u);
  EXPECT_THAT(pAddresses[0].m_numbers.m_vNumbers, ElementsAre(12, 14));
  EXPECT_THAT(pAddresses[0].m_numbers.m_vEndPositions, ElementsAre(2, 5));
  EXPECT_EQ(pAddresses[0].m_strText, "12-14");
  EXPECT_EQ(pAddresses[1].m_position, BinPoint(3, -4));
  EXPECT_EQ(pAddresses[1].m_numbers.m_nCount, 0u);
  EXPECT_EQ(pAddresses[1].m_strText, "Rear");
  EXPECT_EQ(check.Copy(record), record.Data());

  EXPECT_EQ(check.Decode(BitWriter().Align().U16(0)).GetOnePointAddress(&pAddresses), 0);
  EXPECT_EQ(pAddresses, nullptr);
  // 0xFFFF addresses are claimed with ten bytes behind the count.
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U16(0xFFFF).U64(0).U16(0)));
}

TEST(PointAddress, DerivesTheNumbersFromTheTextForm) {
  PointAddressStd value(nullptr);
  // The text gives latitude first and in degrees, the position longitude first and in millionths:
  // 37.5 becomes 37500000.
  const std::string strText = "12-14A:37.5,-122.25!7:1,2";
  ASSERT_TRUE(FromKivText(value, strText));
  const PointAddressInfo* pAddresses = nullptr;
  ASSERT_EQ(value.GetOnePointAddress(&pAddresses), 2);
  EXPECT_EQ(pAddresses[0].m_position, BinPoint(-122250000, 37500000));
  EXPECT_THAT(pAddresses[0].m_numbers.m_vNumbers, ElementsAre(12, 14));
  EXPECT_EQ(ToKivText(value), strText);
  EXPECT_FALSE(value.ToKiv(nullptr));

  // An address without a digit is refused, and the two addresses held before are gone as well.
  EXPECT_FALSE(FromKivText(value, "no number:1,2"));
  EXPECT_EQ(value.GetPointAddressCount(), 0);
  EXPECT_FALSE(value.FromKiv(nullptr, 0));
}

}  // namespace
}  // namespace test
