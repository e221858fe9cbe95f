/*
 * Keeps a separate vector of groups for each geometry type and finds a group from a selector. A
 * group's index is its place in the order in which AddGroup appended those of its type, so 0x201
 * names the second polyline group.
 */
#include "common/geometry/bin_geometry_list.h"

namespace {

constexpr int kNoSuchGroup = -1;

// Tests the bits from the highest down, so 0x600 selects points although the polyline bit is set
// too. Without a type bit the result is 0, which equals no type.
uint32_t SelectedType(uint32_t nSelector) {
  for (const uint32_t nType : {BinGeometryList::kSelectPoints, BinGeometryList::kSelectPolylines,
                               BinGeometryList::kSelectPolygons}) {
    if ((nSelector & nType) != 0) return nType;
  }
  return 0;
}

template <class Element>
int GetGroup(const std::vector<GeometryGroup<Element>>& vGroups, uint32_t nType, uint32_t nSelector,
             const Element** ppElements, const GeoInfo** ppInfos) {
  const uint32_t nIndex = nSelector & BinGeometryList::kGroupIndexMask;
  if (SelectedType(nSelector) != nType || nIndex >= vGroups.size()) return kNoSuchGroup;
  const GeometryGroup<Element>& group = vGroups[nIndex];
  // A group that lacks either list counts as having no features, which differs from a group that
  // does not exist.
  if (group.m_vElements.empty() || group.m_vInfos.empty()) return 0;
  *ppElements = group.m_vElements.data();
  *ppInfos = group.m_vInfos.data();
  // Counts features, not elements: one feature may own several consecutive elements.
  return static_cast<int>(group.m_vInfos.size());
}

}  // namespace

bool BinGeometryList::AddGroup(VESK_GEOMETRY_TYPE eType, bool bKeepWhole) {
  switch (eType) {
    case kGeometryPoint:
      m_vPointGroups.emplace_back().m_bKeepWhole = bKeepWhole;
      return true;
    case kGeometryPolyline:
      m_vPolylineGroups.emplace_back().m_bKeepWhole = bKeepWhole;
      return true;
    case kGeometryPolygon:
      m_vPolygonGroups.emplace_back().m_bKeepWhole = bKeepWhole;
      return true;
    default:
      return false;
  }
}

int BinGeometryList::GetGeometry(const BinPoint** ppElements, const GeoInfo** ppInfos,
                                 uint32_t nSelector) const {
  return GetGroup(m_vPointGroups, kSelectPoints, nSelector, ppElements, ppInfos);
}

int BinGeometryList::GetGeometry(const BinPolyline** ppElements, const GeoInfo** ppInfos,
                                 uint32_t nSelector) const {
  return GetGroup(m_vPolylineGroups, kSelectPolylines, nSelector, ppElements, ppInfos);
}

int BinGeometryList::GetGeometry(const BinRing** ppElements, const GeoInfo** ppInfos,
                                 uint32_t nSelector) const {
  return GetGroup(m_vPolygonGroups, kSelectPolygons, nSelector, ppElements, ppInfos);
}

// Pointers handed out by GetGeometry lead into these groups, so they end here, and new groups
// count from 0 again.
void BinGeometryList::Clear() {
  m_vPointGroups.clear();
  m_vPolylineGroups.clear();
  m_vPolygonGroups.clear();
}
