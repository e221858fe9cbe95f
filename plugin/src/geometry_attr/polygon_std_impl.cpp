/*
 * Stores a polygon as a boundary, a ring count, the ring ends and then plain points. Parse walks
 * that layout for both Measure and Decode, which keeps their sizes equal. Decode keeps the ring
 * ends but just the place of the points, and ReadPoints returns there when they are wanted.
 * FromKiv instead fills the value from text, with its points in memory.
 */
#include "plugin/geometry_attr/polygon_std_impl.h"

#include "plugin/geometry_attr/shape_text.h"
#include "plugin/geometry_attr/stored_points.h"

namespace {

constexpr uint32_t kRingEndBits = 32;

struct StoredPolygon {
  BinRectangle m_boundary;
  RecordPlace m_points;
  // At least one ring, and no ring that ends before the one before it. Only a value needs them:
  // the size follows from the last end alone.
  bool m_bRingsInOrder;
};

// Appends the ring ends to `pRingEnds` unless that is null.
StoredPolygon Parse(RecordCursor& in, std::vector<uint32_t>* pRingEnds) {
  in.Align();
  const BinRectangle boundary = ReadRectangle(in);
  // A count whose ring ends could not fit in the rest of the record fails here, before the loop
  // can grow the vector.
  const uint32_t nRings = in.Fit(in.U32(), kRingEndBits);
  bool bRingsInOrder = nRings > 0;
  uint32_t nPoints = 0;
  for (uint32_t i = 0; i < nRings && in.Ok(); ++i) {
    const uint32_t nEnd = in.U32();
    // Ends are running totals: 4 and 9 mean rings of 4 and 5 points, while 4 and 3 would give the
    // second a negative size. Equal ends pass as an empty ring.
    if (nEnd < nPoints) bRingsInOrder = false;
    if (pRingEnds) pRingEnds->push_back(nEnd);
    nPoints = nEnd;
  }
  const RecordPlace points = in.Place();
  // The last end comes unchecked from the record, so the product is formed in 64 bits, where it
  // cannot wrap to a small skip.
  in.Skip(uint64_t{nPoints} * BinPoint::kStoredBits);
  return {boundary, points, bRingsInOrder};
}

}  // namespace

int PolygonStdImpl::Measure(RecordCursor& in) const {
  Parse(in, nullptr);
  return in.BitsRead();
}

int PolygonStd::Decode(RecordCursor& in) {
  // Parse appends to m_vRingEnds, so the old value has to go first; the second Reset drops
  // whatever a failed read left behind.
  Reset();
  const StoredPolygon stored = Parse(in, &m_vRingEnds);
  m_boundary = stored.m_boundary;
  m_points = stored.m_points;
  if (!stored.m_bRingsInOrder) in.Fail();
  if (!in.Ok()) Reset();
  return in.BitsRead();
}

bool PolygonStd::ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  RecordCursor in(Reader(), m_points);
  return ReadPlainPoints(in, nFirst, nLast, pOut);
}

int PolygonStd::ToVesk(OutputStream* pOut) const {
  const BinPoint* pPoints = nullptr;
  const uint32_t nPoints = GetPoints(&pPoints);
  if (nPoints == 0) return -1;
  RecordWriter out(pOut);
  WriteRectangle(out.Align(), m_boundary).U32(GetNumberOfRings());
  for (const uint32_t nEnd : m_vRingEnds) out.U32(nEnd);
  return out.AlignedBytes(pPoints, nPoints * sizeof(BinPoint)).BitsWritten();
}

bool PolygonStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivPolygon polygon;
  if (!ParseKivText(pText, nLength, polygon)) return false;
  BinRectangle boundary;
  std::vector<uint32_t> vRingEnds;
  std::vector<BinPoint> vPoints;
  for (uint32_t nRing = 0; nRing < polygon.GetLinearRingCount(); ++nRing) {
    for (const BinPoint& point : polygon.GetLinearRing(nRing)->ToBinPoints()) {
      boundary.Union(point);
      vPoints.push_back(point);
    }
    // Taken after the ring's points are added, which makes it the index just past its last point.
    vRingEnds.push_back(static_cast<uint32_t>(vPoints.size()));
  }
  if (vPoints.empty()) return false;
  Assign(boundary, std::move(vRingEnds), std::move(vPoints));
  return true;
}
