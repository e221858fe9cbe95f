// A map of nothing but roads with route attributes:
//
//   RouteMap map(2);
//   JoinRoads({{&map[0], true}, {&map[1], false}});
//   VeskReader& reader = map.Open(RouteForm::kPlain);
//
// Road n runs from (n, 0) to (n, 10).
#pragma once

#include <string>
#include <vector>

#include "support/engine/test_dataset.h"
#include "support/plugin/route_writer.h"

namespace test {

class RouteMap {
 public:
  explicit RouteMap(uint32_t nRoads, std::string strType = "RF");

  // Its id is filled in. Without an id, a road gets no route attributes.
  RoadRoute& operator[](size_t nRoad) { return m_vRoads.at(nRoad); }

  // Once, when the roads are described.
  VeskReader& Open(RouteForm eForm, std::string strAttribute = "RA");

 private:
  MapWriter m_map;
  SetWriter& m_set;
  std::vector<RoadRoute> m_vRoads;
  TestDataset m_data;
};

}  // namespace test
