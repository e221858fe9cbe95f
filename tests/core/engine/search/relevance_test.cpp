/*
 * Tests how brand names are ranked against a search text, how that ranking thins out a nearest
 * search, and which feature types get a distance. Shops writes a small map in which each brand is
 * a point feature, opens it and lends its reader to the tests.
 */
#include <gtest/gtest.h>

#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader_impl.h"
#include "engine/search/calc_distance.h"
#include "engine/search/calc_relevance.h"
#include "support/engine/shape_encodings.h"

namespace test {
namespace {

struct Brand {
  std::vector<std::string> vNames;
  int nScore = -1;
};

// Shops on the prime meridian, a thousandth of a degree apart, all filed under the key 7.
class Shops {
 public:
  explicit Shops(const std::vector<Brand>& vBrands, const char* szType = "PF") {
    MapWriter map;
    SetWriter& set = map.AddSet({szType});
    const int nShape = set.AddAttribute(PointAttribute());
    const int nName = set.AddAttribute(BrandAttribute());
    for (const Brand& brand : vBrands) {
      // The count is taken before the feature is added, so the first shop stands at latitude 0.
      const BinPoint point(0, 1000 * static_cast<int32_t>(set.FeatureCount()));
      const uint32_t nShop = set.AddFeature(point);
      set.Put(nShop, nShape, EncodePoint(point));
      set.Put(nShop, nName, EncodeBrand(brand.vNames, brand.nScore), {7});
    }
    RegisterShapeEncodings(m_data);
    // A constructor cannot use the ASSERT macros, which return from the function.
    EXPECT_EQ(m_data.Open(map), VESK_OK);
  }

  VeskReader& Reader() { return m_data.Reader(); }
  AttrValue* First(const char* szAttribute) {
    return Reader().GetFeatureAttribute({0, 0}, Reader().GetAttrId("PF", szAttribute));
  }

 private:
  TestDataset m_data;
};

TEST(RelevanceFilter, ClassesBrandsByTheWordsTheyShareWithThePattern) {
  // Sharing two words of three, or one of two, gives class 3. One of three is too little, and then
  // the brand's score decides: 50 meets the limit and gives class 4, 49 gives class 5. Words must
  // match whole, so lion finds nothing in Million Lions.
  const struct {
    const char* szPattern;
    Brand brand;
    int nClass, nScore;
    bool bPasses;
  } cases[] = {
      {"joes café", {{"Joe's  CAFÉ!"}, 90}, 0, 0, true},
      {"inn red", {{"Red Lion Inn"}}, 1, 0, true},
      {"red lion pub", {{"Red Lion Inn"}}, 3, 0, true},
      {"red pub", {{"Redder Red"}}, 3, 0, true},
      {"red fox pub", {{"Red Lion Inn"}, 49}, 5, 49, false},
      {"red fox pub", {{"Red Lion Inn"}, 50}, 4, 50, true},
      {"lion", {{"Million Lions"}}, 5, -1, false},
      {"red lion", {{"Red Fox", "Red Lion", "Lion Red"}}, 0, 0, true},
      {"red lion", {{"Red Lion", "---"}}, 0, 0, false},
      {"red lion", {{}, 90}, 5, 0, false},
  };
  for (const auto& c : cases) {
    Shops shops({c.brand});
    RelevanceFilter filter;
    filter.Initalize(c.szPattern);
    Relevance relevance;
    EXPECT_EQ(filter.Filter(relevance, shops.First("Name"), 50, 0), c.bPasses) << c.szPattern;
    EXPECT_EQ(relevance.m_eClass, c.nClass) << c.szPattern;
    EXPECT_EQ(relevance.m_nScore, c.nScore) << c.szPattern;
    // A point is no brand, so the filter must turn it down.
    EXPECT_FALSE(filter.Filter(relevance, shops.First("ShapePoint"), 50, 0));
  }
}

TEST(RelevanceFilter, KeepsOtherBrandsOutOfANearestSearch) {
  Shops shops({{{"Bakery"}, 10}, {{"7 Seas Grill"}}, {{"Tailor"}, 10}, {{"Seven"}, 60}});
  const auto search = [&](bool bFilter) {
    ResultSet results;
    shops.Reader().Query(results, "PF", BinPoint(0, 0), 50, bFilter, 1000, 1, "Name", "7 seas", "");
    std::vector<std::pair<double, int>> vHits;
    while (results.Next(false)) {
      const SearchResult& result = *results.GetSearchResult();
      vHits.emplace_back(result.GetFeatDistance(), result.GetFeatRelevance().m_eClass);
    }
    return vHits;
  };
  using Hits = std::vector<std::pair<double, int>>;
  // A thousandth of a degree is 111.3 metres, and fractions are cut off, so the third shop is at
  // 222. Bakery and Tailor drop out with their score of 10, while Seven stays with 60.
  EXPECT_EQ(search(true), (Hits{{111, 1}, {333, 4}}));
  EXPECT_EQ(search(false), (Hits{{0, 5}, {111, 5}, {222, 5}, {333, 5}}));
}

TEST(CalcDistance, MeasuresOnlyPointsOfInterestAndCityCentres) {
  for (const FeatType type : {"PF", "CC", "LF", "AF", "XX"}) {
    Shops shops({Brand()}, type.GetName());
    const CalcDistance distance(&shops.Reader().Impl());
    EXPECT_EQ(distance.Calc(type, {0, 0}, {0, 1000000}),
              type == "PF" || type == "CC" ? 111319 : kUnknownDistance);
    // The map holds one feature, so index 1 names none.
    EXPECT_EQ(distance.Calc(type, {0, 1}, {0, 0}), kUnknownDistance);
  }
  // Longitude shrinks with the cosine of the middle latitude, here 60 degrees: 2 squared plus (4 *
  // 0.5) squared is 8.
  EXPECT_NEAR(CalcDistance::Distance2(59, 10, 61, 14), 8, 1e-6);
}

}  // namespace
}  // namespace test
