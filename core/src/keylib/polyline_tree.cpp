#include "keylib/polyline_tree.h"

#include <utility>

#include "keylib/midline_crossing.h"

namespace KeyLib {

PolylineRefCell polylineToCell(const keyPolyline& polyline) {
  PolylineRefCell cell;
  for (const KeyPoint& point : polyline.m_vPoints) {
    cell.m_vEntries.push_back({point, static_cast<int32_t>(cell.m_vEntries.size())});
  }
  if (!cell.m_vEntries.empty()) cell.m_vEntries.push_back(kEndVertex);
  return cell;
}

int createRefCellWithInternalPoints(const PolylineRefCell& cell, KeyPoint midpoint,
                                    ScratchBlock& scratch, PolylineRefCell& cut) {
  initPolylineRefCell(cut);
  assignPolylineCellBoundary(cut, cell.m_box);
  return insertMidlineCrossings(cell.m_vEntries, midpoint, scratch, cut.m_vEntries);
}

namespace {

// How many entries a child in the box gets: every run of at least one segment with its end, which
// only a run that reaches the end of the entries lacks.
size_t ChildEntryCount(const std::vector<keyPolylineCellVertex>& vEntries, const KeyBox& box) {
  size_t nCount = 0;
  size_t nRunLength = 0;
  for (const keyPolylineCellVertex& vertex : vEntries) {
    if (!vertex.IsEnd() && box.Contains(vertex.m_point)) {
      ++nRunLength;
      continue;
    }
    if (nRunLength > 1) nCount += nRunLength + 1;
    nRunLength = 0;
  }
  return nCount + nRunLength;
}

}  // namespace

int generateChildPolyglineCell(const PolylineRefCell& parent, const KeyBox& box,
                               PolylineRefCell& child) {
  constexpr size_t kFewestEntries = 3;  // a segment and its end
  if (parent.m_vEntries.size() < kFewestEntries) return kOutOfBounds;

  initPolylineRefCell(child);
  // Room for one more, as a lone vertex is taken before its run turns out to be too short. The
  // cells of a polyline are many, and most children get nothing.
  if (const size_t nCount = ChildEntryCount(parent.m_vEntries, box); nCount > 0) {
    child.m_vEntries.reserve(nCount + 1);
  }
  size_t nRunLength = 0;
  for (const keyPolylineCellVertex& vertex : parent.m_vEntries) {
    if (!vertex.IsEnd() && box.Contains(vertex.m_point)) {
      child.m_vEntries.push_back(vertex);
      ++nRunLength;
      continue;
    }
    if (nRunLength == 1) child.m_vEntries.pop_back();
    if (nRunLength > 1) child.m_vEntries.push_back(kEndVertex);
    nRunLength = 0;
  }
  return kSuccess;
}

void PolylineCellNode::AddChild(std::unique_ptr<PolylineCellNode> pChild) {
  m_cell.m_nTouchedLeaves += pChild->m_cell.m_nTouchedLeaves;
  if (m_pFirstChild) {
    m_pFirstChild->AddSibling(std::move(pChild));
  } else {
    m_pFirstChild = std::move(pChild);
  }
}

void PolylineCellNode::AddSibling(std::unique_ptr<PolylineCellNode> pSibling) {
  PolylineCellNode* pLast = this;
  while (pLast->m_pNextSibling) pLast = pLast->m_pNextSibling.get();
  pLast->m_pNextSibling = std::move(pSibling);
}

std::unique_ptr<PolylineCellNode> createPolineTreeNode(const PolylineRefCell& cell) {
  auto pNode = std::make_unique<PolylineCellNode>();
  pNode->m_cell = cell.Clone();
  return pNode;
}

int countChildPolylineCellNode(const PolylineCellNode& node) {
  int nCount = 0;
  for (auto* pChild = node.m_pFirstChild.get(); pChild; pChild = pChild->m_pNextSibling.get()) {
    ++nCount;
  }
  return nCount;
}

void freeCellNodes(PolylineCellNode& node) {
  node.m_pFirstChild.reset();
  node.m_pNextSibling.reset();
}

void initCellNodes(PolylineCellNode& node) {
  freeCellNodes(node);
  initPolylineRefCell(node.m_cell);
}

}  // namespace KeyLib
