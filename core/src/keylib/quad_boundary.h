// Prepares a piece of a polygon for division among four children: cuts its edges at the cell's
// midlines and lists, in order along each midline, where a ring passes from one child to another.

#pragma once

#include <cstdint>
#include <vector>

#include "keylib/polygon_piece.h"
#include "keylib/scratch_stack.h"

namespace KeyLib {

enum class Axis { kVertical, kHorizontal };

// Where a vertex of a piece lies before its crossing was rounded: exactly on its segment. Rounding
// can move a crossing onto the other midline, or past a crossing of a nearby side.
struct UnroundedPoint {
  double x = 0;
  double y = 0;
};

// Passages are ordered by where they lay before rounding, to this part of a unit.
constexpr int64_t kFractionsPerUnit = int64_t{1} << 30;
constexpr double kFractionScale = 1.0 / kFractionsPerUnit;

// A vertex at which a ring changes sides of a midline.
struct BoundaryListElement {
  KeyPoint m_point;
  uint32_t m_nPosition = 0;  // among the entries of the piece
  KeyPoint m_lower;          // the neighbour to the west or south of the line
  KeyPoint m_higher;         // the one to the east or north
  int m_nFromQuadrant = 0;
  int m_nToQuadrant = 0;
  // What rounding took off the position along the line, in units of kFractionScale.
  int32_t m_nFraction = 0;
};

// A copy on the stack, or null when that is exhausted.
inline const BoundaryListElement* createBoundaryListElement(Stack& stack,
                                                            const BoundaryListElement& element) {
  return stackNew(stack, element);
}

// Prints nothing; a place for a debugger to stop.
inline void dumpBoundaryListElement(const BoundaryListElement& /*element*/) {}

using BoundaryList = std::vector<const BoundaryListElement*>;

struct QuadBoundaryList {
  explicit QuadBoundaryList(ScratchBlock& scratch) : m_stack(scratch) {}

  Stack m_stack;  // holds the elements
  // None of its edges crosses a midline or has length 0, and none runs along a midline and back.
  TempPolygonCell m_piece;
  std::vector<UnroundedPoint> m_vUnrounded;  // for each entry of the piece
  std::vector<int> m_vQuadrants;             // of the edge that starts at each entry
  KeyPoint m_center;
  BoundaryList m_vVertical;    // from south to north
  BoundaryList m_vHorizontal;  // from west to east
};

// Returns kSuccess, kOutOfMemory, or kBadGeometry for a ring that lies wholly on a midline.
int addInternalPoints(const TempPolygonCell& piece, KeyPoint midpoint, ScratchBlock& scratch,
                      QuadBoundaryList& list);

// Fills the list of one midline from the piece and the centre, the vertical one first. A ring that
// passes diagonally through the centre is listed on the vertical line only. Passages that the order
// below cannot tell apart, or whose order would have the rings cross, alternate between entering
// and leaving the area, beginning with the one that the line's side of them calls for. Results as
// above.
int createBoundaryIntersectionList(QuadBoundaryList& list, Axis eAxis);

// -1 when the edge reaches west or south of the line, else 1 when it reaches east or north of it,
// and 0 when it lies on the line.
int edgeBoundaryRelation(int32_t nLine, Axis eAxis, KeyPoint from, KeyPoint to);

// The quadrant of an edge that crosses no midline. An edge along a midline belongs to the side that
// has the polygon's area.
int quadrantOfEdge(KeyPoint center, KeyPoint from, KeyPoint to);
// The same for the edge of the list's piece that starts at the entry, except where rounding has
// laid both sides of a sliver or a bay onto a midline: those belong to the side where they lay
// before.
int quadrantOfEdge(const QuadBoundaryList& list, size_t nPosition);

// Whether the vertex coordinate `nAt` lies on `nLine`, between those of its neighbours, and not all
// three are on the line.
bool includeOnBoundaryList(int nBefore, int nAt, int nAfter, int nLine);

// Numbers directions counter-clockwise: 0 north, 3 west, 6 south (and no direction at all), 9 east,
// with two sectors between each, parted by the diagonal.
int sector(int nDx, int nDy);
// Negative when, turning counter-clockwise from north, `a` comes before `b`; 0 for one direction.
int compareVertexAngle(KeyPoint origin, KeyPoint a, KeyPoint b);

// The order along the vertical and the horizontal midline, in which the passages lay before
// rounding. Passages through the same point are in the order in which they would lie if pulled
// apart; 0 when even that cannot tell them apart.
int compareVertexY(const BoundaryListElement& a, const BoundaryListElement& b);
int compareVertexX(const BoundaryListElement& a, const BoundaryListElement& b);

}  // namespace KeyLib
