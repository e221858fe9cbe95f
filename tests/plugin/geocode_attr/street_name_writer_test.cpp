/*
 * Writes a map with StreetNameWriter and queries it through the reader, to check that the keys a
 * street is filed under are those the plugin asks for. Records and keys come from one writer that
 * was given the whole list of streets.
 */
#include "support/plugin/street_name_writer.h"

#include <gmock/gmock.h>

#include "engine/query/result_set.h"
#include "plugin/geocode_attr/street_name_lz_trie_v3_impl.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(StreetNameIndex, FindsStreetsWithinAnAreaOrAnywhere) {
  // The map has no set of areas; the numbers 0 and 7 reach it through the keys.
  const std::vector<StreetNameWriter::Street> vStreets = {{0, "N Main St"},   {0, "Maple Ave"},
                                                          {0, "Elm St"},      {0, "West"},
                                                          {7, "Main Street"}, {7, "Oak Rd"}};
  const StreetNameWriter names(vStreets);
  MapWriter map;
  SetWriter& set = map.AddSet({"ST"});
  const int nName = set.AddAttribute(names.Attribute());
  for (const auto& [nArea, strName] : vStreets) {
    set.Put(set.AddFeature(BinPoint(5, 5)), nName, names.Record(strName),
            names.Keys(nArea, strName));
  }
  TestDataset data;
  data.Register<StreetNameLzTrieV3Impl>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  const auto find = [&](std::string strQuery) {
    // Completes the ten fields of a query, with admin key 0 and 1 in the last field.
    strQuery += ",0,0,0,0,0,1";
    ResultSet hits;
    data.Reader().Query(hits, FeatType("ST"), false, "Street Name", strQuery.c_str(), "");
    // A vector keeps repeats, so a street returned twice would fail the match below.
    std::vector<std::string> vFound;
    for (FeatureId id; hits.Next(true);) {
      hits.GetFeatureId(id);
      vFound.push_back(data.Reader().GetAttribute<AttrSingleName>(id, "Street Name")->GetName());
    }
    return vFound;
  };
  EXPECT_THAT(find("1,1,0,main street"), UnorderedElementsAre("N Main St"));
  EXPECT_THAT(find("1,1,7,main st"), UnorderedElementsAre("Main Street"));
  EXPECT_THAT(find("1,1,0,west"), UnorderedElementsAre("West"));
  EXPECT_THAT(find("2,1,0,ma"), UnorderedElementsAre("N Main St", "Maple Ave"));
  // Without an area the streets of both areas are found, as N Main St and Main Street come down to
  // one name.
  EXPECT_THAT(find("1,,,main st"), UnorderedElementsAre("N Main St", "Main Street"));
  // Elm St lies in area 0, and area 7 does not borrow it.
  EXPECT_THAT(find("1,1,7,elm st"), IsEmpty());
}

}  // namespace
}  // namespace test
