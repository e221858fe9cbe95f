#include "support/engine/shape_sets.h"

#include "common/attr/shape/attr_partial_polygon.h"

namespace test {
namespace {

// A set in which every shape is one feature with one attribute.
template <class Shape, class Place>
Ids AddSimpleSet(MapWriter& map, const SetSpec& options, const AttributeSpec& attribute,
                 const std::vector<Shape>& vShapes, BitWriter (*encode)(const Shape&),
                 Place place) {
  SetWriter& set = map.AddSet(options);
  const int nShape = set.AddAttribute(attribute);
  for (const Shape& shape : vShapes) set.AddFeature(place(shape));
  Ids vIds;
  for (uint32_t i = 0; i < vShapes.size(); ++i) {
    set.Put(i, nShape, encode(vShapes[i]));
    vIds.push_back(set.Id(i));
  }
  return vIds;
}

using LinePiece = std::pair<uint32_t, uint32_t>;

BinRectangle Bounds(const Line& line) { return BoundsOf(line.m_vPoints); }
BinRectangle Bounds(const Area& area) { return BoundsOf(area.m_vRings.at(0)); }
BinRectangle Bounds(const Area&, const AreaPiece& piece) { return piece.m_cell; }
BinRectangle Bounds(const Line& line, const LinePiece& piece) {
  if (piece.first > piece.second || piece.second >= line.m_vPoints.size()) return Bounds(line);
  const auto itStart = line.m_vPoints.begin();
  return BoundsOf({itStart + piece.first, itStart + piece.second + 1});
}

BitWriter Encode(const Line& line) { return EncodeLine(line.m_vPoints); }
BitWriter Encode(const Area& area) { return EncodeArea(area.m_vRings); }
BitWriter Encode(FeatureId whole, const LinePiece& piece) {
  return EncodeLinePiece(whole.Index(), piece.first, piece.second);
}
BitWriter Encode(FeatureId whole, const AreaPiece& piece) {
  return EncodeAreaPiece(whole.Index(), piece);
}

template <class Shape>
Ids AddSplitSet(MapWriter& map, const SetSpec& options, const AttributeSpec& whole,
                const AttributeSpec& partial, const std::vector<Shape>& vShapes) {
  SetWriter& set = map.AddSet(options);
  const int nWhole = set.AddAttribute(whole);
  const int nPartial = set.AddAttribute(partial);
  for (const Shape& shape : vShapes) {
    shape.m_vPieces.empty() ? set.AddFeature(Bounds(shape)) : set.AddKeylessFeature();
    for (const auto& piece : shape.m_vPieces) set.AddFeature(Bounds(shape, piece));
  }
  Ids vIds;
  uint32_t nFeature = 0;
  for (const Shape& shape : vShapes) {
    vIds.push_back(set.Id(nFeature));
    set.Put(nFeature++, nWhole, Encode(shape));
    for (const auto& piece : shape.m_vPieces) {
      set.Put(nFeature++, nPartial, Encode(vIds.back(), piece));
    }
  }
  return vIds;
}

// Adds each unbroken run of the ring's edges that meet the piece's cell.
void AddArcs(const Points& vRing, uint32_t nFirstPoint, AreaPiece& piece) {
  const auto nCount = static_cast<uint32_t>(vRing.size());
  const auto meetsCell = [&](uint32_t nEdge) {
    const BinSegment edge(vRing[nEdge % nCount], vRing[(nEdge + 1) % nCount]);
    return piece.m_cell.GetRelationship(edge) != BinRectangle::kDisjoint;
  };
  for (uint32_t nEntry = 0; nEntry < nCount; ++nEntry) {
    if (!meetsCell(nEntry) || piece.m_cell.Contains(vRing[nEntry])) continue;
    uint32_t nExit = nEntry + 1;
    while (piece.m_cell.Contains(vRing[nExit % nCount])) ++nExit;
    piece.m_vArcs.push_back({nFirstPoint + nEntry, nFirstPoint + nExit % nCount});
  }
}

BinRing View(const Points& vRing) { return {vRing.data(), static_cast<uint32_t>(vRing.size())}; }

// False when nothing of the area is in the cell.
bool FillPiece(const Rings& vRings, AreaPiece& piece) {
  bool bCornerInArea = false;
  uint32_t nFirstPoint = 0;
  for (uint32_t nRing = 0; nRing < vRings.size(); ++nRing) {
    const Points& vRing = vRings[nRing];
    if (piece.m_cell.GetRelationship(BoundsOf(vRing)) == BinRectangle::kContains) {
      piece.m_vHoles.push_back(nRing);
    }
    AddArcs(vRing, nFirstPoint, piece);
    bCornerInArea ^= View(vRing).Contains(piece.m_cell.m_ptMin);
    nFirstPoint += static_cast<uint32_t>(vRing.size());
  }
  if (piece.m_vArcs.empty()) return bCornerInArea;
  piece.m_nCellType = AttrPartialPolygon::kCellCrossed;
  return true;
}

template <class View>
std::vector<Points> CurrentGeometry(ResultSet& results, bool bClip, bool bProject) {
  const View* pViews = nullptr;
  const int nCount = results.GetGeometry(pViews, bClip, bProject);
  std::vector<Points> vCopies;
  for (int i = 0; i < nCount; ++i) vCopies.emplace_back(pViews[i].begin(), pViews[i].end());
  return vCopies;
}

}  // namespace

Ids AddPoints(MapWriter& map, SetSpec options, const Points& vPoints) {
  options.m_eGeometry = kGeometryPoint;
  return AddSimpleSet(map, options, PointAttribute(), vPoints, EncodePoint,
                      [](const BinPoint& point) { return point; });
}

Ids AddBoxes(MapWriter& map, SetSpec options, const std::vector<BinRectangle>& vBoxes) {
  options.m_eGeometry = kGeometryBoundingBox;
  return AddSimpleSet(map, options, BoxAttribute(), vBoxes, EncodeBox,
                      [](const BinRectangle& box) { return box; });
}

Ids AddTiles(MapWriter& map, SetSpec options, const std::vector<Tile>& vTiles) {
  options.m_eGeometry = kGeometryTile;
  return AddSimpleSet(map, options, TileAttribute(), vTiles, EncodeTile,
                      [](const Tile& tile) { return tile.m_box; });
}

Ids AddLines(MapWriter& map, SetSpec options, const std::vector<Line>& vLines) {
  options.m_eGeometry = kGeometryPolyline;
  return AddSplitSet(map, options, LineAttribute(), LinePieceAttribute(), vLines);
}

Ids AddAreas(MapWriter& map, SetSpec options, const std::vector<Area>& vAreas) {
  options.m_eGeometry = kGeometryPolygon;
  return AddSplitSet(map, options, AreaAttribute(), AreaPieceAttribute(), vAreas);
}

std::vector<AreaPiece> CutIntoCells(const Rings& vRings, int32_t nCellSize,
                                    const BinPoint& origin) {
  const BinRectangle bounds = BoundsOf(vRings.at(0));
  std::vector<AreaPiece> vPieces;
  for (int32_t nX = origin.m_nX; nX < bounds.m_ptMax.m_nX; nX += nCellSize) {
    for (int32_t nY = origin.m_nY; nY < bounds.m_ptMax.m_nY; nY += nCellSize) {
      AreaPiece piece{AttrPartialPolygon::kCellInside, {nX, nY, nX + nCellSize, nY + nCellSize}};
      if (piece.m_cell.IsOverlap(bounds) && FillPiece(vRings, piece)) vPieces.push_back(piece);
    }
  }
  return vPieces;
}

ResultSet QueryBox(VeskReader& reader, const FeatType& type, const BinRectangle& box) {
  ResultSet results;
  reader.Query(results, type, box, nullptr, nullptr, "");
  return results;
}

ResultSet QueryAll(VeskReader& reader, const FeatType& type, bool bSkipPartial) {
  ResultSet results;
  reader.Query(results, type, bSkipPartial, nullptr, nullptr, "");
  return results;
}

Ids FindContaining(VeskReader& reader, const FeatType& type, const BinPoint& point) {
  ResultSet results;
  reader.QueryContain(results, type, point);
  Ids vIds;
  while (results.NextContain()) vIds.push_back(CurrentId(results));
  return vIds;
}

FeatureId CurrentId(const ResultSet& results) {
  FeatureId id;
  results.GetFeatureId(id);
  return id;
}

Ids RemainingHits(ResultSet& results, bool bExact) {
  Ids vIds;
  while (results.Next(bExact)) vIds.push_back(CurrentId(results));
  return vIds;
}

std::vector<Points> CurrentParts(ResultSet& results, bool bClip, bool bProject) {
  return CurrentGeometry<BinPolyline>(results, bClip, bProject);
}

Rings CurrentRings(ResultSet& results, bool bClip, bool bProject) {
  return CurrentGeometry<BinRing>(results, bClip, bProject);
}

}  // namespace test
