// The road searcher's lists of roads by their own "Street Name" and "Admin Area".
#include <gmock/gmock.h>

#include "common/attr/basic/attr_multi_name.h"
#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "quilo/geocoding/rd_searcher.h"
#include "support/engine/test_dataset.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// An encoding of one text for each of the four sections of names.
class FourNames final : public EncodedValue<AttrMultiName> {
 public:
  using EncodedValue::EncodedValue;

  // The four getters differ just in the section they read, and the sections follow the order in
  // which Decode reads the texts.
  int GetON(const SingleName** ppNames) const override { return Section(0, ppNames); }
  int GetAN(const SingleName** ppNames) const override { return Section(1, ppNames); }
  int GetRN(const SingleName** ppNames) const override { return Section(2, ppNames); }
  int GetEX(const SingleName** ppNames) const override { return Section(3, ppNames); }

  // Returns the bits read, which Measure passes on as the size of the record. The loop must
  // therefore read exactly the four texts that were written.
  int Decode(RecordCursor& in) override {
    for (SingleName& name : m_aNames) name.m_strName = in.TerminatedText();
    return in.BitsRead();
  }

 private:
  // Hands out a pointer into this object, so the names are good only while the value lives.
  int Section(size_t nSection, const SingleName** ppNames) const {
    *ppNames = &m_aNames[nSection];
    return 1;
  }

  SingleName m_aNames[4];
};

class FourNamesImpl final : public Encoding<FourNamesImpl, FourNames> {
 public:
  static constexpr EncodingId kId{"FourNames", 1};

 private:
  int Measure(RecordCursor& in) const override { return FourNames(nullptr).Decode(in); }
};

TEST(RoadNames, AreListedInOrderWithEachAreaOfTheirRoad) {
  MapWriter map;
  SetWriter& roads = map.AddSet({"RF"});
  const uint32_t nNamed = roads.AddFeature(BinPoint(1, 1)),
                 nBare = roads.AddFeature(BinPoint(2, 2));
  BitWriter names;
  // The texts that the searcher is given are in upper case, the map's names need not be.
  for (const char* szName : {"Mill Ln", "OLD MILL RD", "A 1", "MILL EXIT"}) {
    names.TerminatedText(szName);
  }
  roads.Put(nNamed, roads.AddAttribute(AttributeOf<FourNamesImpl>("Street Name")), names);
  // The number before each text is its length. A and B give the road two areas, so each name is
  // expected once for A and once for B.
  roads.Put(nNamed, roads.AddAttribute(AttributeOf<AdminAreaInfoStdImpl>("Admin Area")),
            BitWriter().TerminatedText("%IC=3,USA%L2=2,CA%L3+=1,A%L3-=1,B"));
  TestDataset data;
  data.Register<FourNamesImpl>();
  data.Register<AdminAreaInfoStdImpl>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  RdSearcher searcher(&data.Reader());
  // The ids are set directly, with no search before. The road without attributes comes first to
  // show that it adds nothing and does not end the listing.
  searcher.m_vRoadIds = {roads.Id(nBare), roads.Id(nNamed)};
  const Admin a("USA", "CA", "A", ""), b("USA", "CA", "B", "");

  std::vector<Road> vRoads;
  searcher.GetRoads(vRoads);
  // Without a search name, three names in two areas make six.
  EXPECT_EQ(vRoads.size(), 6u);
  vRoads.clear();
  searcher.m_strSearchName = "MILL";
  searcher.GetRoads(vRoads);
  // Each also holds for an empty list, so the size has to be checked as well. OLD MILL RD has the
  // text in its middle and is left out here, and so is MILL EXIT.
  EXPECT_THAT(vRoads, testing::Each(testing::Field(&Road::m_strName, "Mill Ln")));
  EXPECT_EQ(vRoads.size(), 2u);

  std::vector<Highway> vHighways;
  EXPECT_FALSE(searcher.GetHighway("MILL", Admin(), QueryType{4}, vHighways));
  // The fuzzy type also finds MILL inside a name, which brings in OLD MILL RD. The empty Admin
  // sets no limit on the area.
  EXPECT_TRUE(searcher.GetHighway("MILL", Admin(), QueryType::kFuzzy, vHighways));
  EXPECT_THAT(vHighways, ElementsAre(FieldsAre("Mill Ln", a), FieldsAre("Mill Ln", b),
                                     FieldsAre("OLD MILL RD", a), FieldsAre("OLD MILL RD", b)));
}

}  // namespace
}  // namespace test
