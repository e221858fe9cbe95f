/*
 * Finds the states that contain a point, from a file of names, bounding boxes and border rings.
 * Initialize reads the whole file into memory and parses it into records, stepping through the
 * three sections side by side. A lookup converts the degrees to a BinPoint, tries each record's
 * box and then its ring. Each Read method returns the bytes it used, with 0 for failure.
 */
#include "quilo/service/state_boundary.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/stream/file_input_stream.h"

namespace quilo {
namespace {

// The file is this header, the states' names, and at the header's offsets their boxes and rings.
struct StoredHeader {
  char magic[2];
  int16_t nStateCount;
  BYTE unusedBeforeBoxes[4];
  uint32_t nBoxesOffset;
  BYTE unusedBeforeShapes[4];
  uint32_t nShapesOffset;
  BYTE unused[68];
};
// Records are copied byte for byte from the file, so padding that the compiler added would shift
// the fields.
static_assert(sizeof(StoredHeader) == 88);

// Followed by the two names, without NULs.
struct StoredBasicInfo {
  int16_t nId;
  uint8_t nNameLength;
  uint8_t nSecondNameLength;
  BYTE unused[8];
};
static_assert(sizeof(StoredBasicInfo) == 12);

// In units of 1e-5 degree.
struct StoredPoint {
  int32_t nLatitude;
  int32_t nLongitude;
};

struct StoredBox {
  StoredPoint min;
  StoredPoint max;
  BYTE unused[8];
};
static_assert(sizeof(StoredBox) == 24);

constexpr std::string_view kMagic = "BD";
constexpr int32_t kMillionthsPerStoredUnit = 10;

// Takes a stored record off the front of the bytes.
template <class T>
bool Take(std::string_view& bytes, T& record) {
  if (bytes.size() < sizeof record) return false;
  std::memcpy(&record, bytes.data(), sizeof record);
  bytes.remove_prefix(sizeof record);
  return true;
}

// Latitude is stored first, but longitude is X. A stored 3712345 becomes 37123450; a product that
// does not fit the coordinate makes the record fail.
bool ToBinPoint(StoredPoint stored, BinPoint& point) {
  return !__builtin_mul_overflow(stored.nLongitude, kMillionthsPerStoredUnit, &point.m_nX) &&
         !__builtin_mul_overflow(stored.nLatitude, kMillionthsPerStoredUnit, &point.m_nY);
}

// substr throws for an offset past the end. Cutting it to the file's size gives an empty section
// instead, on which the first read fails.
std::string_view SectionAt(std::string_view file, size_t nOffset) {
  return file.substr(std::min(nOffset, file.size()));
}

bool Advance(std::string_view& section, size_t nConsumed) {
  section.remove_prefix(nConsumed);
  return nConsumed > 0;
}

// One bad record discards the whole list. A count of zero is valid and gives an empty list.
std::optional<std::vector<StateRecord>> ParseStates(std::string_view file) {
  std::string_view names = file;
  StoredHeader header;
  if (!Take(names, header) || std::string_view(header.magic, sizeof header.magic) != kMagic ||
      header.nStateCount < 0) {
    return std::nullopt;
  }

  std::string_view boxes = SectionAt(file, header.nBoxesOffset);
  std::string_view shapes = SectionAt(file, header.nShapesOffset);
  std::vector<StateRecord> vStates;
  for (int i = 0; i < header.nStateCount; ++i) {
    StateRecord& state = vStates.emplace_back();
    if (!Advance(names, state.ReadBasicInfo(names)) ||
        !Advance(boxes, state.ReadBoundingBox(boxes)) ||
        !Advance(shapes, state.ReadShapePoints(shapes))) {
      return std::nullopt;
    }
  }
  return vStates;
}

// Whether the edge crosses the ray that runs east from the point. An edge includes its lower end
// and not its upper one, so a ring that passes through a vertex on the ray crosses it once.
bool CrossesRay(BinPoint from, BinPoint to, BinPoint point) {
  // A level edge has both ends on the same side and leaves here, so dHeight below is never zero.
  if ((from.m_nY > point.m_nY) == (to.m_nY > point.m_nY)) return false;
  // From the lower end, so that two states round their common border alike.
  if (from.m_nY > to.m_nY) std::swap(from, to);
  // Converted before subtracting, so that the differences cannot overflow an integer.
  const double dRise = static_cast<double>(point.m_nY) - from.m_nY;
  const double dWidth = static_cast<double>(to.m_nX) - from.m_nX;
  const double dHeight = static_cast<double>(to.m_nY) - from.m_nY;
  // For an edge from (0,0) to (10,10) and the point (3,4), the edge is at 4 * 10 / 10 + 0 = 4,
  // east of 3, so it counts. At (4,4) it does not.
  return dRise * dWidth / dHeight + from.m_nX > point.m_nX;
}

}  // namespace

size_t StateRecord::ReadBasicInfo(std::string_view section) {
  StoredBasicInfo info;
  if (!Take(section, info)) return 0;
  const size_t nNameBytes = info.nNameLength + info.nSecondNameLength;
  // The fields are set after this check. Names of 7 and 5 bytes make a record of 12 + 12 = 24.
  if (section.size() < nNameBytes) return 0;
  m_nId = info.nId;
  m_strName = section.substr(0, info.nNameLength);
  m_strSecondName = section.substr(info.nNameLength, info.nSecondNameLength);
  return sizeof info + nNameBytes;
}

size_t StateRecord::ReadBoundingBox(std::string_view section) {
  StoredBox box;
  const bool bRead = Take(section, box) && ToBinPoint(box.min, m_rcBound.m_ptMin) &&
                     ToBinPoint(box.max, m_rcBound.m_ptMax);
  return bRead ? sizeof box : 0;
}

size_t StateRecord::ReadShapePoints(std::string_view section) {
  uint32_t nCount = 0;
  // Dividing the bytes left avoids an overflow of the count times 8, and a false count is refused
  // before resize allocates for it.
  if (!Take(section, nCount) || nCount > section.size() / sizeof(StoredPoint)) return 0;
  m_vPoints.resize(nCount);
  for (BinPoint& point : m_vPoints) {
    StoredPoint stored;
    if (!Take(section, stored) || !ToBinPoint(stored, point)) return 0;
  }
  return sizeof nCount + nCount * sizeof(StoredPoint);
}

// Each crossing flips the answer, so an odd number means inside. An empty ring contains nothing.
bool StateRecord::IsPtInPolygon(BinPoint point) const {
  bool bInside = false;
  for (size_t i = 0; i < m_vPoints.size(); ++i) {
    // The last point joins the first. If the file repeats the first point at the end, that edge
    // has no height and crosses nothing.
    const size_t nNext = i + 1 < m_vPoints.size() ? i + 1 : 0;
    if (CrossesRay(m_vPoints[i], m_vPoints[nNext], point)) bInside = !bInside;
  }
  return bInside;
}

bool StateBoundary::Initialize(const std::string& strPath) {
  // Cleared first, so a failed load leaves no states from an earlier file.
  m_vRecords.clear();
  FileInputStream in;
  if (Failed(in.Open(strPath))) return false;
  std::string strFile(in.GetFileSize(), '\0');
  if (!in.ReadExact(strFile.data(), in.GetFileSize(), 0)) return false;

  auto vStates = ParseStates(strFile);
  if (!vStates) return false;
  m_vRecords = std::move(*vStates);
  return true;
}

// Several states may match. The pointers lead into m_vRecords and hold until the next Initialize.
bool StateBoundary::GetRegionByLatLon(double dLatitude, double dLongitude,
                                      std::vector<const StateRecord*>& vStates) const {
  vStates.clear();
  BinPoint point;
  point.FromLatLon(dLatitude, dLongitude);
  for (const StateRecord& state : m_vRecords) {
    if (state.IsPtInBoundingBox(point) && state.IsPtInPolygon(point)) vStates.push_back(&state);
  }
  return !vStates.empty();
}

}  // namespace quilo
