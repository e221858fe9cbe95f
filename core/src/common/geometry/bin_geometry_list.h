// The shapes of all the features of a tile, in groups of one geometry type each. The list owns its
// groups, but not the points that their polylines and rings refer to.
#pragma once

#include <cstdint>
#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polyline.h"
#include "common/geometry/bin_ring.h"
#include "common/geometry/geometry_type.h"

// One feature of a group.
struct GeoInfo {
  uint32_t m_nCount = 0;  // How many consecutive elements are the feature's.
  uint32_t m_nTag = 0;    // Identifies the feature to whoever filled the list.
};

template <class Element>
struct GeometryGroup {
  std::vector<Element> m_vElements;
  std::vector<GeoInfo> m_vInfos;
  bool m_bKeepWhole = false;  // Shapes that cross a query box are not cut to it.
};

using PointGroup = GeometryGroup<BinPoint>;
using PolylineGroup = GeometryGroup<BinPolyline>;
using PolygonGroup = GeometryGroup<BinRing>;

class BinGeometryList {
 public:
  // A selector is a type bit, of which the highest counts, and the group's index in that type.
  static constexpr uint32_t kSelectPoints = 0x400;
  static constexpr uint32_t kSelectPolylines = 0x200;
  static constexpr uint32_t kSelectPolygons = 0x100;
  static constexpr uint32_t kGroupIndexMask = 0xFF;

  virtual ~BinGeometryList() = default;

  // Appends an empty group. False for anything but points, polylines and polygons.
  bool AddGroup(VESK_GEOMETRY_TYPE eType, bool bKeepWhole);

  // The number of features in the selected group, or -1 when there is no such group of the type
  // asked for. The pointers are set only when there are features.
  int GetGeometry(const BinPoint** ppElements, const GeoInfo** ppInfos, uint32_t nSelector) const;
  int GetGeometry(const BinPolyline** ppElements, const GeoInfo** ppInfos,
                  uint32_t nSelector) const;
  int GetGeometry(const BinRing** ppElements, const GeoInfo** ppInfos, uint32_t nSelector) const;

  void Clear();

  std::vector<PointGroup> m_vPointGroups;
  std::vector<PolylineGroup> m_vPolylineGroups;
  std::vector<PolygonGroup> m_vPolygonGroups;
};
