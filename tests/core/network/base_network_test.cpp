/*
 * Checks how a walker goes round the ring of road ends at a junction, starting from the current
 * edge and giving each other road as a directed edge. Every road end names the next one, and the
 * tests break or bend these references in the map before opening a reader on it. Walk collects the
 * edges of one pass, while the last tests ask for the same neighbours as links.
 */
#include "network/base_network.h"

#include <gtest/gtest.h>

#include "support/plugin/route_map.h"

namespace test {
namespace {

using Edges = std::vector<DirectedEdgeId>;

constexpr auto kForward = AbstractNetwork::kForward;
constexpr auto kBackward = AbstractNetwork::kBackward;

// Takes the walker as an rvalue so that a test can build one from a braced list in the call.
Edges Walk(BaseNetwork&& walker, DirectedEdgeId start) {
  walker.SetCurrentEdge(start);
  Edges vEdges;
  DirectedEdgeId edge;
  while (walker.NextEdge(edge)) vEdges.push_back(edge);
  // A walker that has reached the end must stay there and not start the ring again.
  EXPECT_FALSE(walker.NextEdge(edge));
  return vEdges;
}

// Roads 0 and 2 end at a junction, where road 1 begins.
class Junction : public testing::Test {
 protected:
  // True joins a road by its end 1 and false by its end 0. Road 3 stays loose for the loop test.
  Junction() { JoinRoads({{&m_map[0], true}, {&m_map[1], false}, {&m_map[2], true}}); }

  DirectedEdgeId Along(size_t nRoad) { return {m_map[nRoad].m_id, 1}; }
  DirectedEdgeId Against(size_t nRoad) { return {m_map[nRoad].m_id, 0}; }
  VeskReader& Open() { return m_map.Open(RouteForm::kCompressed); }

  RouteMap m_map{4};
};

TEST_F(Junction, GivesTheOtherRoadsDirectedAsTheSearchTravels) {
  VeskReader& reader = Open();
  EXPECT_EQ(Walk({reader, kForward, false}, Along(0)), (Edges{Along(1), Against(2)}));
  // Backward, the edges are those that lead into the junction, so road 2 is given along its
  // direction and not against it.
  EXPECT_EQ(Walk({reader, kBackward, false}, Along(1)), (Edges{Along(2), Along(0)}));
  EXPECT_EQ(Walk({reader, kForward, false}, Against(0)), Edges{});
}

TEST_F(Junction, PassesOverRoadsOnAnotherLevel) {
  m_map[0].m_aEnds[1].m_nGradeLevel = m_map[2].m_aEnds[1].m_nGradeLevel = 1;
  // This is the far end of road 1, whose level must not count: its end at the junction differs
  // from road 0 and is passed over.
  m_map[1].m_aEnds[1].m_nGradeLevel = 1;
  RouteAttrsAccess access(&Open());
  EXPECT_EQ(Walk({access, kForward, true}, Along(0)), Edges{Against(2)});
  EXPECT_EQ(Walk({access, kForward, false}, Along(0)).size(), 2u);
}

TEST_F(Junction, GivesBothEndsOfALoop) {
  JoinRoads({{&m_map[0], false}, {&m_map[3], false}, {&m_map[3], true}});
  EXPECT_EQ(Walk({Open(), kForward, true}, Against(0)), (Edges{Along(3), Against(3)}));
}

TEST_F(Junction, EndsWhereTheRingIsOpen) {
  m_map[2].m_aEnds[1].m_next = {};
  EXPECT_EQ(Walk({Open(), kForward, true}, Along(0)), (Edges{Along(1), Against(2)}));
}

TEST_F(Junction, EndsWhereTheRingMissesItsStart) {
  // The ring now runs 0, 1, 2, 1 and never returns to road 0, so comparing with the start alone
  // would loop forever.
  m_map[2].m_aEnds[1].m_next = Against(1);
  m_map[1].m_aEnds[0].m_nGradeLevel = m_map[2].m_aEnds[1].m_nGradeLevel = 1;
  VeskReader& reader = Open();
  EXPECT_EQ(Walk({reader, kForward, false}, Along(0)), (Edges{Along(1), Against(2)}));
  // Both roads are passed over here, so the walk has to end even while it gives nothing.
  EXPECT_EQ(Walk({reader, kForward, true}, Along(0)), Edges{});
}

TEST_F(Junction, EndsAtARoadWithoutAttributesAndAtAnInvalidOne) {
  // Taken before the id is cleared: the ring still refers to road 2 by this id, but no attributes
  // are found under it.
  const DirectedEdgeId bare = Against(2);
  m_map[2].m_id = {};
  VeskReader& reader = m_map.Open(RouteForm::kPlain);
  EXPECT_EQ(Walk({reader, kForward, false}, Along(0)), (Edges{Along(1), bare}));
  // The level check needs the attributes of road 2, so the walk ends before that road instead of
  // giving it unchecked.
  EXPECT_EQ(Walk({reader, kForward, true}, Along(0)), Edges{Along(1)});
  EXPECT_EQ(Walk({reader, kForward, true}, bare), Edges{});

  BaseNetwork walker(reader, kForward, false);
  DirectedEdgeId edge;
  const RouteAttrsValue* pAttrs = nullptr;
  walker.SetCurrentEdge(Along(0));
  ASSERT_TRUE(walker.NextEdge(edge, pAttrs));
  EXPECT_EQ(pAttrs->GetFunctionClass(), 5);
  // Asking for attributes has the same effect even with the level check off.
  EXPECT_FALSE(walker.NextEdge(edge, pAttrs));

  walker.SetCurrentEdge(Along(0));
  // A refused edge also drops the one set before, so no walk from road 0 is left to continue.
  EXPECT_FALSE(walker.SetCurrentEdge({}));
  EXPECT_FALSE(walker.NextEdge(edge));
}

TEST_F(Junction, ListsLinksInAnotherDirectionWithALentCache) {
  VeskReader& reader = Open();
  RouteAttrsAccess access(&reader);
  BaseNetwork walker;
  walker.SetAttrsAccess(&access);
  walker.Initialize(reader, kForward, true);
  Link links[AbstractNetwork::kMaxLinks];
  ASSERT_EQ(walker.GetLinks({Along(1)}, links, kBackward, 0), 2);
  EXPECT_EQ(links[1].m_node.m_edge, Along(0));
  // The direction passed to GetLinks holds for that call only.
  EXPECT_EQ(walker.GetSearchDirection(), kForward);
  EXPECT_NE(access.Find(RouteAttrsAccess::GenerateKEY(m_map[2].m_id)), nullptr);
}

TEST(BaseNetwork, ListsNoMoreLinksThanAnArrayHasRoomFor) {
  RouteMap map(300);
  std::vector<JunctionArm> vArms;
  for (size_t i = 0; i < 300; ++i) vArms.push_back({&map[i], true});
  JoinRoads(vArms);
  BaseNetwork walker(map.Open(RouteForm::kCompressed), kForward, true);
  Link links[AbstractNetwork::kMaxLinks];
  // Road 0 has 299 neighbours, but the count stops one short of the array's size.
  EXPECT_EQ(walker.GetLinks({{map[0].m_id, 1}}, links, 0), AbstractNetwork::kMaxLinks - 1);
}

}  // namespace
}  // namespace test
