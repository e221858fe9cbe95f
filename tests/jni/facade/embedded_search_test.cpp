/*
 * Runs address, reverse and city suggestion requests through the facade against a freshly built
 * map of the sample town. The fixture starts the shared search object on that map before each test
 * and clears the services afterwards, since the object itself outlives the test. Small builders
 * make the requests, and the tests check the text, position, paging and count of what comes back.
 * A null response and a response with no results are different outcomes here, and both are tested.
 */
#include "facade/embedded_search.h"

#include <gmock/gmock.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "quilo/service/service_manager.h"
#include "support/common/temp_dir.h"
#include "support/facade/running_library.h"
#include "support/map_builder/map_builder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EmbeddedSearchTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BuildMap(test::ReadMapSource(test::SampleTownFolder()), m_map.Path());
    // The map has to be written before this call. A failure here skips the test body, but TearDown
    // still runs.
    ASSERT_TRUE(m_search.Initialize(m_map.Path(), m_map.Path()));
  }

  void TearDown() override { quilo::ServiceManager::GetInstance()->Clear(); }

  // Both texts go into the JSON unescaped, so they must not contain quotes or backslashes.
  static proto::EntitySearchRequest Address(const std::string& strStreet,
                                            const std::string& strPlace) {
    proto::EntitySearchRequest request;
    request.set_query(R"(={"address_search_query": {"lines": [[0, ")" + strStreet + R"("], [0, ")" +
                      strPlace + R"("]]}})");
    return request;
  }

  // The argument is the inside of the location object, keys included, such as "lat": 0, "lon": 0.
  static proto::EntitySearchRequest Reverse(const std::string& strLocation) {
    proto::EntitySearchRequest request;
    request.set_query(R"(={"rgc_search_query": {"location": {)" + strLocation + "}}}");
    return request;
  }

  static proto::EntitySuggestionsRequest Cities(const std::string& strKeyword) {
    proto::EntitySuggestionsRequest request;
    request.set_type(proto::SUGGESTIONS_TYPE_CITY);
    request.set_keyword(strKeyword);
    request.set_current_location("45.9,-119.5");
    return request;
  }

  static std::vector<std::string> Names(const proto::EntitySearchResponse& response) {
    std::vector<std::string> vNames;
    for (const auto& result : response.result()) vNames.push_back(result.entity().name());
    return vNames;
  }

  test::TempDir m_map;
  EmbeddedSearch& m_search = *EmbeddedSearch::GetInstance();
};

TEST_F(EmbeddedSearchTest, DescribesAnAddress) {
  const auto pResponse = m_search.Search(Address("150 Water St", "Northbank, WA"));
  ASSERT_TRUE(pResponse);
  EXPECT_EQ(pResponse->status().status(), 12221);
  EXPECT_THAT(Names(*pResponse), ElementsAre("150 Water St, Northbank, WA"));

  const proto::Entity& entity = pResponse->result(0).entity();
  EXPECT_EQ(entity.entity_type(), 1);
  // The allowances come to roughly 2 m north to south and 4 m east to west at this latitude.
  EXPECT_NEAR(entity.rooftop_geocode().lat(), 45.92, 2e-5);
  EXPECT_NEAR(entity.rooftop_geocode().lon(), -119.4985, 5e-5);
  const proto::Address& address = entity.display_address();
  EXPECT_EQ(address.formatted_address(), entity.name());
  EXPECT_EQ(address.house_number(), "150");
  EXPECT_EQ(address.street().formatted_name(), "Water St");
  EXPECT_EQ(address.city(), "Northbank");
  EXPECT_EQ(address.state(), "WA");
  EXPECT_TRUE(address.has_postal_code());
  EXPECT_FALSE(address.has_cross_street());
}

TEST_F(EmbeddedSearchTest, NamesAStreetWithItsCrossStreetAndPlace) {
  const auto pResponse = m_search.Search(Reverse(R"("lat": 45.899, "lon": -119.4971)"));
  ASSERT_TRUE(pResponse);
  // at(0) throws if the list is empty, which fails the test instead of reading past the end.
  EXPECT_EQ(Names(*pResponse).at(0), "Quarry Ln @ 1st Ave Elmford, OR");
}

