// Cuts a polyline into the runs that lie inside a box.
#include <algorithm>
#include <cmath>

#include "common/geometry/bin_rectangle.h"

namespace {

// The share of the way from `ptFrom` to `ptTo` that lies before `ptCut`.
float CutShare(BinPoint ptFrom, BinPoint ptTo, BinPoint ptCut) {
  double dRatio = 0;
  BinSegment(ptFrom, ptTo).GetRatio(ptCut, dRatio);
  // On a very long segment a float can round up to 1, which names no point.
  return std::min(static_cast<float>(dRatio), std::nextafter(1.0f, 0.0f));
}

bool PartInside(const BinRectangle& box, const BinSegment& segment, BinSegment& part) {
  part = segment;
  const BinRectangle::Relationship eRelationship = box.GetRelationship(segment);
  return eRelationship == BinRectangle::kContains ||
         (eRelationship == BinRectangle::kCrossing && box.Trim(segment, part));
}

}  // namespace

bool BinRectangle::Trim(const BinPolyline& line, std::queue<TrimPolylineResult>& runs) const {
  const size_t nRunsBefore = runs.size();
  bool bRunOpen = false;
  for (uint32_t i = 1; i < line.m_nCount; ++i) {
    const BinSegment segment(line.m_pPoints[i - 1], line.m_pPoints[i]);
    BinSegment part;
    if (!PartInside(*this, segment, part)) {
      bRunOpen = false;
      continue;
    }
    if (!bRunOpen) {
      TrimPolylineResult& newRun = runs.emplace();
      newRun.m_nStart = static_cast<int32_t>(i - 1);
      newRun.m_fStartRatio = CutShare(segment.m_ptStart, segment.m_ptEnd, part.m_ptStart);
    }
    runs.back().m_nEnd = static_cast<int32_t>(i);
    // A line that goes out ends its run, even if it comes back in at the very same point.
    bRunOpen = part.m_ptEnd == segment.m_ptEnd;
    if (!bRunOpen) {
      runs.back().m_fEndRatio -= CutShare(segment.m_ptEnd, segment.m_ptStart, part.m_ptEnd);
    }
  }
  return runs.size() > nRunsBefore;
}

bool TrimPolylineResult::CopyResult(const BinPoint* pPoints, uint32_t nCount,
                                    std::vector<BinPoint>& vOut, PointBufInfo& info) const {
  if (!pPoints || m_nStart < 0 || m_nEnd <= m_nStart || static_cast<uint32_t>(m_nEnd) >= nCount) {
    return false;
  }
  BinPoint ptFirst;
  BinPoint ptLast;
  if (!BinSegment(pPoints[m_nStart], pPoints[m_nStart + 1]).GetTrimPoint(m_fStartRatio, ptFirst) ||
      !BinSegment(pPoints[m_nEnd], pPoints[m_nEnd - 1]).GetTrimPoint(-m_fEndRatio, ptLast)) {
    return false;
  }
  info = {static_cast<uint32_t>(vOut.size()), static_cast<uint32_t>(m_nEnd - m_nStart) + 1};
  vOut.push_back(ptFirst);
  vOut.insert(vOut.end(), pPoints + m_nStart + 1, pPoints + m_nEnd);
  vOut.push_back(ptLast);
  return true;
}
