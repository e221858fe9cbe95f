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

// Whether the ring turns right back at `b` along a midline that all three lie on. No two are equal.
bool FoldsBackOnMidline(KeyPoint a, KeyPoint b, KeyPoint c, KeyPoint center) {
  if (a.x == center.x && b.x == center.x && c.x == center.x) return (b.y > a.y) != (c.y > b.y);
  if (a.y == center.y && b.y == center.y && c.y == center.y) return (b.x > a.x) != (c.x > b.x);
  return false;
}

// Of equal points in a row, the last stays.
void AppendUnlessEqual(std::vector<keyPolygonCellVertex>& vRing,
                       const keyPolygonCellVertex& vertex) {
  if (!vRing.empty() && vRing.back().m_point == vertex.m_point) vRing.pop_back();
  vRing.push_back(vertex);
}

// The ring without edges of length 0, and without the spikes of no width that rounding lays along
// a midline: the ring runs out along the line and straight back. Every other edge on a midline has
// the area on its right, which decides the side that it belongs to; the two sides of such a spike
// would belong to different sides, as if the ring crossed the line at its tip.
std::vector<keyPolygonCellVertex> WithoutFolds(const keyPolygonCellVertex* pRing, size_t nCount,
                                               KeyPoint center) {
  std::vector<keyPolygonCellVertex> vRing;
  const auto folds = [&](size_t a, size_t b, size_t c) {
    return FoldsBackOnMidline(vRing[a].m_point, vRing[b].m_point, vRing[c].m_point, center);
  };
  // The last entry repeats the first.
  for (size_t i = 0; i + 1 < nCount; ++i) {
    AppendUnlessEqual(vRing, pRing[i]);
    while (vRing.size() >= 3 && folds(vRing.size() - 3, vRing.size() - 2, vRing.size() - 1)) {
      const keyPolygonCellVertex back = vRing.back();
      vRing.resize(vRing.size() - 2);
      AppendUnlessEqual(vRing, back);
    }
  }
  for (bool bFolded = true; bFolded && vRing.size() >= 3;) {
    const size_t nLast = vRing.size() - 1;
    bFolded = vRing[nLast].m_point == vRing[0].m_point || folds(nLast - 1, nLast, 0);
    if (bFolded) {
      vRing.pop_back();
    } else if (folds(nLast, 0, 1)) {
      vRing.erase(vRing.begin());
      bFolded = true;
    }
  }
  return vRing;
}

// A ring that would be left without area lies wholly on the midlines; it keeps its folds, so that
// it is refused.
TempPolygonCell WithoutEmptyEdges(const std::vector<keyPolygonCellVertex>& vEntries,
                                  KeyPoint center) {
  TempPolygonCell piece;
  forEachRun(vEntries, [&](const keyPolygonCellVertex* pRing, size_t nCount) {
    std::vector<keyPolygonCellVertex> vRing = WithoutFolds(pRing, nCount, center);
    if (vRing.size() < 3) {
      vRing.clear();
      for (size_t i = 0; i + 1 < nCount; ++i) {
        if (pRing[i].m_point != pRing[i + 1].m_point) vRing.push_back(pRing[i]);
      }
    }
    piece.AddRing(vRing);
  });
  return piece;
}

// How the winding number of the line, followed north or east, changes at the passage: it enters
// the area, which lies to the right of a clockwise ring, or leaves it.
int WindingStep(const BoundaryListElement& element, Axis eAxis) {
  const int nSideBit = eAxis == Axis::kVertical ? kEastBit : kSouthBit;
  return (element.m_nToQuadrant & nSideBit) != 0 ? -1 : 1;
}

