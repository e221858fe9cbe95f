// Walks a set of area features, finds the areas that contain a point, and hands out their rings.
//
// A large area is stored once in full and, for the spatial index, as pieces of one quad cell each.
// Complete areas are hits as the index finds them. Pieces are put aside until the index is
// exhausted; then the pieces of each area are one hit, under the id of the complete area: first
// the groups whose arcs close the whole outline, then the others. Clipping a group reads only the
// arcs of its pieces, which is what makes a small window on a large area cheap.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/geometry/bin_ring.h"
#include "engine/iterator/iterator.h"
#include "engine/iterator/polygon_part.h"

class AttrPolygon;

class IteratorPolygon final : public IIteratorContainable {
 public:
  static constexpr unsigned kGeometryType = kGeometryPolygon;

  IteratorPolygon() : IIteratorContainable(kGeometryType) {}

  void Reset() override;
  bool NextScanAll(FeatureId& id) override;
  bool NextScan(FeatureId& id, bool bExact) override;
  bool NextContain(const BinPoint& point, FeatureId& id) override;

  // The number of rings of the current hit, whole or clipped to the query box; 0 when there are
  // none or they cannot be read. They point into this iterator or into the reader's value.
  int GetFeaturePoints(const BinRing*& pRings, bool bClip, bool bProject);

  // Whether an area with this boundary is too far away for the query.
  bool SkipPolygon(const BinRectangle& boundary) const { return !m_queryBox.IsOverlap(boundary); }

  // The position of an area's group in a list sorted by id; -1 when it is not there.
  static int GetPolygonIndex(const FeatureId& id, const std::vector<PolygonIdPart>& vGroups);

  // Whether the point lies in an outer ring and in no hole.
  static bool Contains(const BinPoint& point, const ClipPolygonResults& results);

 private:
  void Initialize() override;

  bool NextMergeScan(FeatureId& id);
  PolygonIdPart GroupNextParts();
  void ConnectEntryExitPairs(PolygonPart& part);
  void SetCurrent(const FeatureId& id, std::optional<size_t> nGroup);

  bool IsPartialObject(const FeatureId& id) const { return HasAttribute(id, m_nPartialKey); }
  bool GetPolygonPart(const FeatureId& id, PolygonPart& part) const;

  bool PolygonContains(const FeatureId& id, const BinPoint& point);
  bool PieceContains(const PolygonPart& piece, const BinPoint& point);
  bool PieceCovers(const PolygonPart& piece, double dX, double dY);

  // The reader's value; null when it cannot be read or its boundary misses the box. The query box
  // becomes the one that the boundary meets (MeetsEitherQueryBox).
  const AttrPolygon* GetPolygon(const FeatureId& id);
  const AttrPolygon* GetPolygon(const FeatureId& id, const BinRectangle& box);
  const AttrPolygon* GetPolygonInQueryBox(const FeatureId& id) {
    const AttrPolygon* pValue = nullptr;
    MeetsEitherQueryBox(
        [&](const BinRectangle& box) { return (pValue = GetPolygon(id, box)) != nullptr; });
    return pValue;
  }
  const AttrPolygon* DecodeIfInBox(const FeatureId& id, const BinRectangle& box) const;
  const AttrPolygon* Remember(const FeatureId& id, const AttrPolygon* pPolygon);
  void ForgetPolygon() { m_pCachedPolygon = nullptr; }

  // These fill m_vRings.
  void GetRings(bool bProject);
  void ClipCompleteObject(const FeatureId& id, bool bProject);
  void ClipPartialObject(const PolygonIdPart& group, bool bProject);
  void Box2Result();
  template <class Polygon>
  void InitResultsArray(const Polygon& polygon, uint32_t nRingCount);

  bool GroupCoversQueryBox(const PolygonIdPart& group, bool bProject);

  // Gives what BinRectangle::Clip gives, or kClipFailed when the part cannot be read.
  int ClipPartialObjectImpl(const PolygonPart& part, const BinRectangle& box,
                            ClipPolygonResults& results, bool bProject);

  int m_nPolygonKey = kNoAttribute;
  int m_nPartialKey = kNoAttribute;

  std::vector<PolygonPart> m_vParts;
  size_t m_nNextPart = 0;  // The parts are sorted once this has left 0.
  std::vector<PolygonIdPart> m_vGroups;
  size_t m_nNextGroup = 0;
  std::vector<FeatureId> m_vFoundByPiece;  // A point on a cell's border is in several pieces.

  FeatureId m_currentId;
  std::optional<size_t> m_nCurrentGroup;  // None for a complete area.

  // The last area decoded. It is trusted for one public call only: between two calls the reader may
  // have decoded another area into the same value.
  FeatureId m_cachedId;
  const AttrPolygon* m_pCachedPolygon = nullptr;

  std::vector<BinPoint> m_vClipInput;
  ClipPolygonResults m_clipResults;
  std::vector<BinRing> m_vRings;
};
