// Writes the route attributes of the roads of one feature set, plain or compressed:
//
//   std::vector<RoadRoute> vRoads = ...;  // each with its id
//   JoinRoads({{&vRoads[0], true}, {&vRoads[1], false}});
//   const RouteWriter routes(RouteForm::kCompressed, vRoads);
//   const int nRoutes = set.AddAttribute(routes.Attribute());
//   set.Put(nFeature, nRoutes, routes.Record(vRoads[0]));
//
// It shares no layout with the library's readers.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "common/route/restriction.h"
#include "common/route/up_link.h"
#include "common/time/time_related_info.h"
#include "support/engine/map_writer.h"
#include "support/utility/code_writers.h"

namespace test {

struct RouteEnd {
  // The next road of the junction and its end there; invalid at a dead end.
  DirectedEdgeId m_next;
  // What GetTurnCost gives. The compressed form rounds it, and keeps none at a dead end.
  uint16_t m_nAngle = 0;
  uint16_t m_nGradeLevel = 0;
  std::vector<Restriction> m_vRestrictions = {};
};

struct RoadRoute {
  FeatureId m_id;
  uint32_t m_nLength = 0;
  uint8_t m_nFunctionClass = 5;
  uint8_t m_nRoadType = 6;
  uint8_t m_nSubRoadType = 1;
  uint8_t m_nSpeedCategory = 10;
  uint8_t m_nTrafficFlow = 3;
  uint8_t m_nDriveSide = 0;
  bool m_bThroughTraffic = true;
  bool m_bToll = false;
  bool m_bHov = false;
  bool m_bUnpaved = false;
  std::array<RouteEnd, 2> m_aEnds = {};  // at the first shape point, and at the last
  UpLink m_upLink = {};
  TimeRelatedInfo m_timeInfo = {};  // stored only with restrictions
};

struct JunctionArm {
  RoadRoute* m_pRoad;
  bool m_bLastEnd;
};

// Links the road ends of one junction into a ring, in this order. A single one stays a dead end.
void JoinRoads(const std::vector<JunctionArm>& vArms);

enum class RouteForm { kPlain, kCompressed };

class RouteWriter {
 public:
  // Builds the tables from all the roads of a set, whose ids and links must be final.
  RouteWriter(RouteForm eForm, const std::vector<RoadRoute>& vRoads);

  // "RA", with its common data.
  AttributeSpec Attribute() const;
  const Bytes& CommonData() const { return m_commonData; }

  // The record of one of those roads.
  BitWriter Record(const RoadRoute& road) const;

 private:
  void BuildPlainTable(const std::vector<RoadRoute>& vRoads);
  void BuildCodes(const std::vector<RoadRoute>& vRoads);
  Bytes BuildTimeTables(const std::vector<RoadRoute>& vRoads);
  BitWriter PlainRecord(const RoadRoute& road) const;
  BitWriter CompressedRecord(const RoadRoute& road) const;
  void WriteCompressedRestrictions(BitWriter& out, const RoadRoute& road) const;

  RouteForm m_eForm;
  Bytes m_commonData;
  std::map<uint32_t, uint32_t> m_wordIndexes;
  std::optional<HuffmanWriter<uint32_t>> m_words;  // a word that occurs once is escaped
  std::optional<FeatIdWriter> m_connectedIds;
  std::optional<FeatIdWriter> m_upLinkIds;
  std::optional<GroupWriter> m_lengths;
  std::map<Bytes, uint32_t> m_periodIndexes;
  std::map<Bytes, uint32_t> m_zoneIndexes;
};

}  // namespace test