TEST_F(EmbeddedSearchTest, CutsAPageFromAllTheResults) {
  const proto::EntitySearchRequest whole = Reverse(R"("lat": 45.9019, "lon": -119.4971)");
  const std::vector<std::string> vAll = Names(*m_search.Search(whole));
  const int nCount = static_cast<int>(vAll.size());
  // The cases below cut from index 1 to 2, so fewer than two results would put their iterators out
  // of range.
  ASSERT_GE(nCount, 2);

  // A negative offset counts as 0 and a negative limit as an empty page. With offset 1 and limit
  // INT_MAX, a plain sum for the end of the page would overflow, yet the page must run to the last
  // result. An offset past the end still gets a response, with the full total and no results.
  const struct {
    int nOffset;
    std::optional<int> nLimit;
    int nFirst, nEnd;
  } cases[] = {{1, 1, 1, 2},  {1, {}, 1, nCount}, {1, INT_MAX, 1, nCount},
               {-3, 1, 0, 1}, {0, -1, 0, 0},      {INT_MAX, INT_MAX, 0, 0}};
  for (const auto& c : cases) {
    proto::EntitySearchRequest request = whole;
    request.set_offset(c.nOffset);
    // Leaving the field unset is a case of its own, meaning no limit was asked for.
    if (c.nLimit) request.set_limit(*c.nLimit);
    const auto pResponse = m_search.Search(request);
    ASSERT_TRUE(pResponse);
    EXPECT_EQ(pResponse->status().status(), 12220);
    EXPECT_EQ(pResponse->total_results(), nCount);
    // The parentheses matter: with braces this would be a vector of two iterators, not a copy of
    // the names between them.
    EXPECT_EQ(Names(*pResponse), std::vector(vAll.begin() + c.nFirst, vAll.begin() + c.nEnd))
        << c.nOffset << ' ' << c.nLimit.value_or(0);
  }
}

TEST_F(EmbeddedSearchTest, SuggestsCitiesUpToTheLimit) {
  proto::EntitySuggestionsRequest request = Cities("elm");
  EXPECT_EQ(m_search.Suggestion(request)->result_size(), 3);

  request.set_limit(1);
  const auto pResponse = m_search.Suggestion(request);
  EXPECT_EQ(pResponse->status().status(), 12200);
  ASSERT_EQ(pResponse->result_size(), 1);
  EXPECT_EQ(pResponse->result(0).suggestion().display_label(), "Elmford, OR");
  EXPECT_EQ(pResponse->result(0).suggestion().query(), "city=Elmford;state=OR");

  request.set_limit(-1);
  // The limit removes every suggestion, but the response itself is still there to dereference,
  // unlike in the test below where nothing matches.
  EXPECT_THAT(m_search.Suggestion(request)->result(), IsEmpty());
}

TEST_F(EmbeddedSearchTest, GivesNoResponseWithoutAResult) {
  EXPECT_FALSE(m_search.Search(Address("1 Water St", "Nowhere, ZZ")));
  EXPECT_FALSE(m_search.Search(Reverse(R"("lat": 0, "lon": 0)")));
  EXPECT_FALSE(m_search.Suggestion(Cities("xyz")));

  proto::EntitySuggestionsRequest request = Cities("elm");
  request.clear_type();
  EXPECT_FALSE(m_search.Suggestion(request));
  // The request is built afresh so that the bad location is the only reason left for a refusal;
  // the keyword elm does find cities otherwise.
  request = Cities("elm");
  request.set_current_location("nan,nan");
  EXPECT_FALSE(m_search.Suggestion(request));
}

// The total counts reserved readers too, and by default a map view that no call reaches reserves
// one. Address search needs a reader to start, and each search one to answer.
TEST_F(EmbeddedSearchTest, StartsWithAReaderBesidesTheOneThatTheMapViewReserves) {
  const struct {
    const char* szSettings;
    bool bStarts;
  } cases[] = {
      {R"(<MaxTotalResourceCount maxRes="1"/>)", false},
      {R"(<MaxTotalResourceCount maxRes="2"/>)", true},
      {R"(<MaxTotalResourceCount maxRes="1"/><ServiceVectorMap reserverdRes="0"/>)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.szSettings);
    // SetUp has already started the library with its own settings, so it is stopped before the new
    // ones are written and Initialize is called again.
    test::StopLibrary();
    test::Configure(m_map, c.szSettings);
    ASSERT_EQ(m_search.Initialize(m_map.Path(), m_map.Path()), c.bStarts);
    if (!c.bStarts) continue;
    EXPECT_TRUE(m_search.Search(Address("150 Main St", "Elmford, OR")));
    // With a total of 1 and none reserved, this second search can answer only if the address
    // search gave its reader back.
    EXPECT_TRUE(m_search.Search(Reverse(R"("lat": 45.899, "lon": -119.4971)")));
  }
}

}  // namespace
