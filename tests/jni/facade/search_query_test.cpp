#include "facade/search_query.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Reverse(const std::string& strLocation) {
  return R"(={"rgc_search_query": {"location": )" + strLocation + "}}";
}

std::string Address(const std::string& strLines) {
  return R"(={"address_search_query": {"lines": )" + strLines + "}}";
}

TEST(SearchQuery, TruncatesAPositionTowardZero) {
  const SearchQuery query = ParseSearchQuery(Reverse(R"({"lon": -0.000009, "lat": 0.123459})"));
  ASSERT_TRUE(std::holds_alternative<ReverseQuery>(query));
  EXPECT_EQ(std::get<ReverseQuery>(query).m_position.m_nLat, 12345);
  EXPECT_EQ(std::get<ReverseQuery>(query).m_position.m_nLon, 0);
}

TEST(SearchQuery, FindsTheAddressLinesByPositionAlone) {
  const SearchQuery query = ParseSearchQuery(Address(R"([{"a": 1, "b": "1 Elm St"}, [0, ""]])"));
  ASSERT_TRUE(std::holds_alternative<AddressQuery>(query));
  EXPECT_EQ(std::get<AddressQuery>(query).m_strStreetLine, "1 Elm St");
  EXPECT_EQ(std::get<AddressQuery>(query).m_strPlaceLine, "");
}

TEST(SearchQuery, RefusesMalformedDocuments) {
  const std::string texts[] = {
      "",
      "={",
      "={}",
      R"(={"poi_search_query": {}})",
      Reverse(R"({"lat": 1, "lon": 2})").substr(1),
      Reverse(R"({"lat": 1, "lon": 2, "alt": 3})"),
      Reverse(R"({"Lat": 1, "lon": 2})"),
      Reverse(R"({"lat": "1", "lon": 2})"),
      Reverse(R"({"lat": 90.1, "lon": 2})"),
      Reverse(R"({"lat": 1, "lon": 1e999})"),
      Reverse("[1, 2]"),
      Address(R"([[0, "a"]])"),
      Address(R"([[0, "a"], [0, "b"], [0, "c"]])"),
      Address(R"([[0, "a"], [0, 7]])"),
      Address(R"([[0, "a"], ["b"]])"),
      Address(std::string(100000, '[')),
  };
  for (const std::string& strText : texts) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ParseSearchQuery(strText)))
        << strText.substr(0, 100);
  }
}

TEST(ConvertLocation, ReadsLatitudeThenLongitude) {
  BaseIntLatLon position;
  ASSERT_TRUE(ConvertLocation(" \t1.5,\n-2 and more", position));
  EXPECT_EQ(position.m_nLat, 150000);
  EXPECT_EQ(position.m_nLon, -200000);
}

TEST(ConvertLocation, LeavesThePositionAloneForAnythingElse) {
  for (const char* szText : {"", "1", "1,", ",2", "1 ,2", "1;2", "nan,0", "0,inf", "0,180.01",
                             "0x2E.4CCCCCCCCCCCDp0,-0x77.E666666666666p0", "1,0X2"}) {
    BaseIntLatLon position{7, 8};
    EXPECT_FALSE(ConvertLocation(szText, position)) << szText;
    EXPECT_EQ(position.m_nLat, 7) << szText;
  }
}

}  // namespace
