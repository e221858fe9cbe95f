/*
 * Checks the cache that reads road attributes by feature id, and the items it hands out. Items are
 * reused once the cache is full, so the tests look both at which road loses its place and at what
 * a refilled item still holds. The last test covers how an item sorts and filters the restrictions
 * at either end of a road.
 */
#include "network/route_attrs_access.h"

#include <gtest/gtest.h>

#include "common/time/time_point.h"
#include "support/common/period_writer.h"
#include "support/plugin/route_map.h"

namespace test {
namespace {

TEST(RouteAttrsAccess, RefillsTheItemThatWasUsedLongestAgo) {
  RouteMap map(257);
  // Road 1 gets a connection, a restriction and a time entry because its item is the one refilled
  // later, and none of them may show through for road 256.
  map[1].m_aEnds[0] = {{map[0].m_id, 1}, 0, 0, {{0, 1, 1, 1}}};
  map[1].m_timeInfo.m_vRestrictions = {{1, Lasting("h7", "h2")}};
  map[256].m_nLength = 42;
  RouteAttrsAccess access(&map.Open(RouteForm::kPlain));
  const auto cached = [&](size_t i) { return access.Find(access.GenerateKEY(map[i].m_id)); };

  for (size_t i = 0; i < 256; ++i) ASSERT_NE(access.GetRouteAttrs(map[i].m_id), nullptr);
  // Asking again renews road 0, which leaves road 1 as the oldest of the 256.
  access.GetRouteAttrs(map[0].m_id);
  const RouteAttrsItem& item = *access.GetRouteAttrs(map[256].m_id);
  EXPECT_NE(cached(0), nullptr);
  EXPECT_EQ(cached(1), nullptr);
  EXPECT_NE(cached(2), nullptr);
  EXPECT_EQ(cached(256), &item);

  DirectedEdgeId edge;
  EXPECT_EQ(item.GetLength(), 42u);
  EXPECT_FALSE(item.GetConnectedDirEdge(edge, false));
  EXPECT_EQ(item.GetRestrictions(nullptr, false, 0), 0u);
  EXPECT_EQ(item.GetTimeRelatedInfo()->Count(), 0u);

  // A failed Initialize keeps what is cached.
  EXPECT_FALSE(access.Initialize(nullptr));
  EXPECT_NE(cached(0), nullptr);
  EXPECT_EQ(access.GetRouteAttrs({0, FeatureId::kInvalidIndex}), nullptr);
  EXPECT_EQ(access.GetRouteAttrs({9, 0}), nullptr);
}

TEST(RouteAttrsAccess, ChoosesTheAttributeByTheFeatureType) {
  const struct {
    const char* szType;
    const char* szAttribute;
    bool bFound;
  } cases[] = {
      {"SC_2", "SC_RA", true}, {"SC_2", "RA", false}, {"S", "RA", true}, {"RF", "SC_RA", false}};
  for (const auto& c : cases) {
    RouteMap map(1, c.szType);
    RouteAttrsAccess access;
    // Without a reader there is nothing to look up, and the result is null.
    EXPECT_EQ(access.GetRouteAttrs(map[0].m_id), nullptr);
    ASSERT_TRUE(access.Initialize(&map.Open(RouteForm::kPlain, c.szAttribute)));
    EXPECT_EQ(access.GetRouteAttrs(map[0].m_id) != nullptr, c.bFound) << c.szType;
  }
}

TEST(RouteAttrsItem, KeepsUnblockingRestrictionsApartAndFiltersTheOthers) {
  RouteMap map(1);
  // The third field separates the kinds: 5 and 6 here count as unblocking, while the 1 used at the
  // other end does not.
  map[0].m_aEnds[0].m_vRestrictions = {{0, 1, 5, 1}, {0, 2, 6, 0}};
  map[0].m_aEnds[1].m_vRestrictions = {{0, 3, 1, 1}, {0, 4, 1, 1}, {0, 5, 1, 0}};
  map[0].m_timeInfo.m_vRestrictions = {{3, Lasting("h7", "h2")}};
  RouteAttrsAccess access(&map.Open(RouteForm::kPlain));
  const RouteAttrsItem& item = *access.GetRouteAttrs(map[0].m_id);
  const auto at = [](int nHour) { return TimePoint{2024, 1, 1, nHour}.ToSeconds(); };

  const Restriction* pFirst = nullptr;
  EXPECT_EQ(item.GetRestrictions(&pFirst, false, 0), 0u);
  // The time does not thin out this list: restriction 1 stays although it has no time entry.
  EXPECT_EQ(item.GetUnblockedRestrictions(&pFirst, false, at(12)), 2u);
  // Time 0 turns the filter off, so restrictions 3, 4 and 5 are all counted.
  EXPECT_EQ(item.GetRestrictions(&pFirst, true, 0), 3u);
  EXPECT_EQ(item.GetRestrictions(&pFirst, true, at(6)), 2u);
  ASSERT_EQ(item.GetRestrictions(&pFirst, true, at(12)), 1u);
  // Only restriction 5, with 0 in its last field, is left at noon, and the pointer must lead to it
  // and not to the start of the unfiltered list.
  EXPECT_EQ(pFirst->m_nId, 5u);
}

}  // namespace
}  // namespace test
