// The bridge between map coordinates and the spatial keys of one feature set: the key of an object,
// the key ranges of a query, the cell of a key and the next nearest key to a point. It keeps a copy
// of its coverage box. Its const members may be called from any number of threads.

#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/key/global_cell_id.h"
#include "engine/key/spatial_key.h"
#include "keylib/geo_box.h"
#include "keylib/key_handle.h"

struct BinBandHull;
struct BinPoint;
struct BinPolygon;
struct BinPolyline;
struct BinRectangle;
struct PartialPolygon;
struct PartialPolyline;

class SpatialKeyGenerator {
 public:
  // The resolution of every stored index.
  static constexpr double kResolution = 1048576.0;
  static constexpr int kNoLevelLimit = std::numeric_limits<int>::max();

  // Cells on levels `nShallowestLevel` to `nDeepestLevel` have keys, and reach beyond their box by
  // `fMarginFactor` times their height. With `bTiles` the key space is the whole Mercator world,
  // divided into map tiles without margins.
  SpatialKeyGenerator(const KeyLib::BoxA& coverage, int nShallowestLevel, int nDeepestLevel,
                      float fMarginFactor, bool bTiles, double dResolution = kResolution);

  void Initialize(const KeyLib::BoxA& coverage, int nShallowestLevel, int nDeepestLevel,
                  float fMarginFactor, double dResolution);

  // False when the parameters describe no key space, as those of a damaged file may: levels out of
  // order or beyond 15, an absurd margin, a box upside down or far off the globe. Such a generator
  // finds no key, no range and no cell.
  bool IsValid() const { return m_pSharedHandle != nullptr; }

  const KeyLib::Box<KeyLib::PointLL>& GetCoverageBox() const { return m_coverage; }
  // In key points: x runs eastward from the west edge of the key space, y is the latitude. Its east
  // edge may fall a few units short of the coverage's, and a tiled key space stops short of the
  // poles; what lies beyond is keyed and searched as if moved onto that edge.
  const KeyLib::KeyBox& GetKeyBox() const { return m_keyBox; }
  // How far, in metres, a point of the coverage may lie from where it is keyed.
  double GetKeyingShift() const { return m_dKeyingShift; }

  // The key of the deepest cell whose margin box contains the object. kNoSpatialKey when there is
  // none or the object leaves the coverage. What no keyed cell reaches is moved onto the edge of
  // their reach, and a box there without width or height one unit inward, where cells hold it.
  SpatialKey IndexKey(const KeyLib::PointA& point) const;
  SpatialKey IndexKey(const BinPoint& point) const;
  SpatialKey IndexKey(const KeyLib::BoxA& box) const;
  SpatialKey IndexKey(const BinRectangle& rectangle) const;

  // Keys the polyline in chunks of `nChunkSize` points, joining neighbours with the same key. Stops
  // at the first chunk that has no key.
  void IndexKey(const BinPolyline& polyline, std::vector<PartialPolyline>& vPieces,
                unsigned nChunkSize) const;
  // Cuts the polyline along cell borders. This and the polygon form move points into the key box.
  void IndexKey(const BinPolyline& polyline, std::vector<PartialPolyline>& vPieces) const;
  // Cuts the polygon along cell borders into pieces of at most `nVertexLimit` vertices, as far as
  // the levels allow. Outer rings run clockwise. False when it cannot be cut.
  bool IndexKey(const BinPolygon& polygon, std::vector<PartialPolygon>& vPieces,
                unsigned nVertexLimit) const;

  // Appends the ranges, ascending and merged, that hold the key of everything the shape meets, its
  // border included. A point or a box must lie within the coverage, or nothing is appended; what of
  // it lies beyond the key box is moved into it. Keys outside `wanted` may be left out.
  void QueryKeys(const KeyLib::PointA& point, std::vector<SpatialKeyRange>& vRanges) const;
  void QueryKeys(const KeyLib::BoxA& box, std::vector<SpatialKeyRange>& vRanges,
                 SpatialKeyRange wanted = KeyLib::kAllKeys) const;
  void QueryKeys(const BinRectangle& rectangle, std::vector<SpatialKeyRange>& vRanges) const;
  // Reaches half the hull's width to each side of its centre line.
  void QueryKeys(const BinBandHull& hull, std::vector<SpatialKeyRange>& vRanges) const;

  // The corners (with the margin unless `bExactBox`) and level of the key's cell, or of its
  // ancestor on level `nLevelLimit` + 1 if it lies deeper. False for a key of no cell.
  bool QueryQuadcell(SpatialKey key, BinPoint& lower, BinPoint& upper, unsigned& nLevel,
                     bool bExactBox, int nLevelLimit) const;
  // The same cell as a map tile; a valid id only in a tiled key space.
  bool QueryGlobalCellId(SpatialKey key, GlobalCellId& id, int nLevelLimit) const;

  // The key outside `vVisited` (ascending, disjoint) whose cell is nearest, and its distance in
  // metres. kNoSpatialKey when all are visited (the distance is then all ones) or the point lies
  // outside the key space (the distance is left alone).
  SpatialKey NextNearestKey(const BinPoint& point, const std::vector<SpatialKeyRange>& vVisited,
                            uint64_t& nDistance) const;
  SpatialKey NextNearestKey(const KeyLib::EnvStruct& handle, const BinPoint& point,
                            const std::vector<SpatialKeyRange>& vVisited,
                            uint64_t& nDistance) const;

  // A new handle on the key space of a valid generator.
  KeyLib::KeyHandle GetKeyHandle() const;

  static SpatialKey Convert(KeyLib::Key key) { return key; }

 private:
  // Writes the message to standard error and aborts.
  [[noreturn, gnu::format(printf, 1, 2)]] static void Error(const char* szFormat, ...);

  void LayOutTiles();
  bool LayOutCoverage(float fMarginFactor);

  void LayOutReach();

  KeyLib::KeyPoint ToKeyPoint(const KeyLib::PointA& point) const;
  KeyLib::KeyPoint ToKeyPoint(const BinPoint& point) const;
  // Moved into the key box.
  std::vector<KeyLib::KeyPoint> ToKeyPoints(const BinPoint* pPoints, size_t nCount) const;
  KeyLib::KeyBox ToKeyedBox(const KeyLib::BoxA& box) const;
  // The steps of a corridor's keys: its centre line and half widths in key units, and the edges of
  // the key box beyond which a tiled coverage keys what lies nearer a pole than its latitudes.
  KeyLib::keyBandHull CorridorOf(const BinBandHull& hull) const;
  std::vector<KeyLib::KeyBox> PolarEdgesNear(const KeyLib::keyBandHull& corridor) const;
  SpatialKey KeyOf(const KeyLib::keyGeometry& geometry) const;
  void AppendRanges(const KeyLib::keyGeometry& geometry, std::vector<SpatialKeyRange>& vRanges,
                    SpatialKeyRange wanted = KeyLib::kAllKeys) const;

  KeyLib::Box<KeyLib::PointLL> m_coverage;
  KeyLib::GeoConversionParameters m_conversion;
  KeyLib::KeyBox m_keyBox;
  // Where the margin boxes of the keyed cells reach: the key box grown by the shallowest's margin.
  KeyLib::KeyBox m_keyReach;
  double m_dKeyingShift = 0;
  uint32_t m_nRootMargin = 0;
  int m_nShallowestLevel = 0;
  int m_nDeepestLevel = 0;
  double m_dResolution = 0;
  bool m_bTiles;
  // For the look-ups that leave no results in their handle.
  std::shared_ptr<const KeyLib::EnvStruct> m_pSharedHandle;
};
