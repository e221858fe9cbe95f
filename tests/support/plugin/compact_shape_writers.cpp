/*
 * Compresses the shapes of a whole feature set in two passes. The first gathers the counts, sizes
 * and coordinate deltas that will occur and builds code tables from them, which go into the common
 * data; the second writes each record with those codes. BlockWriter cuts lines into blocks that
 * start at a key point, and RoadsOfSet decides which road of a junction stores the shared point.
 * LinkRoads, or the caller, has to set the links before the V5 and V2 encoders run, as these
 * follow them round each junction.
 */
#include "support/plugin/compact_shape_writers.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "plugin/geometry_attr/end_point_offsets.h"
#include "support/utility/code_writers.h"

namespace test {
namespace {

using Numbers = std::vector<int32_t>;

template <class List>
int32_t SizeOf(const List& list) {
  return static_cast<int32_t>(list.size());
}

// The same numbers are written into the records later, so `numberOf` has to agree with what the
// encoder passes to Write.
template <class List, class Number>
GroupWriter TableOf(const List& list, Number numberOf) {
  Numbers vNumbers;
  for (const auto& item : list) vNumbers.push_back(numberOf(item));
  return GroupWriter(vNumbers);
}

// The sizes of the tables, then the tables.
BitWriter SizesAndTables(const std::vector<const GroupWriter*>& vTables) {
  BitWriter out;
  for (const GroupWriter* pTable : vTables) out.U32(SizeOf(pTable->Table()));
  for (const GroupWriter* pTable : vTables) out.Append(pTable->Table());
  return out;
}

// How a line is cut: each block starts with a key point, and the points after it are stored as
// differences from a prediction.
struct BlockFormat {
  size_t m_nPointsPerBlock;
  bool m_bOwnEnds;  // whether the first and the last point are in the blocks
  // Differences are divided by this, and one that leaves a remainder is rejected.
  int32_t m_nUnit = 1;
  // Whether the differences of x and y share one table, which is then written once.
  bool m_bOneTable = false;
};

// Writes the points of the lines that it was made for.
class BlockWriter {
 public:
  BlockWriter(const BlockFormat& format, const std::vector<const Points*>& vLines)
      : m_format(format),
        m_x(Deltas(vLines, true, format.m_bOneTable)),
        m_y(format.m_bOneTable ? m_x : GroupWriter(Deltas(vLines, false, true))) {}

  const GroupWriter* XTable() const { return &m_x; }
  const GroupWriter* YTable() const { return &m_y; }

  // Gives one writer per block. If the ends are stored elsewhere, the first block has no key and
  // the last point is left out: 25 points in blocks of 20 give points 1 to 19 as differences, then
  // point 20 as a key with 21 to 23 after it.
  template <class EncodeKey>
  std::vector<BitWriter> Blocks(const Points& vPoints, EncodeKey encodeKey) const {
    std::vector<BitWriter> vBlocks;
    for (size_t i = 0; i < EndOf(vPoints); ++i) {
      if (IsKey(i)) {
        vBlocks.push_back(i > 0 || m_format.m_bOwnEnds ? encodeKey(vPoints[i]) : BitWriter());
        continue;
      }
      m_x.Write(vBlocks.back(), Delta(vPoints, i, &BinPoint::m_nX));
      m_y.Write(vBlocks.back(), Delta(vPoints, i, &BinPoint::m_nY));
    }
    return vBlocks;
  }

 private:
  bool IsKey(size_t i) const { return i % m_format.m_nPointsPerBlock == 0; }
  // Without own ends the line must have at least one point, or the size would wrap round;
  // RoadsOfSet already demands two.
  size_t EndOf(const Points& vPoints) const { return vPoints.size() - !m_format.m_bOwnEnds; }

