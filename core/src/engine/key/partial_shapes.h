// The records of a long polyline or a large polygon that is indexed in pieces, and how they are
// made from the cells that KeyLib cuts the shape into.

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polygon.h"
#include "common/geometry/entry_exit_pair.h"
#include "engine/key/spatial_key.h"
#include "keylib/geo_conversion.h"
#include "keylib/object_cells.h"

// The segments between two points of a polyline.
struct PartialPolyline {
  SpatialKey m_key = kNoSpatialKey;
  uint32_t m_nBegin = 0;
  uint32_t m_nEnd = 0;
  int8_t m_nLevel = 0;  // of the cell; 0 for a piece made by chunking
};

// What one cell holds of a polygon.
struct PartialPolygon {
  SpatialKey m_key = kNoSpatialKey;
  bool m_bCellType = false;  // whether there are pairs: the outline is known to cross the cell
  BinPoint m_ptMin;
  BinPoint m_ptMax;
  std::vector<uint32_t> m_vHoles;  // the numbers of the hole rings wholly inside the cell
  std::vector<EntryExitPair> m_vPairs;
};

// Appends one record for each piece in the cell.
void FromPolylineCellToPartialline(const KeyLib::keyPolyline& polyline,
                                   const KeyLib::keyPolylineCell& cell,
                                   std::vector<PartialPolyline>& vPieces);

// For each entry of the polygon's KeyLib form, the point of `polygon` that it stands for. The two
// entries that close a ring stand for its first and second point.
void FillPolygonRevertIndex(const BinPolygon& polygon, std::vector<uint32_t>& vRevertIndex);

// Pairs are recorded only for rings with slots marked KeyLib::kBoundaryIndex. KeyLib's own cutting
// marks none.
void FromPolygonCellToPartialgon(const BinPolygon& polygon,
                                 const std::vector<uint32_t>& vRevertIndex,
                                 const KeyLib::keyPolygon& keyPolygon,
                                 const KeyLib::keyPolygonCell& cell,
                                 const KeyLib::GeoConversionParameters& conversion,
                                 PartialPolygon& piece);

// The entry of the polygon at which a closed ring of `nCount` slots leaves its cell at slot
// `nSlot`. Throws the int -1 when the slot before it stands for no entry.
int GetExitPointIndex(size_t nSlot, const KeyLib::keyPolygonCellVertex* pRing, size_t nCount,
                      const KeyLib::keyPolygon& polygon);

// 1 clockwise, 0 counter-clockwise, -1 without area. A ring that has been cut counts as clockwise.
int Is_Polygon_Clockwise(const KeyLib::keyPolygon& polygon,
                         const KeyLib::keyPolygonCellVertex* pRing, size_t nCount);

// Whether both points lie on the line of one side of the box.
bool IsSegmentOnBoundary(KeyLib::KeyPoint from, KeyLib::KeyPoint to, const KeyLib::KeyBox& box);
// The same, except for an edge of the polygon itself.
bool IsSegmentOnBoundary(const KeyLib::keyPolygon& polygon,
                         const std::vector<uint32_t>& vRevertIndex,
                         const KeyLib::keyPolygonCellVertex& from,
                         const KeyLib::keyPolygonCellVertex& to, const KeyLib::KeyBox& box);
