#include "quilo/geocoding/address_records.h"

#include <gtest/gtest.h>

namespace quilo {
namespace {

TEST(AddressRecords, LinesHoldOnlyThePartsThatAreThere) {
  const struct {
    const char *szNumber, *szStreet, *szCross, *szCity, *szState, *szCode;
    const char *szLine1, *szLine2;
  } cases[] = {{"12", "Main St", "", "Elm", "OR", "97301", "12 Main St", "Elm, OR 97301"},
               {"", "Main St", "Oak Ave", "Elm", "", "97301", "Main St @ Oak Ave", "Elm 97301"},
               {"", "", "", "", "OR", "", "", "OR"},
               {"", "", "", "", "", "97301", "", "97301"}};
  for (const auto& c : cases) {
    FullAddress address;
    CombinedAddress& parts = address.m_combined;
    parts.m_strHouseNumber = c.szNumber;
    parts.m_strStreet = c.szStreet;
    parts.m_strCrossStreet = c.szCross;
    parts.m_strCity = c.szCity;
    parts.m_strState = c.szState;
    parts.m_strPostalCode = c.szCode;
    ConstructTwoBoxString(address);
    EXPECT_EQ(address.m_strLine1, c.szLine1);
    EXPECT_EQ(address.m_strLine2, c.szLine2);
  }
}

TEST(AddressRecords, APlaceIsDisplayedByItsType) {
  EXPECT_EQ(AdminCenter("97301").GetDisplayString(), "97301");
  AdminCenter place("Elm", "OR", "USA");
  EXPECT_EQ(place.GetDisplayString(), "Elm, OR");
  place.m_nType = AdminCenter::kUntyped;
  EXPECT_EQ(place.GetDisplayString(), "Elm, OR, USA");
}

}  // namespace
}  // namespace quilo
