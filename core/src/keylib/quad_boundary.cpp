#include "keylib/quad_boundary.h"

#include <algorithm>

#include "keylib/cell2d.h"
#include "keylib/midline_crossing.h"

namespace KeyLib {
namespace {

constexpr int kNorthSector = 0;
constexpr int kWestSector = 3;
constexpr int kSouthSector = 6;
constexpr int kEastSector = 9;

int Compare(int64_t a, int64_t b) { return (a > b) - (a < b); }

int32_t Across(Axis eAxis, KeyPoint point) { return eAxis == Axis::kVertical ? point.x : point.y; }

// Orders two passages through one point of a vertical line. The neighbours of the more southern one
// point further south: later in the turn on the west side, and so too, mirrored, on the east side.
int ComparePassages(const BoundaryListElement& a, const BoundaryListElement& b) {
  if (const int nOrder = compareVertexAngle(a.m_point, b.m_lower, a.m_lower)) return nOrder;
  const auto mirrored = [](KeyPoint point) { return KeyPoint{-point.x, point.y}; };
  return compareVertexAngle(mirrored(a.m_point), mirrored(b.m_higher), mirrored(a.m_higher));
}

bool LiesOnLine(const keyPolygonCellVertex* pRing, size_t nCount, Axis eAxis, int32_t nLine) {
  return std::all_of(pRing, pRing + nCount, [&](const keyPolygonCellVertex& vertex) {
    return Across(eAxis, vertex.m_point) == nLine;
  });
}

TempPolygonCell WithoutEmptyEdges(const std::vector<keyPolygonCellVertex>& vEntries) {
  TempPolygonCell piece;
  forEachRun(vEntries, [&](const keyPolygonCellVertex* pRing, size_t nCount) {
    std::vector<keyPolygonCellVertex> vRing;
    for (size_t i = 0; i + 1 < nCount; ++i) {
      if (pRing[i].m_point != pRing[i + 1].m_point) vRing.push_back(pRing[i]);
    }
    piece.AddRing(vRing);
  });
  return piece;
}

void SortAlongLine(BoundaryList& vElements, Axis eAxis) {
  const auto compare = eAxis == Axis::kVertical ? compareVertexY : compareVertexX;
  std::sort(vElements.begin(), vElements.end(),
            [&](const auto* pA, const auto* pB) { return compare(*pA, *pB) < 0; });
  for (size_t i = 1; i < vElements.size(); ++i) {
    if (compare(*vElements[i - 1], *vElements[i]) == 0) {
      keyPolygonFatalError("unable to order boundary points");
    }
  }
}

}  // namespace

int addInternalPoints(const TempPolygonCell& piece, KeyPoint midpoint, ScratchBlock& scratch,
                      QuadBoundaryList& list) {
  std::vector<keyPolygonCellVertex> vCut;
  if (insertMidlineCrossings(piece.m_vEntries, midpoint, scratch, vCut) != kSuccess) {
    return kOutOfMemory;
  }
  list.m_piece = WithoutEmptyEdges(vCut);
  list.m_center = midpoint;
  const int nResult = createBoundaryIntersectionList(list, Axis::kVertical);
  return nResult == kSuccess ? createBoundaryIntersectionList(list, Axis::kHorizontal) : nResult;
}

int createBoundaryIntersectionList(QuadBoundaryList& list, Axis eAxis) {
  const std::vector<keyPolygonCellVertex>& vEntries = list.m_piece.m_vEntries;
  const int32_t nLine = Across(eAxis, list.m_center);
  bool bFlatRing = false;
  forEachRun(vEntries, [&](const keyPolygonCellVertex* pRing, size_t nCount) {
    bFlatRing = bFlatRing || LiesOnLine(pRing, nCount, eAxis, nLine);
  });
  if (bFlatRing) return kBadGeometry;

  const bool bVertical = eAxis == Axis::kVertical;
  BoundaryList& vElements = bVertical ? list.m_vVertical : list.m_vHorizontal;
  vElements.clear();
  for (uint32_t i = 0; i < vEntries.size(); ++i) {
    const KeyPoint point = vEntries[i].m_point;
    if (!startsEdge(list.m_piece, i) || Across(eAxis, point) != nLine) continue;
    const KeyPoint before = vEntries[prevRingIndex(list.m_piece, i)].m_point;
    const KeyPoint after = vEntries[i + 1].m_point;
    const int nFrom = quadrantOfEdge(list.m_center, before, point);
    const int nTo = quadrantOfEdge(list.m_center, point, after);
    const bool bCrosses = bVertical ? ((nFrom ^ nTo) & kEastBit) != 0 : (nFrom ^ nTo) == kSouthBit;
    if (!bCrosses) continue;
    const bool bRising = bVertical ? (nTo & kEastBit) != 0 : (nTo & kSouthBit) == 0;
    const BoundaryListElement* pElement = createBoundaryListElement(
        list.m_stack, {point, i, bRising ? before : after, bRising ? after : before, nFrom, nTo});
    if (pElement == nullptr) return kOutOfMemory;
    vElements.push_back(pElement);
  }
  SortAlongLine(vElements, eAxis);
  return kSuccess;
}

int edgeBoundaryRelation(int32_t nLine, Axis eAxis, KeyPoint from, KeyPoint to) {
  if (std::min(Across(eAxis, from), Across(eAxis, to)) < nLine) return -1;
  return std::max(Across(eAxis, from), Across(eAxis, to)) > nLine ? 1 : 0;
}

int quadrantOfEdge(KeyPoint center, KeyPoint from, KeyPoint to) {
  const int nEastward = edgeBoundaryRelation(center.x, Axis::kVertical, from, to);
  const int nNorthward = edgeBoundaryRelation(center.y, Axis::kHorizontal, from, to);
  const bool bEast = nEastward != 0 ? nEastward > 0 : to.y > from.y;
  const bool bSouth = nNorthward != 0 ? nNorthward < 0 : to.x > from.x;
  return (bEast ? kEastBit : 0) | (bSouth ? kSouthBit : 0);
}

bool includeOnBoundaryList(int nBefore, int nAt, int nAfter, int nLine) {
  return nAt == nLine && nBefore != nAfter && std::min(nBefore, nAfter) <= nAt &&
         nAt <= std::max(nBefore, nAfter);
}

int sector(int nDx, int nDy) {
  if (nDx == 0) return nDy > 0 ? kNorthSector : kSouthSector;
  if (nDx > 0) {
    if (nDy == 0) return kEastSector;
    if (nDy > 0) return kEastSector + (nDx < nDy ? 2 : 1);
    return kSouthSector + (-nDy < nDx ? 2 : 1);
  }
  if (nDy == 0) return kWestSector;
  if (nDy < 0) return kWestSector + (-nDx < -nDy ? 2 : 1);
  return kNorthSector + (nDy < -nDx ? 2 : 1);
}

int compareVertexAngle(KeyPoint origin, KeyPoint a, KeyPoint b) {
  const KeyPoint toA{a.x - origin.x, a.y - origin.y};
  const KeyPoint toB{b.x - origin.x, b.y - origin.y};
  if (const int nOrder = Compare(sector(toA.x, toA.y), sector(toB.x, toB.y))) return nOrder;
  return Compare(int64_t{toA.y} * toB.x, int64_t{toA.x} * toB.y);
}

// Two passages that coincide but run opposite ways are the sides of a sliver, which rounding has
// made infinitely thin. Clockwise, its southern side runs west and its western side north.
int compareVertexY(const BoundaryListElement& a, const BoundaryListElement& b) {
  if (a.m_point.y != b.m_point.y) return Compare(a.m_point.y, b.m_point.y);
  if (const int nOrder = ComparePassages(a, b)) return nOrder;
  return Compare(a.m_nToQuadrant & kEastBit, b.m_nToQuadrant & kEastBit);
}

int compareVertexX(const BoundaryListElement& a, const BoundaryListElement& b) {
  if (a.m_point.x != b.m_point.x) return Compare(a.m_point.x, b.m_point.x);
  const auto upright = [](BoundaryListElement element) {
    element.m_point = Transposed(element.m_point);
    element.m_lower = Transposed(element.m_lower);
    element.m_higher = Transposed(element.m_higher);
    return element;
  };
  if (const int nOrder = ComparePassages(upright(a), upright(b))) return nOrder;
  return Compare(a.m_nToQuadrant & kSouthBit, b.m_nToQuadrant & kSouthBit);
}

}  // namespace KeyLib
