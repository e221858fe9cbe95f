/*
 * Pins the comma-separated text forms of StreetQuery and CityQuery in both directions, and checks
 * that a rejected text leaves a query as it was.
 */
#include <gtest/gtest.h>

#include "utility/text/city_query.h"
#include "utility/text/street_query.h"

namespace {

TEST(StreetQuery, WritesTenFieldsWithSixDigitCorners) {
  EXPECT_EQ(StreetQuery().ToQuery(), "1,,,,90,180,90,180,0,0");

  StreetQuery query(QueryType::kPrefix);
  query.m_adminId = {65534, 4000000000};
  query.m_strName = "MAIN ST";
  // The box holds millionths with x before y, while the text has y first: 37500000 is written as
  // 37.5 and 12 as 1.2e-05.
  query.SetBox({-122419416, 37500000, INT32_MIN, 12});
  query.m_nAdminKey = 4294967295;
  query.m_nSingleByte = 1;
  EXPECT_EQ(query.ToQuery(),
            "2,65534,4000000000,MAIN ST,37.5,-122.419,1.2e-05,-2147.48,4294967295,1");
}

TEST(StreetQuery, ReadsEveryField) {
  StreetQuery query;
  ASSERT_TRUE(query.ParseQuery("3,65543,4000000000,Main St,37.5,-122.25,91,1.2e-05,4294967295,1"));
  EXPECT_EQ(query.m_eType, QueryType::kFuzzy);
  // 65543 is 65536 + 7, and just its low 16 bits are kept.
  EXPECT_EQ(query.m_adminId, FeatureId(7, 4000000000));
  EXPECT_EQ(query.m_strName, "Main St");
  // The 91 in the text is limited to 90 degrees.
  EXPECT_EQ(query.m_box, BinRectangle(-122250000, 37500000, 12, 90000000));
  EXPECT_EQ(query.m_nAdminKey, 4294967295);
  EXPECT_EQ(query.m_nSingleByte, 1);

  ASSERT_TRUE(query.ParseQuery("x,9,,,x,x,x,x,x,x"));
  // The id is still the one from the first parse, 7 rather than 9, because its second half is
  // empty. The other unreadable fields become 0.
  EXPECT_EQ(query.ToQuery(), "0,7,4000000000,,0,0,0,0,0,0");
}

TEST(StreetQuery, IsUntouchedByATextWithoutTenFields) {
  // Nine fields and eleven; a comma inside the name is enough to make one too many.
  const char* texts[] = {nullptr, "", "2,1,1,A,0,0,0,0,7", "2,1,1,A,B,0,0,0,0,7,0"};
  for (const char* szText : texts) {
    StreetQuery query;
    EXPECT_FALSE(query.ParseQuery(szText));
    EXPECT_EQ(query.ToQuery(), StreetQuery().ToQuery());
  }
}

TEST(CityQuery, CarriesTheCityBeforeTheState) {
  const Admin sanJose("US", "CA", "SAN JOSE", "");
  EXPECT_EQ(CityQuery(QueryType::kPrefix, sanJose).ToQuery(), "2,US!SAN JOSE!CA!");

  CityQuery query;
  ASSERT_TRUE(query.ParseQuery("2,us!san jose!ca"));
  EXPECT_EQ(query.m_eType, QueryType::kPrefix);
  EXPECT_EQ(query.m_admin, sanJose);

  const char* malformed[] = {nullptr, "1", "1,US!CA", "1,US!A,B!CA"};
  for (const char* szText : malformed) EXPECT_FALSE(query.ParseQuery(szText));
  EXPECT_EQ(query.m_admin, sanJose);
}

}  // namespace
