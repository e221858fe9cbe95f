#include "engine/cache/line_memo.h"

namespace {

// Less than two megabytes in all.
constexpr size_t kMaxLines = 16384;
constexpr size_t kMaxPoints = 131072;
constexpr uint32_t kMaxPointsOfLine = 1024;

}  // namespace

bool LineMemo::Find(FeatureId id, BinPolyline& line) const {
  const auto it = m_spans.find(id);
  if (it == m_spans.end()) return false;
  line = {it->second.m_nCount, m_vPoints.data() + it->second.m_nFirst};
  return true;
}

void LineMemo::Keep(FeatureId id, const BinPolyline& line) {
  if (line.m_nCount > kMaxPointsOfLine) return;
  if (m_spans.size() == kMaxLines || m_vPoints.size() + line.m_nCount > kMaxPoints) {
    m_spans.clear();
    m_vPoints.clear();
  }
  const Span span{static_cast<uint32_t>(m_vPoints.size()), line.m_nCount};
  m_vPoints.reserve(kMaxPoints);
  m_vPoints.insert(m_vPoints.end(), line.begin(), line.end());
  m_spans.insert_or_assign(id, span);
}
