// Walks a set of tiles, each of which carries a whole list of points, lines and areas. An exact hit
// is a tile whose rectangle overlaps the query box.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "common/geometry/bin_geometry_list.h"
#include "engine/iterator/iterator.h"

class AttrGeometryList;

class IteratorTile final : public IIterator {
 public:
  static constexpr unsigned kGeometryType = kGeometryTile;

  IteratorTile() : IIterator(kGeometryType) {}

  void Reset() override { m_currentId = FeatureId(); }
  bool NextScanAll(FeatureId& id) override;
  bool NextScan(FeatureId& id, bool bExact) override;

  // The shapes of the current tile, with bTrim only what lies of them in the query box. The list
  // points into the reader's value and lasts until the next step or request. False without one.
  bool GetGeometryList(const BinGeometryList*& pList, bool bTrim);

  // The smallest box round the points; unset when there are none.
  static void GenBoundingRect(BinRectangle& box, const BinPoint* pPoints, uint32_t nCount);

 private:
  void Initialize() override;

  const AttrGeometryList* GetAttrGeometryList() const;
  static BinRectangle::Relationship RelationshipTo(const BinRectangle& box,
                                                   const AttrGeometryList& tile);
  BinRectangle::Relationship RelationshipTo(const BinPoint* pPoints, uint32_t nCount) const;

  void TrimGeoList(const BinGeometryList& source);
  PointGroup TrimPointGroup(const PointGroup& source) const;
  PolylineGroup TrimPolylineGroup(const PolylineGroup& source);
  PolygonGroup TrimPolygonGroup(const PolygonGroup& source);
  void TrimPolygon(const BinRing* pFirst, const BinRing* pEnd, bool bKeepWhole,
                   std::vector<BinRing>& vKept);

  int m_nListKey = kNoAttribute;
  FeatureId m_currentId;

  // The trimmed list, and the points of the shapes in it that were cut.
  BinGeometryList m_trimmed;
  std::list<std::vector<BinPoint>> m_cutLines;
  std::list<ClipPolygonResults> m_cutPolygons;
};
