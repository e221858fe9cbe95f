/*
 * Holds the roads that searches meet in flat arrays that refer to one another by index. NodeOf
 * numbers a road through a hash table with open addressing; SummaryOf and EdgesAfter then read its
 * names and junctions on demand and keep them for later calls. The edges of a junction lie side by
 * side in one array, and equal lists of names are stored once. A Trim that clears ends the life of
 * the nodes, edges and name lists handed out before it.
 */
#include "road_graph.h"

#include <algorithm>

#include "house_numbers.h"
#include "network/base_network.h"
#include "quilo/geocoding/name_case.h"
#include "utility/text/geocode_string_utils.h"

namespace {

constexpr RoadGraph::Node kNoNode = UINT32_MAX;
// Has to be a power of two: SlotOf masks with the table size less one, and doubling keeps that
// true.
constexpr size_t kFirstSlots = 1024;
// Room for some 40,000 roads, which is a large city.
constexpr size_t kMaxBytes = 3 << 20;
constexpr size_t kHashEntryBytes = 4 * sizeof(void*);

// Either end may be the larger, so both count towards both bounds: ends that lead with 98 and 2
// turn a fresh summary into lowest 2, highest 98.
void AddNumbers(const HouseNumberRange& range, RoadSummary& summary) {
  if (!range.IsValid()) return;
  for (const char* szEnd : {range.GetFromNumber(), range.GetToNumber()}) {
    const int nNumber = LeadingNumber(szEnd);
    summary.m_nLowestNumber = std::min(summary.m_nLowestNumber, nNumber);
    summary.m_nHighestNumber = std::max(summary.m_nHighestNumber, nNumber);
  }
}

}  // namespace

bool RoadSummary::HasName(std::string_view strName) const {
  return std::any_of(m_names.begin(), m_names.end(),
                     [&](const RoadName& name) { return name.m_strText == strName; });
}

bool RoadSummary::HasNameInAnyCase(std::string_view strName) const {
  return std::any_of(m_names.begin(), m_names.end(), [&](const RoadName& name) {
    return EqualInUpperCase(name.m_strText, strName);
  });
}

// Memory that is only reserved costs nothing, whereas growing would leave old copies behind.
RoadGraph::RoadGraph(VeskReader& reader)
    : m_data(reader), m_routeAttrs(&reader), m_vSlots(kFirstSlots, kNoNode) {
  m_vRoads.reserve(kMaxBytes / sizeof(Road));
}

void RoadGraph::Trim() {
  const size_t nBytes = m_vRoads.size() * (sizeof(Road) + 2 * sizeof(Node)) +
                        m_vEdges.size() * sizeof(Edge) + m_nNameBytes;
  if (nBytes <= kMaxBytes) return;
  // The slots have to be emptied with the roads, since SlotOf looks up the id of each node it
  // meets and would read past the cleared list. The table keeps its size.
  std::fill(m_vSlots.begin(), m_vSlots.end(), kNoNode);
  m_vRoads.clear();
  m_vEdges.clear();
  m_names.clear();
  m_nNameBytes = 0;
}

RoadGraph::Node RoadGraph::NodeOf(FeatureId roadId) {
  // Growing comes first because it moves the slots, to one of which nRoad refers. With 512 roads
  // in 1024 slots, the next call doubles the table.
  if (2 * m_vRoads.size() >= m_vSlots.size()) GrowSlots();
  Node& nRoad = SlotOf(roadId);
  if (nRoad == kNoNode) {
    m_vRoads.emplace_back().m_id = roadId;
    nRoad = static_cast<Node>(m_vRoads.size() - 1);
  }
  return nRoad;
}

// The road's own slot, or else the free one where it belongs.
RoadGraph::Node& RoadGraph::SlotOf(FeatureId roadId) {
  constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  // Probing starts at the hash and goes on slot by slot, wrapping round through the mask: after
  // slot 1023 of 1024 comes slot 0. It ends because at least half of the slots are free.
  for (size_t nPlace = roadId.Ordinal() * kGoldenRatio >> 32;; ++nPlace) {
    Node& nRoad = m_vSlots[nPlace & (m_vSlots.size() - 1)];
    if (nRoad == kNoNode || IdOf(nRoad) == roadId) return nRoad;
  }
}

