#include "support/map_builder/map_source.h"

#include <gmock/gmock.h>

#include "support/common/temp_dir.h"

namespace test {
namespace {

const std::string kCities = "country\tstate\tcity\tlat\tlon\nUSA\tOR\tElmford\t45.9\t-119.5\n";
const std::string kCodes = "code\tcountry\tstate\tcity\tlat\tlon\n";
const std::string kRoads =
    "country\tstate\tcity\tname\tleft_from\tleft_to\tright_from\tright_to\tshape\n";

std::string ErrorOf(const TempDir& folder) {
  try {
    ReadMapSource(folder.Path());
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no error";
}

TEST(MapSource, ReadsARoadWhateverEndsItsLine) {
  const TempDir folder;
  folder.WriteText("cities.tsv", kCities);
  folder.WriteText(
      "roads.tsv",
      kRoads + "USA\tOR\tElmford\tElm St\t\t\t98\t0\t45.90001 -119.5,-0.00007 3\r\n\n");
  const MapSource source = ReadMapSource(folder.Path());
  ASSERT_EQ(source.m_vRoads.size(), 1U);
  const SourceRoad& road = source.m_vRoads[0];
  EXPECT_EQ(road.m_strName, "Elm St");
  EXPECT_FALSE(road.m_left.m_bPresent);
  EXPECT_TRUE(road.m_right.m_bPresent && road.m_right.m_nFrom == 98 && road.m_right.m_nTo == 0);
  EXPECT_EQ(road.m_vShape, (std::vector<BinPoint>{{-119500000, 45900010}, {3000000, -70}}));
  EXPECT_TRUE(source.m_vPostalCodes.empty());
}

TEST(MapSource, NamesTheFileAndLineOfAFault) {
  const std::string strRoad = kRoads + "USA\tOR\tElmford\tElm St\t";
  const struct {
    const char* szFile;
    std::string strText;
    const char* szError;
  } cases[] = {
      {"cities.tsv", "", ":1: the header"},
      {"cities.tsv", kCities + "USA\tOR\tElmford\t1\t1\n", ":3: Elmford, OR, USA is listed twice"},
      {"cities.tsv", kCities + "\nUSA\tOR\tAsh\t1\n", ":4: 5 fields are needed, not 4"},
      {"cities.tsv", kCities + "USA\t\tAsh\t1\t1\n", ":3: a country, a state and a city"},
      {"cities.tsv", kCities + "USA\tOR\tAsh\t91\t1\n", ":3: 91 1 is not on the earth"},
      {"cities.tsv", kCities + "USA\tOR\tAsh\t1\tnan\n", ":3: 1 nan is not on the earth"},
      {"cities.tsv", kCities + "USA\tOR\tAsh\t1N\t1\n", ":3: \"1N\" is not a latitude"},
      {"postal_codes.tsv", kCodes + "1\tUSA\tWA\tElmford\t1\t1\n", ":2: Elmford, WA, USA is not"},
      {"postal_codes.tsv", kCodes + "\tUSA\tOR\tElmford\t1\t1\n", ":2: the postal code is empty"},
      {"roads.tsv", strRoad + "1\t\t\t\t1 1,2 2\n", ":2: \"\" is not a house number"},
      {"roads.tsv", strRoad + "\t\t-1\t9\t1 1,2 2\n", ":2: \"-1\" is not a house number"},
      {"roads.tsv", strRoad + "\t\t\t\t1 1\n", ":2: a shape needs two points"},
      {"roads.tsv", strRoad + "\t\t\t\t1 1,2\n", ":2: \"2\" is not a point"},
      {"roads.tsv", strRoad + "\t\t\t\t1 1,51.915 179.998,51.915 -179.998\n",
       ":2: a shape crosses the 180th meridian"},
  };
  for (const auto& c : cases) {
    const TempDir folder;
    folder.WriteText("cities.tsv", kCities);
    const std::string strPath = folder.WriteText(c.szFile, c.strText);
    EXPECT_THAT(ErrorOf(folder), testing::StartsWith(strPath + c.szError));
  }
  EXPECT_THAT(ErrorOf(TempDir()), testing::EndsWith("cities.tsv: cannot be opened"));
}

}  // namespace
}  // namespace test
