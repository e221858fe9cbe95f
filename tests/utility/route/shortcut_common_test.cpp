#include "utility/route/shortcut_common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "network/base_network.h"
#include "plugin/fcshortcut_attr/fc_shortcut_attr_impl.h"
#include "plugin/fcshortcut_attr/sc_expand_std_impl.h"
#include "plugin/rf_attr/fc_std_impl.h"
#include "plugin/rf_attr/route_attr_impl.h"
#include "support/plugin/edge_map.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

// The roads A, B, C and D of class 3 follow one another, B drawn the other way. A minor road
// branches off between B and C. A shortcut of level 2 stands for all four.
struct Network {
  Network() {
    map.Join({{a, 1}, {b, 1}});
    map.Join({{b, 0}, {minor, 0}, {c, 0}});
    map.Join({{c, 1}, {d, 0}});
    map.PutDownLinks(shortcut, chain);
  }

  // Builds the route attributes from the description so far.
  void Open() {
    map.Derive<RouteAttrImpl>("RA", {a, b, c, d, minor, spare});
    map.Derive<FcShortcutAttrImpl>("SC_RA", {shortcut, second});
    map.Derive<FcShortcutAttrImpl>("SC_RA", {upper});
    pReader = &map.Open();
    cache.Initialize(pReader);
  }

  EdgeChain Expand(uint8_t nDirection, bool bCached, bool bCounted = false) {
    EdgeChain vEdges = {{spare, 0}};
    const DirectedEdgeId edge(shortcut, nDirection);
    EXPECT_TRUE(
        bCached ? ShortcutCommon::ExpandFcShortcut(edge, vEdges, forward, pReader, cache, bCounted)
                : ShortcutCommon::ExpandFcShortcut(edge, vEdges, forward, pReader, bCounted));
    return vEdges;
  }

  void Restrict(FeatureId id, uint8_t nEnd, uint32_t nId) {
    map.PutRestrictions(id, {{{nId, 0, nEnd}, 0, {}}});
  }

  EdgeMap map;
  const FeatureId a = map.AddEdge("RF", 3), b = map.AddEdge("RF", 3), c = map.AddEdge("RF", 3),
                  d = map.AddEdge("RF", 3);
  const FeatureId minor = map.AddEdge("RF", 1), spare = map.AddEdge("RF", 3);
  const FeatureId shortcut = map.AddEdge("SC_2", 3), second = map.AddEdge("SC_2", 3),
                  upper = map.AddEdge("SC_3", 3);
  const EdgeChain chain = {{a, 1}, {b, 0}, {c, 1}, {d, 1}};
  const EdgeChain wayBack = {{d, 0}, {c, 0}, {b, 1}, {a, 0}};

  VeskReader* pReader = nullptr;
  RouteAttrsAccess cache;
  BaseNetwork forward{cache, AbstractNetwork::kForward, true};
  BaseNetwork backward{cache, AbstractNetwork::kBackward, true};
};