  // Predicts that the line goes on with its last step. Right after a key only the previous point
  // is used, so no block needs points before its key. For x values of 100, 130 and 170 from a key
  // on, the differences are 30 and then 170 - 160 = 10; in units of 10 they are 3 and 1.
  int32_t Delta(const Points& vPoints, size_t i, int32_t BinPoint::*pAxis) const {
    const int32_t nPrevious = vPoints[i - 1].*pAxis;
    const int32_t nPredicted = IsKey(i - 1) ? nPrevious : 2 * nPrevious - vPoints[i - 2].*pAxis;
    const int32_t nDelta = vPoints[i].*pAxis - nPredicted;
    if (nDelta % m_format.m_nUnit != 0) throw std::invalid_argument("a point is off the grid");
    return nDelta / m_format.m_nUnit;
  }

  // Visits the same points with the same prediction as Blocks, so that each difference written
  // later has been counted in its table.
  Numbers Deltas(const std::vector<const Points*>& vLines, bool bX, bool bY) const {
    Numbers vDeltas;
    for (const Points* pLine : vLines) {
      for (size_t i = 0; i < EndOf(*pLine); ++i) {
        if (bX && !IsKey(i)) vDeltas.push_back(Delta(*pLine, i, &BinPoint::m_nX));
        if (bY && !IsKey(i)) vDeltas.push_back(Delta(*pLine, i, &BinPoint::m_nY));
      }
    }
    return vDeltas;
  }

  // Declared before the tables, because Deltas reads it while they are being initialised; `m_y` in
  // turn may copy `m_x`.
  BlockFormat m_format;
  GroupWriter m_x;
  GroupWriter m_y;
};

// The lengths of all blocks but the last `nUnlisted`, then the blocks.
void AppendBlocks(BitWriter& out, const std::vector<BitWriter>& vBlocks, size_t nUnlisted,
                  uint32_t nLengthBits = 16, uint64_t nMinLength = 0) {
  // Adding on the left keeps the test right for a line with no blocks, where a subtraction from
  // the size would wrap round.
  for (size_t i = 0; i + nUnlisted < vBlocks.size(); ++i) {
    out.Bits(vBlocks[i].BitCount() - nMinLength, nLengthBits);
  }
  for (const BitWriter& block : vBlocks) out.Append(block);
}

// The addresses point into `vLines`, which must outlive them; BlockWriter uses them only while it
// is constructed.
std::vector<const Points*> AddressesOf(const std::vector<Points>& vLines) {
  std::vector<const Points*> vAddresses;
  for (const Points& vPoints : vLines) vAddresses.push_back(&vPoints);
  return vAddresses;
}

int32_t PointCount(const Points* pLine) { return SizeOf(*pLine); }

// The roads of one set, and which of their ends they store.
class RoadsOfSet {
 public:
  // Roads of other sets are kept only for lookup by id. The two lists hold this set's roads in
  // their given order, with matching indexes, and point into `vRoads`, which must stay unchanged
  // meanwhile.
  RoadsOfSet(const SetWriter& set, const std::vector<RoadShape>& vRoads) {
    m_byId.reserve(vRoads.size());
    for (const RoadShape& road : vRoads) {
      if (road.m_vPoints.size() < 2) throw std::invalid_argument("a road needs two points");
      m_byId[road.Id()] = &road;
      if (road.m_pSet != &set) continue;
      m_vRoads.push_back(&road);
      m_vLines.push_back(&road.m_vPoints);
    }
  }

  // Walks the links round the junction and gives up at the first road that is shorter, or equally
  // long with a smaller id. Of lengths 300, 120 and 120 the road of 120 with the smaller id stores
  // the point. A dead end is stored at once. The links must lead back to the start or to an
  // invalid end, or the walk would not finish.
  bool Stores(const RoadShape& road, bool bLast) const {
    const DirectedEdgeId start(road.Id(), bLast);
    // An end at the last point is the forward direction of its road, so the flag also serves as
    // the index into `m_aNext`.
    for (DirectedEdgeId end = road.m_aNext[bLast]; end.IsValid() && end != start;) {
      const RoadShape& other = *m_byId.at(end.m_id);
      if (std::pair(other.m_nLength, end.m_id) < std::pair(road.m_nLength, start.m_id)) {
        return false;
      }
      end = other.m_aNext[end.IsForward()];
    }
    return true;
  }

  std::vector<const RoadShape*> m_vRoads;
  std::vector<const Points*> m_vLines;

