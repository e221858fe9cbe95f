/*
 * Checks which province names are listed for a rectangle or for a band around a line. Small maps
 * are written in memory and opened as a dataset, and the helper then searches their polygons.
 * Names are joined with a comma after each and a zero character at the end, so the expected texts
 * need the s suffix to keep that character.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/geometry/bin_band_hull.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "support/engine/shape_sets.h"
#include "support/plugin/encoding_check.h"
#include "utility/route/vesk_helper_ex.h"

namespace test {
namespace {

using namespace std::string_literals;

// Triangles side by side, of which the last has no name.
class ProvinceTags : public testing::Test {
 protected:
  void Open(const char* szNameAttribute) {
    MapWriter map;
    SetWriter& set = map.AddSet({"Province", kGeometryPolygon});
    const int nShape = set.AddAttribute(AreaAttribute());
    const int nName = set.AddAttribute(AttributeOf<SingleNameV3Impl>(szNameAttribute));
    int32_t x = 0;
    for (const char* szName : {"A", "B", ""}) {
      // Each triangle has its right angle at (x, 0) and legs of 100000, and gaps of 100000 lie
      // between them. A point belongs to it only where its distance from x plus its y is at most
      // 100000.
      const Points vRing = {{x, 0}, {x, 100000}, {x + 100000, 0}, {x, 0}};
      const uint32_t nFeature = set.AddFeature(BoundsOf(vRing));
      set.Put(nFeature, nShape, EncodeArea({vRing}));
      if (*szName) set.Put(nFeature, nName, BitWriter().TerminatedText(szName).TerminatedText(""));
      x += 200000;
    }
    RegisterShapeEncodings(m_data);
    m_data.Register<SingleNameV3Impl>();
    ASSERT_EQ(m_data.Open(map), VESK_OK);
  }

  std::string TagsOf(const BinRectangle& box) {
    std::string strTags = "old";
    VeskHelperEx::GetTagsByRect(box, strTags, &m_data.Reader());
    return strTags;
  }

  TestDataset m_data;
};

TEST_F(ProvinceTags, ListTheNamedProvincesThatAShapeMeets) {
  Open("Name");
  // The box meets all three triangles, but the unnamed one adds nothing. The order of the names is
  // left open.
  EXPECT_THAT(TagsOf({0, 0, 900000, 50000}), testing::AnyOf("A,B,\0"s, "B,A,\0"s));
  EXPECT_EQ(TagsOf({210000, 10000, 210010, 10010}), "B,\0"s);
  // This box lies within the bounds of A but beyond its slanted side, since 80000 + 80000 is more
  // than 100000. The shape decides, not its bounds.
  EXPECT_EQ(TagsOf({80000, 80000, 90000, 90000}), "\0"s);

  std::string strTags;
  // The line starts in the gap behind A, whose side is at x = 90000 for this height, and ends
  // inside B.
  VeskHelperEx::GetTagsByBandHull({100, {{150000, 10000}, {220000, 10000}}}, strTags,
                                  &m_data.Reader());
  EXPECT_EQ(strTags, "B,\0"s);
}

TEST_F(ProvinceTags, AreLeftAloneWhereProvincesHaveNoNames) {
  Open("Label");
  // Without an attribute called Name the output is not touched, which differs from finding no
  // province, where it becomes a lone zero character.
  EXPECT_EQ(TagsOf({0, 0, 900000, 50000}), "old");
}

// One province on each side of the 180th meridian, each in a set that ends on it.
TEST(ProvinceTagsByTheMeridian, ListTheProvincesOnBothSidesOfACorridorBesideIt) {
  MapWriter map;
  // Coordinates are millionths of a degree, so West spans 179 to 180 degrees and East -180 to
  // -179.
  for (const auto& [nWest, szName] :
       {std::pair(179000000, "West"), std::pair(-BinPoint::kMaxX, "East")}) {
    SetWriter& set =
        map.AddSet({"Province", kGeometryPolygon, {nWest, -1000000, nWest + 1000000, 1000000}});
    const int nShape = set.AddAttribute(AreaAttribute());
    const int nName = set.AddAttribute(AttributeOf<SingleNameV3Impl>("Name"));
    const Points vRing = {{nWest, -1000000},
                          {nWest, 1000000},
                          {nWest + 1000000, 1000000},
                          {nWest + 1000000, -1000000},
                          {nWest, -1000000}};
    const uint32_t nFeature = set.AddFeature(BoundsOf(vRing));
    set.Put(nFeature, nShape, EncodeArea({vRing}));
    set.Put(nFeature, nName, BitWriter().TerminatedText(szName).TerminatedText(""));
  }
  TestDataset data;
  RegisterShapeEncodings(data);
  data.Register<SingleNameV3Impl>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  // 200 m wide, 5 m from the meridian on either side.
  for (const int32_t x : {BinPoint::kMaxX - 50, -BinPoint::kMaxX + 50}) {
    std::string strTags;
    VeskHelperEx::GetTagsByBandHull({200, {{x, -1000}, {x, 1000}}}, strTags, &data.Reader());
    EXPECT_THAT(strTags, testing::AnyOf("West,East,\0"s, "East,West,\0"s)) << x;
  }
}

}  // namespace
}  // namespace test