TEST(ShortcutChains, EndWhereTheNextRoadDiffersOrIsNotTheOnlyOne) {
  const struct {
    const char* szChange;
    std::function<void(Network&)> change;
    size_t nDirect;
    size_t nCached;
  } cases[] = {
      {"none", [](Network&) {}, 4, 4},
      {"fork",
       [](Network& n) {
         n.map.Join({{n.c, 1}, {n.d, 0}, {n.spare, 0}});
       },
       3, 3},
      {"closed fork",
       [](Network& n) {
         n.map.Join({{n.c, 1}, {n.d, 0}, {n.spare, 0}});
         n.map.PutFlow(n.spare, 0);
       },
       4, 4},
      {"other class", [](Network& n) { n.map.Put<FCStdImpl>(n.c, "FC", BitWriter().U8(4)); }, 2, 2},
      {"one-way", [](Network& n) { n.map.PutFlow(n.c, 1); }, 2, 2},
      {"no through traffic", [](Network& n) { n.map.PutFlow(n.c, 3, false); }, 2, 2},
      {"high occupancy", [](Network& n) { n.map.PutFlow(n.c, 3, true, true); }, 2, 2},
      {"road type 7", [](Network& n) { n.map.PutRoadType(n.c, 7); }, 2, 2},
      {"road type 9", [](Network& n) { n.map.PutRoadType(n.c, 9); }, 2, 4},
      {"intersection", [](Network& n) { n.map.PutSubType(n.c, 4); }, 2, 3},
      {"restriction",
       [](Network& n) {
         n.Restrict(n.b, 0, 7);
         n.Restrict(n.c, 1, 7);
       },
       2, 2},
      {"restriction back",
       [](Network& n) {
         n.Restrict(n.b, 1, 7);
         n.Restrict(n.c, 0, 7);
       },
       2, 2},
      {"unrelated restrictions",
       [](Network& n) {
         n.Restrict(n.b, 0, 7);
         n.Restrict(n.c, 1, 8);
       },
       4, 4},
      {"shortcut's class",
       [](Network& n) { n.map.Put<FCStdImpl>(n.shortcut, "FC", BitWriter().U8(2)); }, 4, 1}};
  for (const auto& c : cases) {
    Network net;
    c.change(net);
    net.Open();
    const auto first = net.chain.begin();
    EXPECT_EQ(net.Expand(1, false), EdgeChain(first, first + c.nDirect)) << c.szChange;
    EXPECT_EQ(net.Expand(1, true), EdgeChain(first, first + c.nCached)) << c.szChange;
  }
}

TEST(ShortcutChains, FollowTheCountPastRestrictions) {
  Network net;
  net.Restrict(net.a, 1, 7);
  net.Restrict(net.b, 0, 7);
  net.map.PutDownLinks(net.shortcut, {net.chain.begin(), net.chain.end() - 1});
  net.Open();
  EXPECT_EQ(net.Expand(1, false).size(), 1u);
  EXPECT_EQ(net.Expand(1, false, /*bCounted=*/true).size(), 3u);
}

TEST(ShortcutChains, AreReversedWholeEvenBelowAOneWayShortcut) {
  Network net;
  for (const DirectedEdgeId edge : net.chain) net.map.PutFlow(edge.m_id, edge.IsForward() ? 2 : 1);
  net.map.PutFlow(net.shortcut, 2);
  net.Open();
  for (const bool bCached : {false, true}) EXPECT_EQ(net.Expand(0, bCached), net.wayBack);
}

TEST(ShortcutChains, AreCutAndLoggedWhenTheyComeBack) {
  for (const bool bToTheStart : {true, false}) {
    Network net;
    if (bToTheStart) {
      net.map.Join({{net.d, 1}, {net.a, 0}});
    } else {
      net.map.Link({net.d, 1}, {net.c, 0});  // a damaged ring
      net.map.Link({net.c, 0}, {net.minor, 1});
    }
    net.Open();
    testing::internal::CaptureStdout();
    EXPECT_EQ(net.Expand(1, false), net.chain);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              bToTheStart ? "Circle.DirectedEdgeId:(0,0,1)\n" : "Circle.DirectedEdgeId:(0,2,1)\n");
  }
}

TEST(ShortcutChains, AreTracedBackwardUpToAnIntersection) {
  Network net;
  net.map.PutSubType(net.a, 4);
  net.Open();
  EdgeChain vEdges = {{net.d, 1}};
  ShortcutCommon::TraceFcShortcutBackward({net.d, 1}, net.backward, vEdges, 3, 3, 2, net.pReader);
  EXPECT_EQ(vEdges, EdgeChain(net.chain.begin() + 1, net.chain.end()));
}

TEST(ShortcutLevels, ExpandDownToTheRoads) {
  Network net;
  net.map.PutDownLinks(net.shortcut, {{net.a, 1}, {net.b, 0}});
  net.map.PutDownLinks(net.second, {{net.d, 0}, {net.c, 0}});
  net.map.Join({{net.shortcut, 1}, {net.second, 1}});
  net.map.PutDownLinks(net.upper, {{net.shortcut, 1}, {net.second, 0}});
  net.Open();
  EdgeChain vEdges;
  for (const uint8_t nDirection : {0, 1}) {
    EXPECT_TRUE(ShortcutCommon::ExpandFcShortcutToBaseEdge(
        {net.upper, nDirection}, vEdges, net.forward, net.pReader, net.cache, true));
    EXPECT_EQ(vEdges, nDirection == 1 ? net.chain : net.wayBack);
  }
}