 private:
  std::unordered_map<FeatureId, const RoadShape*> m_byId;
};

// Writes the size in grid steps, then the sign. On a grid of 10 an offset of -250 in six bits
// becomes 25 in five bits and a set flag; 32 steps would no longer fit and throw.
void AppendOffsetField(BitWriter& out, int64_t nOffset, uint32_t nBits) {
  const uint64_t nSteps = std::abs(nOffset) / kShapeGrid;
  if (nOffset % kShapeGrid != 0 || nSteps >> (nBits - 1) != 0) {
    throw std::invalid_argument("an end point is off the grid or out of reach");
  }
  out.Bits(nSteps, nBits - 1).Flag(nOffset < 0);
}

void AppendOffset(BitWriter& out, BinVector offset, OffsetWidths widths) {
  AppendOffsetField(out, offset.m_nX, widths.m_nX);
  AppendOffsetField(out, offset.m_nY, widths.m_nY);
}

void AppendFirstPoint(BitWriter& out, const RoadShape& road) {
  const BinRectangle& box = road.m_pSet->Description().m_coverage;
  const BinRectangle cell =
      QuadCellOf(*road.m_pSet, road.m_nFeature, false, FirstPointFrame::kLevelLimit);
  // The point is stored relative to its feature's cell, or to the whole coverage if the feature
  // has no cell.
  const FirstPointFrame frame = cell.m_ptMin.IsUnset() ? FirstPointFrame::OfCoverage(box, box)
                                                       : FirstPointFrame::OfCell(box, cell);
  const BinPoint first = road.m_vPoints.front();
  BinVector offset = first - frame.PointAt({0, 0});
  // An offset of half a turn or more is taken the other way round the globe. From 0.9 to -0.9
  // times the limit the difference is -1.8, its quotient is -1, and adding a full turn leaves 0.2.
  offset.m_nX -= offset.m_nX / BinPoint::kMaxX * 2 * BinPoint::kMaxX;
  // A point on the meridian reads back at -180 or at +180 degrees, and the points after it follow
  // from there: go the other way round when this way reads back as its twin.
  if (frame.PointAt(offset).m_nX != first.m_nX) {
    offset.m_nX += offset.m_nX < 0 ? 2 * BinPoint::kMaxX : -2 * BinPoint::kMaxX;
  }
  AppendOffset(out, offset, frame.BitsOfDxDy());
}

// The last point is an offset from the first even if another road stores the first. Its width
// follows from the road's length, so a length too small for the distance makes AppendOffsetField
// throw.
BitWriter EncodeEndsV5(const RoadsOfSet& roads, const RoadShape& road) {
  const bool bFirst = roads.Stores(road, false);
  const bool bLast = roads.Stores(road, true);
  const BinPoint first = road.m_vPoints.front();
  BitWriter out;
  out.Flag(bFirst).Flag(bLast);
  if (bFirst) AppendFirstPoint(out, road);
  if (bLast) AppendOffset(out, road.m_vPoints.back() - first, BitsOfDxDy(road.m_nLength, first));
  return out;
}

}  // namespace

// Groups the ends by exact coordinates and links each group as a ring: A to B, B to C, C to A. An
// end that is alone keeps the link it had, which is invalid by default. Both ends of a closed road
// fall into the same group.
void LinkRoads(std::vector<RoadShape>& vRoads) {
  std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<RoadShape*, bool>>> junctions;
  for (RoadShape& road : vRoads) {
    for (const bool bLast : {false, true}) {
      const BinPoint point = bLast ? road.m_vPoints.back() : road.m_vPoints.front();
      junctions[{point.m_nX, point.m_nY}].emplace_back(&road, bLast);
    }
  }
  for (const auto& [point, vEnds] : junctions) {
    for (size_t i = 0; vEnds.size() > 1 && i < vEnds.size(); ++i) {
      const auto [pNext, bNextLast] = vEnds[(i + 1) % vEnds.size()];
      vEnds[i].first->m_aNext[vEnds[i].second] = {pNext->Id(), bNextLast};
    }
  }
}

// Works in stages, as each needs the complete result of the one before: blocks of all roads, the
// range of their lengths, the record bodies, and last the table of body lengths.
EncodedShapes EncodePolylinesV5(const SetWriter& set, const std::vector<RoadShape>& vRoads) {
  const RoadsOfSet roads(set, vRoads);
  const GroupWriter counts = TableOf(roads.m_vLines, PointCount);
  const BlockWriter points({20, false, kShapeGrid, true}, roads.m_vLines);

  std::vector<std::vector<BitWriter>> vBlocks;
  uint32_t nMax = 0;
  uint32_t nMin = UINT32_MAX;
  for (const Points* pLine : roads.m_vLines) {
    const auto& vOwn = vBlocks.emplace_back(points.Blocks(*pLine, EncodePointStd));
    // The last block of a road is skipped, as its length is not listed.
    for (size_t i = 0; i + 1 < vOwn.size(); ++i) {
      nMax = std::max(nMax, static_cast<uint32_t>(vOwn[i].BitCount()));
      nMin = std::min(nMin, static_cast<uint32_t>(vOwn[i].BitCount()));
    }
  }
  // If no road lists a block, the minimum still has its start value; this brings it to 0, so that
  // the difference below cannot wrap round.
  nMin = std::min(nMin, nMax);

  std::vector<BitWriter> vRecords;
  for (size_t i = 0; i < vBlocks.size(); ++i) {
    BitWriter& body = vRecords.emplace_back(EncodeEndsV5(roads, *roads.m_vRoads[i]));
    counts.Write(body, PointCount(roads.m_vLines[i]));
    // Lengths are written less the minimum. A range of 150 to 190 bits needs 6 bits for 40; equal
    // lengths still take one bit each.
    AppendBlocks(body, vBlocks[i], 1, std::max(SignificantBits(nMax - nMin), 1u), nMin);
  }
  const auto lengthOf = [](const BitWriter& body) { return static_cast<int32_t>(body.BitCount()); };
  const GroupWriter lengths = TableOf(vRecords, lengthOf);
  for (BitWriter& record : vRecords) {
    // The body is moved out so that its length in bits can go in front of it.
    const BitWriter body = std::exchange(record, {});
    lengths.Write(record, lengthOf(body)).Append(body);
  }
  // The one table of differences serves both axes, so only that of x is written.
  const BitWriter tables = SizesAndTables({&counts, points.XTable(), &lengths});
  return {BitWriter().U32(nMax).U32(nMin).Append(tables).Data(), std::move(vRecords)};
}

EncodedShapes EncodePolylinesV2(const SetWriter& set, const std::vector<RoadShape>& vRoads) {
  const RoadsOfSet roads(set, vRoads);
  const GroupWriter counts = TableOf(roads.m_vLines, PointCount);
  const BlockWriter points({10, false}, roads.m_vLines);
  BitWriter common;
  // Each table directly follows its own size here, whereas the other encodings put all sizes
  // first.
  for (const GroupWriter* pTable : {&counts, points.XTable(), points.YTable()}) {
    common.Append(SizesAndTables({pTable}));
  }
  EncodedShapes shapes{common.Data(), {}};
  for (const RoadShape* pRoad : roads.m_vRoads) {
    const bool bFirst = roads.Stores(*pRoad, false);
    const bool bLast = roads.Stores(*pRoad, true);
    BitWriter& out = shapes.m_vRecords.emplace_back().Flag(bFirst).Flag(bLast);
    if (bFirst) out.Append(EncodePointStd(pRoad->m_vPoints.front()));
    if (bLast) out.Append(EncodePointStd(pRoad->m_vPoints.back()));
    counts.Write(out, SizeOf(pRoad->m_vPoints));
    AppendBlocks(out, points.Blocks(pRoad->m_vPoints, EncodePointStd), 1);
  }
  return shapes;
}

// Lines share no points, so both ends are in the blocks. A line of 25 points gives blocks of 10,
// 10 and 5, and the first two list their lengths.
EncodedShapes EncodePolylinesV3(const std::vector<Points>& vLines) {
  const GroupWriter counts = TableOf(vLines, SizeOf<Points>);
  const BlockWriter points({10, true}, AddressesOf(vLines));
  EncodedShapes shapes{SizesAndTables({&counts, points.XTable(), points.YTable()}).Data(), {}};
  for (const Points& vPoints : vLines) {
    BitWriter& out = counts.Write(shapes.m_vRecords.emplace_back(), SizeOf(vPoints));
    AppendBlocks(out, points.Blocks(vPoints, EncodePointStd), 1);
  }
  return shapes;
}

// The rings of an area are joined into one outline, so blocks and predictions run on across ring
// borders, and the ring sizes tell where to cut.
EncodedShapes EncodePolygonsV4(const std::vector<Rings>& vAreas) {
  std::vector<Points> vOutlines;
  Numbers vRingSizes;
  for (const Rings& vRings : vAreas) {
    Points& vOutline = vOutlines.emplace_back();
    for (const Points& vRing : vRings) {
      vOutline.insert(vOutline.end(), vRing.begin(), vRing.end());
      vRingSizes.push_back(SizeOf(vRing));
    }
  }
  const GroupWriter counts = TableOf(vAreas, SizeOf<Rings>);
  const GroupWriter sizes(vRingSizes);
  const BlockWriter points({100, true}, AddressesOf(vOutlines));
  EncodedShapes shapes{SizesAndTables({&counts, &sizes, points.XTable(), points.YTable()}).Data(),
                       {}};
  for (size_t i = 0; i < vAreas.size(); ++i) {
    const BinRectangle bounds = BoundsOf(vOutlines[i]);
    // Offsets from the smallest corner are not negative, as unsigned numbers require. The lambda
    // returns its local writer by value.
    const auto fromCorner = [&](BinPoint point) {
      BitWriter offset;
      WriteVarUInt32(offset, point.m_nX - bounds.m_ptMin.m_nX);
      return WriteVarUInt32(offset, point.m_nY - bounds.m_ptMin.m_nY);
    };
    BitWriter& out = shapes.m_vRecords.emplace_back(EncodePointStd(bounds.m_ptMin));
    counts.Write(out.Append(fromCorner(bounds.m_ptMax)), SizeOf(vAreas[i]));
    for (const Points& vRing : vAreas[i]) sizes.Write(out, SizeOf(vRing));
    // Unlike for lines, the last block's length is listed too.
    AppendBlocks(out, points.Blocks(vOutlines[i], fromCorner), 0);
  }
  return shapes;
}

EncodedShapes EncodePartialPolygonsV2(const std::vector<std::pair<uint32_t, AreaPiece>>& vPieces) {
  const auto referenceOf = [](const auto& piece) { return static_cast<int32_t>(piece.first); };
  const GroupWriter references = TableOf(vPieces, referenceOf);
  const GroupWriter holes = TableOf(vPieces, [](auto& p) { return SizeOf(p.second.m_vHoles); });
  const GroupWriter arcs = TableOf(vPieces, [](auto& p) { return SizeOf(p.second.m_vArcs); });
  BitWriter rest;
  // The sizes are in another order than the tables: references come first here but last there.
  rest.U32(SizeOf(references.Table())).U32(SizeOf(holes.Table())).U32(SizeOf(arcs.Table()));
  rest.Append(holes.Table()).Append(arcs.Table()).Append(references.Table());

  EncodedShapes shapes{BitWriter().U32(SizeOf(rest.Data())).Append(rest).Data(), {}};
  for (const auto& [nReference, piece] : vPieces) {
    BitWriter& out = shapes.m_vRecords.emplace_back();
    references.Write(out, static_cast<int32_t>(nReference)).Bits(piece.m_nCellType, 2);
    arcs.Write(out, SizeOf(piece.m_vArcs));
    for (const EntryExitPair& arc : piece.m_vArcs) {
      WriteVarUInt32(WriteVarUInt32(out, arc.m_nEntry), arc.m_nExit);
    }
    holes.Write(out, SizeOf(piece.m_vHoles));
    for (const uint32_t nHole : piece.m_vHoles) out.U32(nHole);
    // Set if the cell's eastern edge lies on the 180th meridian.
    out.Flag(piece.m_cell.m_ptMax.m_nX == BinPoint::kMaxX);
  }
  return shapes;
}

}  // namespace test
