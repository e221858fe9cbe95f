#include "keylib/quad_boundary.h"

#include <algorithm>
#include <cmath>

#include "keylib/cell2d.h"
#include "keylib/midline_crossing.h"

namespace KeyLib {
namespace {

constexpr int kNorthSector = 0;
constexpr int kWestSector = 3;
constexpr int kSouthSector = 6;
constexpr int kEastSector = 9;

int Compare(int64_t a, int64_t b) { return (a > b) - (a < b); }
int CompareUnrounded(double a, double b) { return (a > b) - (a < b); }

// The quadrant of an edge from its relations to the two midlines; on a line, the area on the
// edge's right decides.
int QuadrantOf(int nEastward, int nNorthward, KeyPoint from, KeyPoint to) {
  const bool bEast = nEastward != 0 ? nEastward > 0 : to.y > from.y;
  const bool bSouth = nNorthward != 0 ? nNorthward < 0 : to.x > from.x;
  return (bEast ? kEastBit : 0) | (bSouth ? kSouthBit : 0);
}

// The side of the line on which an edge that rounding has laid onto it lay before: -1, 1, or 0
// when it lay on the line or across it.
int UnroundedSide(int32_t nLine, double dFrom, double dTo) {
  const int nFrom = CompareUnrounded(dFrom, nLine);
  const int nTo = CompareUnrounded(dTo, nLine);
  if (nFrom * nTo < 0) return 0;
  return nFrom != 0 ? nFrom : nTo;
}

int32_t Across(Axis eAxis, KeyPoint point) { return eAxis == Axis::kVertical ? point.x : point.y; }
Axis Flip(Axis eAxis) { return eAxis == Axis::kVertical ? Axis::kHorizontal : Axis::kVertical; }

// Where the passage lay along the line before rounding, in units of kFractionScale.
int64_t AlongUnrounded(const BoundaryListElement& element, Axis eAxis) {
  return int64_t{Across(Flip(eAxis), element.m_point)} * kFractionsPerUnit + element.m_nFraction;
}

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

// A vertex of a piece with where it lay before rounding.
struct CutVertex {
  keyPolygonCellVertex m_vertex;
  UnroundedPoint m_unrounded;
};

// Of equal points in a row, the last stays.
void AppendUnlessEqual(std::vector<CutVertex>& vRing, const CutVertex& vertex) {
  if (!vRing.empty() && vRing.back().m_vertex.m_point == vertex.m_vertex.m_point) vRing.pop_back();
  vRing.push_back(vertex);
}

// The ring without edges of length 0, and without the spikes of no width that rounding lays along
// a midline: the ring runs out along the line and straight back. Every other edge on a midline has
// the area on its right, which decides the side that it belongs to; the two sides of such a spike
// would belong to different sides, as if the ring crossed the line at its tip.
std::vector<CutVertex> WithoutFolds(const CutVertex* pRing, size_t nCount, KeyPoint center) {
  std::vector<CutVertex> vRing;
  const auto folds = [&](size_t a, size_t b, size_t c) {
    return FoldsBackOnMidline(vRing[a].m_vertex.m_point, vRing[b].m_vertex.m_point,
                              vRing[c].m_vertex.m_point, center);
  };
  // The last entry repeats the first.
  for (size_t i = 0; i + 1 < nCount; ++i) {
    AppendUnlessEqual(vRing, pRing[i]);
    while (vRing.size() >= 3 && folds(vRing.size() - 3, vRing.size() - 2, vRing.size() - 1)) {
      const CutVertex back = vRing.back();
      vRing.resize(vRing.size() - 2);
      AppendUnlessEqual(vRing, back);
    }
  }
  for (bool bFolded = true; bFolded && vRing.size() >= 3;) {
    const size_t nLast = vRing.size() - 1;
    bFolded =
        vRing[nLast].m_vertex.m_point == vRing[0].m_vertex.m_point || folds(nLast - 1, nLast, 0);
    if (bFolded) {
      vRing.pop_back();
    } else if (folds(nLast, 0, 1)) {
      vRing.erase(vRing.begin());
      bFolded = true;
    }
  }
  return vRing;
}

// Fills the list's piece and where its vertices lay. A ring that would be left without area lies
// wholly on the midlines; it keeps its folds, so that it is refused.
void SetPieceWithoutEmptyEdges(const std::vector<CutVertex>& vCut, QuadBoundaryList& list) {
  list.m_piece = {};
  list.m_vUnrounded.clear();
  size_t nFirst = 0;
  for (size_t nEnd = 0; nEnd < vCut.size(); ++nEnd) {
    if (!vCut[nEnd].m_vertex.IsEnd()) continue;
    const CutVertex* pRing = vCut.data() + nFirst;
    const size_t nCount = nEnd - nFirst;
    nFirst = nEnd + 1;
    if (nCount == 0) continue;
    std::vector<CutVertex> vRing = WithoutFolds(pRing, nCount, list.m_center);
    if (vRing.size() < 3) {
      vRing.clear();
      for (size_t i = 0; i + 1 < nCount; ++i) {
        if (pRing[i].m_vertex.m_point != pRing[i + 1].m_vertex.m_point) vRing.push_back(pRing[i]);
      }
    }
    if (vRing.empty()) continue;
    std::vector<keyPolygonCellVertex> vVertices;
    for (const CutVertex& vertex : vRing) {
      vVertices.push_back(vertex.m_vertex);
      list.m_vUnrounded.push_back(vertex.m_unrounded);
    }
    list.m_vUnrounded.insert(list.m_vUnrounded.end(), {vRing.front().m_unrounded, {}});
    list.m_piece.AddRing(vVertices);
  }
}

// Where a crossing that the cut has inserted into the segment lies on it before rounding.
UnroundedPoint UnroundedCrossing(KeyPoint crossing, KeyPoint from, KeyPoint to, KeyPoint center) {
  const auto share = [](int32_t nLine, int32_t nFrom, int32_t nTo) {
    return static_cast<double>(nLine - nFrom) / (nTo - nFrom);
  };
  const bool bVertical = crossing.x == center.x && std::min(from.x, to.x) < center.x &&
                         center.x < std::max(from.x, to.x);
  if (bVertical) {
    const double dY = from.y + share(center.x, from.x, to.x) * (to.y - from.y);
    if (static_cast<int32_t>(dY) == crossing.y) return {static_cast<double>(center.x), dY};
  }
  return {from.x + share(center.y, from.y, to.y) * (to.x - from.x), static_cast<double>(center.y)};
}

// An edge of a piece that lies on a midline.
struct EdgeOnLine {
  size_t m_nPosition;
  int32_t m_nLow;  // the stretch of the line that it covers
  int32_t m_nHigh;
  bool m_bRising;
};

// Where both sides of a sliver or a bay lie on a midline over a common stretch, rounding has put
// them there from one side of it, where the area on the right would part them. Such an edge stays
// on the side where it lay, unless it lay on the line already.
void KeepCollapsedSidesTogether(QuadBoundaryList& list, Axis eAxis) {
  const std::vector<keyPolygonCellVertex>& vEntries = list.m_piece.m_vEntries;
  const int32_t nLine = Across(eAxis, list.m_center);
  std::vector<EdgeOnLine> vOnLine;
  for (size_t i = 0; i < vEntries.size(); ++i) {
    if (!startsEdge(list.m_piece, i)) continue;
    const KeyPoint from = vEntries[i].m_point;
    const KeyPoint to = vEntries[i + 1].m_point;
    if (Across(eAxis, from) != nLine || Across(eAxis, to) != nLine) continue;
    const int32_t nFrom = Across(Flip(eAxis), from);
    const int32_t nTo = Across(Flip(eAxis), to);
    vOnLine.push_back({i, std::min(nFrom, nTo), std::max(nFrom, nTo), nTo > nFrom});
  }
  const bool bVertical = eAxis == Axis::kVertical;
  for (const EdgeOnLine& edge : vOnLine) {
    const bool bCollapsed =
        std::any_of(vOnLine.begin(), vOnLine.end(), [&](const EdgeOnLine& other) {
          return other.m_bRising != edge.m_bRising &&
                 std::max(edge.m_nLow, other.m_nLow) < std::min(edge.m_nHigh, other.m_nHigh);
        });
    if (!bCollapsed) continue;
    const UnroundedPoint from = list.m_vUnrounded[edge.m_nPosition];
    const UnroundedPoint to = list.m_vUnrounded[edge.m_nPosition + 1];
    const int nSide =
        bVertical ? UnroundedSide(nLine, from.x, to.x) : UnroundedSide(nLine, from.y, to.y);
    if (nSide == 0) continue;
    const int nSideBit = bVertical ? kEastBit : kSouthBit;
    const bool bOnBitSide = bVertical ? nSide > 0 : nSide < 0;
    int& nQuadrant = list.m_vQuadrants[edge.m_nPosition];
    nQuadrant = (nQuadrant & ~nSideBit) | (bOnBitSide ? nSideBit : 0);
  }
}

// Needs the piece and where its vertices lay.
void SetEdgeQuadrants(QuadBoundaryList& list) {
  const std::vector<keyPolygonCellVertex>& vEntries = list.m_piece.m_vEntries;
  list.m_vQuadrants.assign(vEntries.size(), 0);
  for (size_t i = 0; i < vEntries.size(); ++i) {
    if (startsEdge(list.m_piece, i)) {
      list.m_vQuadrants[i] =
          quadrantOfEdge(list.m_center, vEntries[i].m_point, vEntries[i + 1].m_point);
    }
  }
  KeepCollapsedSidesTogether(list, Axis::kVertical);
  KeepCollapsedSidesTogether(list, Axis::kHorizontal);
}

// The entries of the piece with the crossings inserted, each with where it lies before rounding.
// The entries of the piece itself count as unrounded.
std::vector<CutVertex> WithUnroundedPoints(const std::vector<keyPolygonCellVertex>& vEntries,
                                           const std::vector<keyPolygonCellVertex>& vCut,
                                           KeyPoint center) {
  std::vector<CutVertex> vResult;
  size_t nNext = 0;  // the next entry of the piece to come in the cut
  for (const keyPolygonCellVertex& vertex : vCut) {
    const bool bEntry = nNext < vEntries.size() && vertex.m_point == vEntries[nNext].m_point &&
                        vertex.m_nIndex == vEntries[nNext].m_nIndex;
    if (bEntry) {
      ++nNext;
      const UnroundedPoint point{static_cast<double>(vertex.m_point.x),
                                 static_cast<double>(vertex.m_point.y)};
      vResult.push_back({vertex, point});
    } else {
      // A crossing is never one of its segment's ends, and lies between the last entry and the
      // next.
      vResult.push_back({vertex, UnroundedCrossing(vertex.m_point, vEntries[nNext - 1].m_point,
                                                   vEntries[nNext].m_point, center)});
    }
  }
  return vResult;
}

// How the winding number of the line, followed north or east, changes at the passage: it enters
// the area, which lies to the right of a clockwise ring, or leaves it.
int WindingStep(const BoundaryListElement& element, Axis eAxis) {
  const int nSideBit = eAxis == Axis::kVertical ? kEastBit : kSouthBit;
  return (element.m_nToQuadrant & nSideBit) != 0 ? -1 : 1;
}

// Coincident passages that run opposite ways are the two sides of something that rounding has made
// infinitely thin: a sliver of area where the line is outside the polygon, a bay where it is
// inside. Either way the sides must alternate between entering and leaving; false when they
// cannot.
bool AlternateCoincident(BoundaryList::iterator itFirst, BoundaryList::iterator itEnd, Axis eAxis,
                         bool bInside) {
  const auto firstFirst = [&](const BoundaryListElement* pElement) {
    return (WindingStep(*pElement, eAxis) < 0) == bInside;
  };
  const BoundaryList vFirst(itFirst, std::stable_partition(itFirst, itEnd, firstFirst));
  const BoundaryList vSecond(itFirst + vFirst.size(), itEnd);
  if (vFirst.size() != vSecond.size() && vFirst.size() != vSecond.size() + 1) return false;
  for (size_t i = 0; i < vFirst.size() + vSecond.size(); ++i) {
    itFirst[i] = i % 2 == 0 ? vFirst[i / 2] : vSecond[i / 2];
  }
  return true;
}

// Whether the passage lies east of the centre, or at it and on its east side, which is where the
// horizontal line has passed the passages that go diagonally through the centre.
bool PastCentre(const BoundaryListElement& element, KeyPoint center) {
  return element.m_point.x > center.x ||
         (element.m_point.x == center.x && (element.m_nFromQuadrant & kEastBit) != 0);
}

using CompareElements = int (*)(const BoundaryListElement&, const BoundaryListElement&);

// The order along the line of the rounded points alone.
template <CompareElements compare>
int CompareRounded(const BoundaryListElement& a, const BoundaryListElement& b) {
  BoundaryListElement roundedA = a;
  BoundaryListElement roundedB = b;
  roundedA.m_nFraction = roundedB.m_nFraction = 0;
  return compare(roundedA, roundedB);
}

// Rounding moves a passage by less than a unit, so two that lay closer than two units may have
// changed places.
bool MayHaveSwapped(const BoundaryListElement& a, const BoundaryListElement& b, Axis eAxis) {
  return std::abs(AlongUnrounded(b, eAxis) - AlongUnrounded(a, eAxis)) <= 2 * kFractionsPerUnit;
}

// Where the rings overlap, as rounding on coarser levels can make the sides of a sliver do, only
// the alternation of the passages is left to order them.
int AllTied(const BoundaryListElement& /*a*/, const BoundaryListElement& /*b*/) { return 0; }

// How the winding number runs along one line, up to the passages ordered so far.
struct LineWinding {
  int m_nWinding = 0;
  bool m_bPastCentre = false;
};

// Puts a run of passages in order, ties alternating, and follows the winding past them. False when
// ties cannot alternate, or, with `bStrict`, when the winding would leave 0 and 1, as it cannot
// along a line through a polygon whose rings do not cross.
bool OrderRun(BoundaryList::iterator itFirst, BoundaryList::iterator itEnd, Axis eAxis,
              CompareElements compare, bool bStrict, LineWinding& winding) {
  std::stable_sort(itFirst, itEnd,
                   [&](const auto* pA, const auto* pB) { return compare(*pA, *pB) < 0; });
  for (auto itTied = itFirst; itTied != itEnd;) {
    auto itTiedEnd = itTied + 1;
    while (itTiedEnd != itEnd && compare(**itTied, **itTiedEnd) == 0) ++itTiedEnd;
    if (itTiedEnd - itTied > 1 &&
        !AlternateCoincident(itTied, itTiedEnd, eAxis, winding.m_nWinding > 0)) {
      return false;
    }
    for (; itTied != itTiedEnd; ++itTied) {
      winding.m_nWinding += WindingStep(**itTied, eAxis);
      if (bStrict && (winding.m_nWinding < 0 || winding.m_nWinding > 1)) return false;
    }
  }
  return true;
}

// The end of the run of passages from `itFirst` on that rounding may have moved past each other.
// Until the line has passed the centre, a run keeps to one side of it.
BoundaryList::iterator EndOfRun(BoundaryList::iterator itFirst, BoundaryList::iterator itLast,
                                Axis eAxis, const QuadBoundaryList& list, bool bPastCentre) {
  auto itEnd = itFirst + 1;
  while (
      itEnd != itLast && MayHaveSwapped(**(itEnd - 1), **itEnd, eAxis) &&
      (bPastCentre || PastCentre(**itEnd, list.m_center) == PastCentre(**itFirst, list.m_center))) {
    ++itEnd;
  }
  return itEnd;
}

// The passages through the centre that change both sides are listed on the vertical line only; the
// horizontal line's winding takes them in where it passes them.
void PassCentre(const QuadBoundaryList& list, LineWinding& winding) {
  for (const BoundaryListElement* pDiagonal : list.m_vVertical) {
    const bool bBothSides =
        (pDiagonal->m_nFromQuadrant ^ pDiagonal->m_nToQuadrant) == (kEastBit | kSouthBit);
    if (bBothSides) winding.m_nWinding += WindingStep(*pDiagonal, Axis::kHorizontal);
  }
  winding.m_bPastCentre = true;
}

// Orders a run by the first of the orders that keeps the rings apart; where none does, by the
// rounded points with ties alternating.
void OrderRunSomeWay(BoundaryList::iterator itFirst, BoundaryList::iterator itEnd, Axis eAxis,
                     CompareElements compare, CompareElements compareRounded,
                     LineWinding& winding) {
  const BoundaryList vSorted(itFirst, itEnd);
  for (const CompareElements order : {compare, compareRounded, AllTied}) {
    LineWinding after = winding;
    std::copy(vSorted.begin(), vSorted.end(), itFirst);
    if (OrderRun(itFirst, itEnd, eAxis, order, true, after)) {
      winding = after;
      return;
    }
  }
  std::copy(vSorted.begin(), vSorted.end(), itFirst);
  if (!OrderRun(itFirst, itEnd, eAxis, compareRounded, false, winding)) {
    keyPolygonFatalError("unable to order boundary points");
  }
}

// Sorts the passages along the line, in the order in which they lay before rounding. Where that
// would have the rings cross among passages that rounding may have moved past each other, they
// take the order of their rounded points, or failing that, simply alternate: rounding on coarser
// levels can make the sides of a sliver overlap. Where no order keeps the rings apart, and where
// the order cannot tell some apart, the winding of the line up to them decides which comes first.
void SortAlongLine(BoundaryList& vElements, Axis eAxis, const QuadBoundaryList& list) {
  const CompareElements compare = eAxis == Axis::kVertical ? compareVertexY : compareVertexX;
  const CompareElements compareRounded =
      eAxis == Axis::kVertical ? CompareRounded<compareVertexY> : CompareRounded<compareVertexX>;
  std::sort(vElements.begin(), vElements.end(),
            [&](const auto* pA, const auto* pB) { return compare(*pA, *pB) < 0; });
  LineWinding winding{0, eAxis == Axis::kVertical};
  for (auto itFirst = vElements.begin(); itFirst != vElements.end();) {
    const auto itEnd = EndOfRun(itFirst, vElements.end(), eAxis, list, winding.m_bPastCentre);
    if (!winding.m_bPastCentre && PastCentre(**itFirst, list.m_center)) PassCentre(list, winding);
    OrderRunSomeWay(itFirst, itEnd, eAxis, compare, compareRounded, winding);
    itFirst = itEnd;
  }
}

}  // namespace

int addInternalPoints(const TempPolygonCell& piece, KeyPoint midpoint, ScratchBlock& scratch,
                      QuadBoundaryList& list) {
  std::vector<keyPolygonCellVertex> vCut;
  if (insertMidlineCrossings(piece.m_vEntries, midpoint, scratch, vCut) != kSuccess) {
    return kOutOfMemory;
  }
  list.m_center = midpoint;
  SetPieceWithoutEmptyEdges(WithUnroundedPoints(piece.m_vEntries, vCut, midpoint), list);
  SetEdgeQuadrants(list);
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
    const int nFrom = quadrantOfEdge(list, prevRingIndex(list.m_piece, i));
    const int nTo = quadrantOfEdge(list, i);
    const bool bCrosses = bVertical ? ((nFrom ^ nTo) & kEastBit) != 0 : (nFrom ^ nTo) == kSouthBit;
    if (!bCrosses) continue;
    const bool bRising = bVertical ? (nTo & kEastBit) != 0 : (nTo & kSouthBit) == 0;
    const UnroundedPoint unrounded = list.m_vUnrounded[i];
    // Passages through the centre may go diagonally, so that how far rounding moved them along
    // either line says nothing of their order.
    const double dFraction = point == list.m_center ? 0
                                                    : (bVertical ? unrounded.y : unrounded.x) -
                                                          Across(Flip(eAxis), point);
    const auto nFraction =
        static_cast<int32_t>(std::lround(std::clamp(dFraction, -1.0, 1.0) / kFractionScale));
    const BoundaryListElement* pElement = createBoundaryListElement(
        list.m_stack,
        {point, i, bRising ? before : after, bRising ? after : before, nFrom, nTo, nFraction});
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
  return QuadrantOf(edgeBoundaryRelation(center.x, Axis::kVertical, from, to),
                    edgeBoundaryRelation(center.y, Axis::kHorizontal, from, to), from, to);
}

int quadrantOfEdge(const QuadBoundaryList& list, size_t nPosition) {
  return list.m_vQuadrants[nPosition];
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
  const int nOrder =
      Compare(AlongUnrounded(a, Axis::kVertical), AlongUnrounded(b, Axis::kVertical));
  return nOrder != 0 ? nOrder : ComparePassages(a, b);
}

int compareVertexX(const BoundaryListElement& a, const BoundaryListElement& b) {
  const int nOrder =
      Compare(AlongUnrounded(a, Axis::kHorizontal), AlongUnrounded(b, Axis::kHorizontal));
  if (nOrder != 0) return nOrder;
  const auto upright = [](BoundaryListElement element) {
    element.m_point = Transposed(element.m_point);
    element.m_lower = Transposed(element.m_lower);
    element.m_higher = Transposed(element.m_higher);
    return element;
  };
  return ComparePassages(upright(a), upright(b));
}

}  // namespace KeyLib