void RoadGraph::GrowSlots() {
  m_vSlots.assign(2 * m_vSlots.size(), kNoNode);
  for (Node nRoad = 0; nRoad < m_vRoads.size(); ++nRoad) SlotOf(IdOf(nRoad)) = nRoad;
}

RoadSummary RoadGraph::SummaryOf(Node nRoad) {
  Road& road = m_vRoads[nRoad];
  if (!road.m_bSummarized) Summarize(road);
  return road.m_summary;
}

void RoadGraph::Summarize(Road& road) {
  road.m_summary = {};
  const AttrRoadStreets* pAddress = m_data.Address(road.m_id);
  if (!pAddress) return;

  bool bAllNamed = true;
  std::string strNames;
  for (const NameKind eKind : kNameKinds) {
    for (const StreetAddressEx& street : GetStreetAddressOfKind(*pAddress, eKind)) {
      const std::string_view strName = street.GetStreetName();
      if (strName.empty()) {
        bAllNamed = false;
      } else {
        strNames.append(strName) += '\0';
      }
      for (const HouseNumberInfo& numbers : HouseNumbersOf(street)) {
        AddNumbers(numbers.GetHouseNumberLeft(), road.m_summary);
        AddNumbers(numbers.GetHouseNumberRight(), road.m_summary);
      }
    }
  }
  road.m_summary.m_names = ShareNames(strNames);
  // A street without a name leaves the road unmarked, so the next SummaryOf reads its address
  // again.
  road.m_bSummarized = bAllNamed;
}

ItemList<RoadName> RoadGraph::ShareNames(const std::string& strNames) {
  auto found = m_names.find(strNames);
  if (found == m_names.end()) {
    std::vector<RoadName> vNames;
    // With the names Elm and A1, nAt goes 0, 4, 7: each assignment stops at a null character,
    // which the 1 steps over.
    for (size_t nAt = 0; nAt < strNames.size(); nAt += vNames.back().m_strText.size() + 1) {
      RoadName& name = vNames.emplace_back();
      name.m_strText = &strNames[nAt];
      GeocodeStringUtils::NormalizeStreetName(name.m_strText, name.m_strNormal);
      m_nNameBytes += sizeof name + name.m_strText.size() + name.m_strNormal.size();
    }
    found = m_names.emplace(strNames, std::move(vNames)).first;
    m_nNameBytes += sizeof *found + kHashEntryBytes + strNames.size();
  }
  // Rehashing the map does not move its elements, so the lists lent out stay good until Trim
  // clears them.
  return {found->second.data(), static_cast<int>(found->second.size())};
}

ItemList<RoadGraph::Edge> RoadGraph::EdgesAfter(Edge arrival) {
  Junction junction = m_vRoads[arrival.m_nRoad].m_aJunctions[arrival.m_bForward];
  if (!junction.m_bKnown) {
    junction = ReadJunction(IdOf(arrival));
    // ReadJunction may add roads and so move m_vRoads, hence the junction is worked on as a copy
    // and its place is looked up again here.
    m_vRoads[arrival.m_nRoad].m_aJunctions[arrival.m_bForward] = junction;
  }
  return {m_vEdges.data() + junction.m_nFirstEdge, junction.m_nEdgeCount};
}

RoadGraph::Junction RoadGraph::ReadJunction(DirectedEdgeId arrival) {
  Junction junction{static_cast<uint32_t>(m_vEdges.size())};
  BaseNetwork walker(m_routeAttrs, AbstractNetwork::kForward, /*bSameGrade=*/true);
  walker.SetCurrentEdge(arrival);
  for (DirectedEdgeId next; walker.NextEdge(next);) {
    // Neither direction of the road itself counts as a way on.
    if (next.m_id == arrival.m_id) continue;
    m_vEdges.push_back({NodeOf(next.m_id), next.IsForward()});
    ++junction.m_nEdgeCount;
  }
  // After a walk that was cut short the edges found are still returned, but the junction is read
  // anew next time.
  junction.m_bKnown = !walker.WasCutShort();
  return junction;
}
