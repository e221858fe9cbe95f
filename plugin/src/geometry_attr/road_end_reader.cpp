#include "plugin/geometry_attr/road_end_reader.h"

#include <utility>

#include "engine/cache/junction_cache.h"
#include "plugin/geometry_attr/end_point_offsets.h"
#include "plugin/geometry_attr/polyline_v5_impl.h"

namespace {

FirstPointFrame FrameOf(VeskReaderImpl& reader, FeatureId road) {
  BinRectangle keyBox;
  reader.GetSpatialKeyGeneratorBox(road.SetId(), keyBox.m_ptMin, keyBox.m_ptMax);
  BinRectangle area;
  unsigned nLevel = 0;
  if (reader.QuadCell(road, area.m_ptMin, area.m_ptMax, nLevel, /*bExactBox=*/false,
                      FirstPointFrame::kLevelLimit)) {
    return FirstPointFrame::OfCell(keyBox, area);
  }
  reader.Coverage(road.SetId(), area);
  return FirstPointFrame::OfCoverage(keyBox, area);
}

BinPoint NoPoint(BitCursor& in) {
  in.Fail();
  return {};
}

}  // namespace

BinPoint RoadEndReader::ReadFirstPoint(BitCursor& in, FeatureId road) {
  if (!m_pReader || !m_pReader->Impl().UseSet(road.SetId())) return NoPoint(in);
  const FirstPointFrame frame = FrameOf(m_pReader->Impl(), road);
  const BinVector offset = frame.BitsOfDxDy().Read(in);
  return in.Ok() ? frame.PointAt(offset) : BinPoint();
}

BinPoint RoadEndReader::ReadLastPoint(BitCursor& in, FeatureId road, BinPoint first) {
  if (!m_pReader || first.IsUnset()) return NoPoint(in);
  const RouteAttrsValue* pAttrs = m_roads.RouteAttrs(*m_pReader, road);
  if (!pAttrs) return NoPoint(in);
  const BinVector offset = BitsOfDxDy(pAttrs->GetLength(), first).Read(in);
  return in.Ok() ? Moved(first, offset) : BinPoint();
}

// A last point is stored relative to its road's first point, which may in turn be the last point of
// another road, and so on down a whole street. Each of these roads is shorter than the one before
// or has a smaller id, so the chain ends even on a damaged map; but it is too long for recursion.
BinPoint RoadEndReader::FindJunctionPoint(DirectedEdgeId end) {
  if (!m_pReader) return {};
  RoadEndTable<BinPoint>& known = m_pReader->Impl().GetJunctionCache().m_points;
  m_vWaiting.clear();
  BinPoint point;
  bool bNeedsFirst = false;
  do {
    const DirectedEdgeId owner = FeatureHasEndPoint(end);
    if (const BinPoint* pKnown = known.Find(owner)) {
      point = *pKnown;
      break;
    }
    point = ReadStoredEnd(owner, BinPoint(), bNeedsFirst);
    if (!point.IsUnset()) known.Put(owner, point);
    if (bNeedsFirst) m_vWaiting.push_back(owner);
    end = owner.Reversed();
  } while (bNeedsFirst);

  for (auto it = m_vWaiting.rbegin(); it != m_vWaiting.rend() && !point.IsUnset(); ++it) {
    point = ReadStoredEnd(*it, point, bNeedsFirst);
    if (!point.IsUnset()) known.Put(*it, point);
  }
  return point;
}

// The end of the shortest road at a junction, and of equally short ones that with the smallest id.
// Where the ring of roads is broken, it is the best among those that can be reached.
DirectedEdgeId RoadEndReader::FeatureHasEndPoint(DirectedEdgeId start) {
  RoadEndTable<DirectedEdgeId>& known = m_pReader->Impl().GetJunctionCache().m_owners;
  if (const DirectedEdgeId* pKnown = known.Find(start)) return *pKnown;

  DirectedEdgeId best = start;
  uint32_t nBestLength = UINT32_MAX;
  m_vRing.clear();
  for (DirectedEdgeId end = start; m_vRing.size() < kMaxRoadsAtJunction;) {
    const RouteAttrsValue* pAttrs = m_roads.RouteAttrs(*m_pReader, end.m_id);
    if (!pAttrs) break;
    m_vRing.push_back(end);
    const uint32_t nLength = pAttrs->GetLength();
    if (std::pair(nLength, end.m_id) < std::pair(nBestLength, best.m_id)) {
      nBestLength = nLength;
      best = end;
    }
    const bool bLinked = pAttrs->GetConnectedDirEdge(end, end.IsForward());
    if (end == start) {
      // A loop that is the shortest road stores the point for each of its ends.
      for (const DirectedEdgeId member : m_vRing) {
        known.Put(member, member.m_id == best.m_id ? member : best);
      }
      break;
    }
    if (!bLinked) break;
  }
  return best;
}

// The point that a road stores for one of its ends, or the unset one. `bNeedsFirst` tells that it
// is a last point, and that the road's first point is neither stored nor given in `first`.
BinPoint RoadEndReader::ReadStoredEnd(DirectedEdgeId end, BinPoint first, bool& bNeedsFirst) {
  bNeedsFirst = false;
  const PolylineV5Impl* pPlugin = m_roads.ShapePlugin(*m_pReader, end.m_id);
  if (!pPlugin) return {};
  RecordCursor record = m_roads.Shape(*m_pReader, end.m_id);
  BitCursor in = pPlugin->ReadBody(record);
  const EndFlags stored = EndFlags::Read(in);
  if (!end.IsForward()) return stored.m_bFirst ? ReadFirstPoint(in, end.m_id) : BinPoint();
  if (!stored.m_bLast) return {};
  if (stored.m_bFirst) first = ReadFirstPoint(in, end.m_id);
  bNeedsFirst = !stored.m_bFirst && first.IsUnset();
  return ReadLastPoint(in, end.m_id, first);
}
