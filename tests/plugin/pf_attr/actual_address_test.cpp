/*
 * Decodes a record of two addresses, a count byte followed by three terminated texts for each, and
 * checks the field order, an exact copy and the empty list.
 */
#include <gtest/gtest.h>

#include "plugin/pf_attr/actual_address_std_impl.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

TEST(ActualAddress, StoresTheStreetFirstAndTheHouseNumberLast) {
  BitWriter record;
  record.Align().U8(2);
  for (const char* szText : {"Elm St", "eng", "12A", "", "", ""}) record.TerminatedText(szText);

  EncodingCheck<ActualAddressStdImpl> check;
  const ActualAddress* pAddresses = nullptr;
  ASSERT_EQ(check.Decode(record).GetAddress(&pAddresses), 2);
  EXPECT_EQ(pAddresses[0].m_strStreetName, "Elm St");
  EXPECT_EQ(pAddresses[0].m_strExtra, "eng");
  EXPECT_EQ(pAddresses[0].m_strHouseNumber, "12A");
  EXPECT_EQ(pAddresses[1].m_strStreetName, "");
  EXPECT_EQ(check.Copy(record), record.Data());

  // pAddresses still points at the two addresses from above, so this also shows that an empty list
  // resets it.
  EXPECT_EQ(check.Decode(BitWriter().Align().U8(0)).GetAddress(&pAddresses), 0);
  EXPECT_EQ(pAddresses, nullptr);
}

}  // namespace
}  // namespace test
