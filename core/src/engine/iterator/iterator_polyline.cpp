/*
 * Finds the lines that meet the query box and joins the stored pieces of long lines into stretches
 * of points. NextScan returns complete lines as they come and collects pieces; when the candidates
 * run out, NextMergeScan sorts the pieces and merges neighbours. Each hit passes through
 * SetCurrent, which drops the state of the one before. The box test and the public GetPolyline
 * then work on that current hit, reading it through ReadCurrent and copying its points into
 * m_vPoints.
 */
#include "engine/iterator/iterator_polyline.h"

#include <algorithm>
#include <utility>

#include "common/attr/shape/attr_partial_polyline.h"
#include "common/attr/shape/attr_polyline.h"
#include "common/attr/vesk_symbol.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/cache/line_memo.h"
#include "engine/reader/vesk_reader_impl.h"

// MergeNextParts looks at neighbours only, so the pieces of a line must stand together, in the
// order of their first points.
bool LessPolylinePart(const PolylinePart& a, const PolylinePart& b) {
  return std::pair(a.m_referenceId.Index(), a.m_nBegin) <
         std::pair(b.m_referenceId.Index(), b.m_nBegin);
}

void IteratorPolyline::Initialize() {
  m_nLineKey = FindAttribute(KivSymbol::SHAPE_LINE);
  m_nPartialKey = FindAttribute(VeskSymbol::PARTIAL_POLYLINE);
}

void IteratorPolyline::Reset() {
  m_vParts.clear();
  m_nNextPart = 0;
  SetCurrent(FeatureId(), std::nullopt);
}

bool IteratorPolyline::NextScanAll(FeatureId& id) {
  if (!NextScanAllUnsplit(id, m_nPartialKey)) return false;
  SetCurrent(id, std::nullopt);
  return true;
}

bool IteratorPolyline::NextScan(FeatureId& id, bool bExact) {
  while (NextCandidate(id)) {
    if (IsPartialObject(id)) {
      if (PolylinePart part; GetPolylinePart(id, part)) m_vParts.push_back(part);
      continue;
    }
    // The hit is set before the test, because CurrentMeetsQueryBox reads the line through
    // m_currentId.
    SetCurrent(id, std::nullopt);
    if (!bExact || CurrentMeetsQueryBox()) return true;
  }
  return NextMergeScan(id, bExact);
}

bool IteratorPolyline::NextMergeScan(FeatureId& id, bool bExact) {
  if (m_nNextPart == 0) std::sort(m_vParts.begin(), m_vParts.end(), LessPolylinePart);
  while (m_nNextPart < m_vParts.size()) {
    const PolylinePart range = MergeNextParts();
    id = range.m_referenceId;
    SetCurrent(id, range);
    if (!bExact || CurrentMeetsQueryBox()) return true;
  }
  Reset();
  return false;
}

// Pieces 0 to 10, 10 to 25 and 30 to 40 of one line give the range 0 to 25. The gap ends the loop,
// and the next call starts with 30 to 40.
PolylinePart IteratorPolyline::MergeNextParts() {
  PolylinePart range = m_vParts[m_nNextPart++];
  for (; m_nNextPart < m_vParts.size(); ++m_nNextPart) {
    const PolylinePart& part = m_vParts[m_nNextPart];
    if (part.m_referenceId != range.m_referenceId) break;
    if (range.m_nEnd == part.m_nBegin) {
      range.m_nEnd = part.m_nEnd;
    } else if (range.m_nBegin == part.m_nEnd) {
      range.m_nBegin = part.m_nBegin;
    } else {
      break;
    }
  }
  return range;
}

void IteratorPolyline::SetCurrent(const FeatureId& id, std::optional<PolylinePart> range) {
  m_currentId = id;
  m_currentRange = range;
  // The test of an earlier line may have changed the box, so each hit starts again from the first
  // one.
  m_queryBox = m_firstQueryBox;
  m_eRelationship.reset();
  m_vPoints.clear();
}

bool IteratorPolyline::CurrentMeetsQueryBox() {
  BinPolyline line;
  if (!ReadCurrent(line) || SkipPolyline(line)) return false;
  // The copy is made only after the box test, so a rejected line costs none.
  m_vPoints.assign(line.begin(), line.end());
  return true;
}

bool IteratorPolyline::SkipPolyline(const BinPolyline& line) {
  return !MeetsEitherQueryBox([&](const BinRectangle& box) {
    m_eRelationship = box.GetRelationship(line);
    return m_eRelationship != BinRectangle::kDisjoint;
  });
}

bool IteratorPolyline::GetPolyline(BinPolyline& line) {
  // Hits that were not tested exactly have no points yet and are read here on demand.
  if (m_vPoints.empty()) {
    BinPolyline stored;
    if (!ReadCurrent(stored)) return false;
    m_vPoints.assign(stored.begin(), stored.end());
  }
  line = {static_cast<uint32_t>(m_vPoints.size()), m_vPoints.data()};
  return true;
}

bool IteratorPolyline::GetPolylinePart(const FeatureId& id, PolylinePart& part) const {
  const auto* pValue = ReadAttribute<AttrPartialPolyline>(id, m_nPartialKey);
  if (!pValue) return false;
  part = {FeatureId(id.SetId(), pValue->GetReferenceId()), pValue->GetBeginPointIdx(),
          pValue->GetEndPointIdx()};
  return true;
}

bool IteratorPolyline::ReadCurrent(BinPolyline& line) const {
  // A stretch bypasses the memo, which is asked by the line's id alone and so cannot tell a
  // stretch from the complete line.
  if (m_currentRange) return GetPolyline(*m_currentRange, line);
  if (!m_pReader) return false;
  auto& lines = m_pReader->Impl().GetMemo<LineMemo>();
  if (lines.Find(m_currentId, line)) return true;
  if (!GetPolyline(m_currentId, line)) return false;
  lines.Keep(m_currentId, line);
  return true;
}

void IteratorPolyline::GetPolyline(const FeatureId& id, const AttrPolyline*& pValue) const {
  pValue = ReadAttribute<AttrPolyline>(id, m_nLineKey);
}

bool IteratorPolyline::GetPolyline(const FeatureId& id, BinPolyline& line) const {
  const AttrPolyline* pValue = nullptr;
  GetPolyline(id, pValue);
  const BinPolyline* pLine = pValue ? pValue->GetPolyline() : nullptr;
  if (!pLine || pLine->m_nCount == 0) return false;
  line = *pLine;
  return true;
}

bool IteratorPolyline::GetPolyline(const PolylinePart& part, BinPolyline& line) const {
  const AttrPolyline* pValue = nullptr;
  GetPolyline(part.m_referenceId, pValue);
  // Both ends are included: 10 to 25 is 16 points and needs a line of at least 26. Checking first
  // keeps the unsigned subtraction below from wrapping around.
  if (!pValue || part.m_nBegin > part.m_nEnd || part.m_nEnd >= pValue->GetNumberOfPoints()) {
    return false;
  }
  line = {part.m_nEnd - part.m_nBegin + 1, pValue->GetPoints(part.m_nBegin, part.m_nEnd)};
  return line.m_pPoints != nullptr;
}