// Coincident passages that run opposite ways are the two sides of something that rounding has made
// infinitely thin: a sliver of area where the line is outside the polygon, a bay where it is
// inside. Either way the sides must alternate between entering and leaving.
void AlternateCoincident(BoundaryList::iterator itFirst, BoundaryList::iterator itEnd, Axis eAxis,
                         bool bInside) {
  const auto firstFirst = [&](const BoundaryListElement* pElement) {
    return (WindingStep(*pElement, eAxis) < 0) == bInside;
  };
  const BoundaryList vFirst(itFirst, std::stable_partition(itFirst, itEnd, firstFirst));
  const BoundaryList vSecond(itFirst + vFirst.size(), itEnd);
  if (vFirst.size() != vSecond.size() && vFirst.size() != vSecond.size() + 1) {
    keyPolygonFatalError("unable to order boundary points");
  }
  for (size_t i = 0; i < vFirst.size() + vSecond.size(); ++i) {
    itFirst[i] = i % 2 == 0 ? vFirst[i / 2] : vSecond[i / 2];
  }
}

// Whether the passage lies east of the centre, or at it and on its east side, which is where the
// horizontal line has passed the passages that go diagonally through the centre.
bool PastCentre(const BoundaryListElement& element, KeyPoint center) {
  return element.m_point.x > center.x ||
         (element.m_point.x == center.x && (element.m_nFromQuadrant & kEastBit) != 0);
}

// Sorts the passages along the line; where the order cannot tell some apart, the winding of the
// line up to them decides. The passages through the centre that change both sides are listed on the
// vertical line only, and the horizontal line's winding takes them in where it passes them.
void SortAlongLine(BoundaryList& vElements, Axis eAxis, const QuadBoundaryList& list) {
  const auto compare = eAxis == Axis::kVertical ? compareVertexY : compareVertexX;
  std::sort(vElements.begin(), vElements.end(),
            [&](const auto* pA, const auto* pB) { return compare(*pA, *pB) < 0; });
  int nWinding = 0;
  bool bPastCentre = eAxis == Axis::kVertical;
  for (auto itFirst = vElements.begin(); itFirst != vElements.end();) {
    auto itEnd = itFirst + 1;
    while (itEnd != vElements.end() && compare(**itFirst, **itEnd) == 0) ++itEnd;
    if (!bPastCentre && PastCentre(**itFirst, list.m_center)) {
      for (const BoundaryListElement* pDiagonal : list.m_vVertical) {
        const bool bBothSides =
            (pDiagonal->m_nFromQuadrant ^ pDiagonal->m_nToQuadrant) == (kEastBit | kSouthBit);
        if (bBothSides) nWinding += WindingStep(*pDiagonal, Axis::kHorizontal);
      }
      bPastCentre = true;
    }
    if (itEnd - itFirst > 1) AlternateCoincident(itFirst, itEnd, eAxis, nWinding > 0);
    for (; itFirst != itEnd; ++itFirst) nWinding += WindingStep(**itFirst, eAxis);
  }
}

}  // namespace

int addInternalPoints(const TempPolygonCell& piece, KeyPoint midpoint, ScratchBlock& scratch,
                      QuadBoundaryList& list) {
  std::vector<keyPolygonCellVertex> vCut;
  if (insertMidlineCrossings(piece.m_vEntries, midpoint, scratch, vCut) != kSuccess) {
    return kOutOfMemory;
  }
  list.m_piece = WithoutEmptyEdges(vCut, midpoint);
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
  SortAlongLine(vElements, eAxis, list);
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

int compareVertexY(const BoundaryListElement& a, const BoundaryListElement& b) {
  if (a.m_point.y != b.m_point.y) return Compare(a.m_point.y, b.m_point.y);
  return ComparePassages(a, b);
}

int compareVertexX(const BoundaryListElement& a, const BoundaryListElement& b) {
  if (a.m_point.x != b.m_point.x) return Compare(a.m_point.x, b.m_point.x);
  const auto upright = [](BoundaryListElement element) {
    element.m_point = Transposed(element.m_point);
    element.m_lower = Transposed(element.m_lower);
    element.m_higher = Transposed(element.m_higher);
    return element;
  };
  return ComparePassages(upright(a), upright(b));
}

}  // namespace KeyLib
