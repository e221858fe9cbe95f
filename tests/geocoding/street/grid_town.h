// A few invented towns on a grid of rows and columns that are a thousandth of a degree apart, so
// that a row is 111 metres. Expected positions can be read off the list of roads.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "common/geometry/lat_lon.h"
#include "support/map_builder/map_source.h"

namespace test {

inline BinPoint Grid(double dRow, double dColumn) {
  return At(42 + dRow / 1000, -71 + dColumn / 1000);
}

inline BaseIntLatLon GridPosition(double dRow, double dColumn) {
  const BinPoint point = Grid(dRow, dColumn);
  return {point.m_nY / kPositionStep, point.m_nX / kPositionStep};
}

// "(row column)" of a record with m_nLat and m_nLon, to a tenth, which hides the truncation.
template <class Record>
std::string GridText(const Record& record) {
  const BaseIntLatLon origin = GridPosition(0, 0);
  const auto cells = [](int nUnits) {
    return static_cast<double>(std::lround(nUnits / 10.0)) / 10;
  };
  std::ostringstream text;
  text << '(' << cells(record.m_nLat - origin.m_nLat) << ' ' << cells(record.m_nLon - origin.m_nLon)
       << ')';
  return text.str();
}

inline MapSource GridTowns() {
  const Place elmford{"USA", "MA", "ELMFORD"}, farElmford{"USA", "NH", "ELMFORD"};
  const Place oakham{"USA", "MA", "NEW OAKHAM"};
  MapSource source;
  source.m_vCities = {{elmford, Grid(0, 0)}, {oakham, Grid(20, 0)}, {farElmford, Grid(300, 0)}};
  source.m_vPostalCodes = {{"02139", elmford, Grid(1, 1)}};
  source.m_vRoads = {
      // One street from south to north, with a road that is drawn backward, into the next town.
      {elmford, "MAIN ST", {101, 201}, {100, 200}, {Grid(0, 0), Grid(2, 0)}},
      {elmford, "MAIN ST", {302, 202}, {303, 203}, {Grid(4, 0), Grid(3.5, 0), Grid(2, 0)}},
      {elmford, "MAIN ST", {401, 401}, {}, {Grid(4, 0), Grid(6, 0)}},
      {oakham, "MAIN ST", {501, 601}, {}, {Grid(6, 0), Grid(8, 0)}},
      {farElmford, "MAIN ST", {}, {700, 800}, {Grid(300, 0), Grid(302, 0)}},
      // It is crossed once, met twice within 300 metres, and met twice farther apart.
      {elmford, "ELM ST", {}, {}, {Grid(2, -2), Grid(2, 0)}},
      {elmford, "ELM ST", {}, {}, {Grid(2, 0), Grid(2, 2)}},
      {elmford, "BOW ST", {}, {}, {Grid(0, 0), Grid(1, 3), Grid(2, 0)}},
      {elmford, "ARC ST", {}, {}, {Grid(0, 0), Grid(2, -5), Grid(4, 0)}},
      {elmford, "", {}, {}, {Grid(6, 0), Grid(6, 1)}},
      // Streets that change their names where they cross.
      {oakham, "E OAK ST", {}, {}, {Grid(8, 0), Grid(8, 1)}},
      {oakham, "W OAK ST", {}, {}, {Grid(8, 0), Grid(8, -1)}},
      {farElmford, "Fir Ct E", {}, {}, {Grid(302, 0), Grid(302, 1)}},
      {farElmford, "Fir Ct W", {}, {}, {Grid(302, 0), Grid(302, -1)}},
      {farElmford, "Ash St", {}, {}, {Grid(300, 0), Grid(300, 1)}},
      {farElmford, "Ash Street Pl", {}, {}, {Grid(300, 0), Grid(300, -1)}},
      // Streets that stand apart.
      {elmford, "N PARK AVE", {}, {}, {Grid(1, 10), Grid(3, 10)}},
      {elmford, "S PARK AVE", {}, {}, {Grid(-4, 10), Grid(-2, 10)}},
      {elmford, "5 MILE RD", {}, {}, {Grid(0, 12), Grid(2, 12)}},
      {elmford, "STUB LN", {2, 100}, {}, {Grid(0, 14), Grid(0.2, 14)}},
      {elmford, "RING RD", {2, 12}, {}, {Grid(0, 16), Grid(2, 16), Grid(2, 17), Grid(0, 16)}},
      {elmford, "GAP RD", {10, 20}, {}, {Grid(0, 18), Grid(2, 18)}},
      {elmford, "GAP RD", {30, 40}, {}, {Grid(4, 18), Grid(6, 18)}}};
  return source;
}

}  // namespace test
