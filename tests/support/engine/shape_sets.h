// Feature sets made of nothing but shapes in the plain test encodings, and the means to query them.
#pragma once

#include <utility>
#include <vector>

#include "engine/query/result_set.h"
#include "support/engine/shape_encodings.h"

namespace test {

using Ids = std::vector<FeatureId>;

// A shape with pieces is in the index through these alone.
struct Line {
  Points m_vPoints;
  std::vector<std::pair<uint32_t, uint32_t>> m_vPieces = {};  // First and last point.
};

struct Area {
  Rings m_vRings;
  std::vector<AreaPiece> m_vPieces = {};
};

// Each adds a set of the right geometry and gives the ids of the shapes, in their order.
Ids AddPoints(MapWriter& map, SetSpec options, const Points& vPoints);
Ids AddLines(MapWriter& map, SetSpec options, const std::vector<Line>& vLines);
Ids AddAreas(MapWriter& map, SetSpec options, const std::vector<Area>& vAreas);
Ids AddBoxes(MapWriter& map, SetSpec options, const std::vector<BinRectangle>& vBoxes);
Ids AddTiles(MapWriter& map, SetSpec options, const std::vector<Tile>& vTiles);

// The pieces of an area on a grid of square cells that starts at the origin.
std::vector<AreaPiece> CutIntoCells(const Rings& vRings, int32_t nCellSize,
                                    const BinPoint& origin = {0, 0});

// Queries without a pattern or tags.
ResultSet QueryBox(VeskReader& reader, const FeatType& type, const BinRectangle& box);
ResultSet QueryAll(VeskReader& reader, const FeatType& type, bool bSkipPartial = true);
Ids FindContaining(VeskReader& reader, const FeatType& type, const BinPoint& point);

FeatureId CurrentId(const ResultSet& results);
Ids RemainingHits(ResultSet& results, bool bExact = true);
inline Ids RemainingHits(ResultSet&& results, bool bExact = true) {
  return RemainingHits(results, bExact);
}

// Copies of the current hit's geometry.
std::vector<Points> CurrentParts(ResultSet& results, bool bClip, bool bProject = false);
Rings CurrentRings(ResultSet& results, bool bClip, bool bProject = false);

}  // namespace test