TEST(ShortcutLevels, DoNotExpandRoadsMissingRegionsOrThemselves) {
  Network net;
  net.map.PutDownLinks(net.second, {{{9, 0}, 1}});
  net.map.PutDownLinks(net.upper, {{net.upper, 1}});
  net.Open();
  EdgeChain vEdges;
  for (const FeatureId id : {net.a, net.second, net.upper}) {
    EXPECT_FALSE(ShortcutCommon::ExpandFcShortcutToBaseEdge({id, 1}, vEdges, net.forward,
                                                            net.pReader, net.cache, true));
  }
}

TEST(ShortcutLevels, GiveTheStoredExpansionInDrivingOrder) {
  Network net;
  BitWriter stored = BitWriter().U8(4).Bits(0b1101, 4).Id(net.a).Id(net.b).Id(net.c).Id(net.d);
  net.map.Put<ScExpandStdImpl>(net.shortcut, "ScExpand",
                               stored.U8(0).U8(10).Flag(true).U8(3).U8(20));
  net.Open();
  EdgeChain vEdges;
  EXPECT_TRUE(ShortcutCommon::ExpandFcShortcutToBaseEdge({net.shortcut, 0}, vEdges, net.pReader));
  EXPECT_EQ(vEdges, net.wayBack);
  EXPECT_FALSE(ShortcutCommon::ExpandFcShortcutToBaseEdge({net.second, 1}, vEdges, net.pReader));
  std::vector<BaseEdgeSummary> vSummaries;
  EXPECT_EQ(ShortcutCommon::GetShortcutSummary({net.shortcut, 0}, net.pReader, vSummaries), 2);
  EXPECT_THAT(vSummaries, ElementsAre(FieldsAre("", 20), FieldsAre("", 10)));
}

TEST(ShortcutLevels, FindTheUpLinkAtEitherEndOfTheChain) {
  Network net;
  net.map.PutUpLink(net.a, net.shortcut, 6);
  net.map.PutUpLink(net.minor, net.shortcut, 6);
  net.Open();
  EdgeChain vEdges;
  DirectedEdgeId upLink;
  const auto find = [&](DirectedEdgeId edge) {
    return ShortcutCommon::GetUplink(edge, upLink, vEdges, net.forward, net.backward, net.cache,
                                     net.pReader);
  };
  for (const uint8_t nDirection : {0, 1}) {
    EXPECT_TRUE(find({net.c, nDirection}));
    EXPECT_EQ(upLink, DirectedEdgeId(net.shortcut, nDirection));
    EXPECT_EQ(vEdges, nDirection == 1 ? net.chain : net.wayBack);
  }
  EXPECT_FALSE(find({net.minor, 1}));
  EXPECT_FALSE(find({net.spare, 1}));
}

TEST(ConnectionRoads, RiseToTheLowestClassThatTheyConnect) {
  for (const auto& [nSubType, nClass] : {std::pair{2, 2}, {3, 3}, {5, 3}, {6, 2}}) {
    EdgeMap map;
    const FeatureId ramp = map.AddEdge("RF", 2), bare = map.Add("RF");
    map.PutSubType(ramp, nSubType);
    map.Join({{ramp, 1}, {map.AddEdge("RF", 5), 0}, {map.AddEdge("RF", 4), 1}});
    map.Join({{ramp, 0}, {map.AddEdge("RF", 3), 0}});
    VeskReader& reader = map.Open();
    EXPECT_EQ(ShortcutCommon::GetPromoteFc(ramp, &reader), nClass);
    EXPECT_EQ(ShortcutCommon::GetPromoteFc(bare, &reader), -1);
    EXPECT_EQ(ShortcutCommon::GetMaxConnectRoadFc({ramp, 1}, 2, &reader), 5);
    EXPECT_EQ(ShortcutCommon::GetMinConnectRoadFc({ramp, 0}, 4, &reader), 4);
  }
}

}  // namespace
}  // namespace test
