// The outlines of the states, from "cn_boundary.dat", by which a position is matched to a region.
// Once loaded, the table may be read by any number of threads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"

namespace quilo {

struct StateRecord {
  // Each reads this state's entry from the front of a section and returns the bytes consumed; 0
  // when the entry is cut short or a coordinate is out of all range.
  size_t ReadBasicInfo(std::string_view section);
  size_t ReadBoundingBox(std::string_view section);
  size_t ReadShapePoints(std::string_view section);

  bool IsPtInBoundingBox(BinPoint point) const { return m_rcBound.Contains(point); }
  // A point on a border that two states share lies in one of them only.
  bool IsPtInPolygon(BinPoint point) const;

  int32_t m_nId = -1;
  std::string m_strName;
  std::string m_strSecondName;
  BinRectangle m_rcBound;
  std::vector<BinPoint> m_vPoints;  // the last connects to the first
};

class StateBoundary {
 public:
  // Replaces the table. A file that is missing or damaged leaves it empty.
  bool Initialize(const std::string& strPath);

  // Replaces vStates by those that contain the position, in file order; false when none does. The
  // records are good until the table is loaded again.
  bool GetRegionByLatLon(double dLatitude, double dLongitude,
                         std::vector<const StateRecord*>& vStates) const;

 private:
  std::vector<StateRecord> m_vRecords;
};

}  // namespace quilo
