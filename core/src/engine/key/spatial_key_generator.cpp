#include "engine/key/spatial_key_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/key/map_coordinates.h"
#include "keylib/cell_lookup.h"
#include "keylib/key_search.h"
#include "keylib/nearest_key.h"

using KeyLib::KeyBox;
using KeyLib::KeyPoint;
using KeyLib::kFullCircle;
using KeyLib::kMaxLat;
using KeyLib::kMaxLon;
using KeyLib::PointLL;

namespace {

constexpr int kHandleParameter = 3;
constexpr int kClassNumber = 0;
constexpr int kNearestSearchDepth = 15;
constexpr int32_t kMercatorLatLimit = 85'051'120;
constexpr double kMetersPerUnit = 0.1111111111111111;
constexpr double kPi = 3.14159265358979323846;

// Indexes store 32-bit keys. A tree down to level 15 has (4^16 - 1) / 3 of them; one level more
// would need 34 bits.
constexpr int kMaxDeepestLevel = 15;
static_assert(kNearestSearchDepth >= kMaxDeepestLevel, "the nearest search must reach every cell");
// The cells that hold a point grow with the square of the margin, and so does every search.
constexpr float kMaxMarginFactor = 16;

double CosineOfLatitude(double dLat) { return std::cos(dLat * kPi / kMaxLon); }

// The middle of the box, or of its larger part when the equator cuts it.
int32_t ReferenceLatitude(const KeyLib::BoxA& coverage) {
  const int32_t nSouth = std::min(coverage.Sw().Lat(), kMaxLat);
  const int32_t nNorth = std::max(coverage.Ne().Lat(), -kMaxLat);
  if (nSouth >= 0 || nNorth <= 0) return (nSouth + nNorth) / 2;
  return -nSouth < nNorth ? nNorth / 2 : nSouth / 2;
}

// Lenient, because boxes are stored unclamped and that of an empty set may be the unset one.
bool IsPlausibleCoverage(const KeyLib::BoxA& coverage) {
  const auto isNearGlobe = [](const KeyLib::PointA& corner) {
    return std::abs(int64_t{corner.Lat()}) <= kFullCircle &&
           std::abs(int64_t{corner.Lon()}) <= kFullCircle;
  };
  return isNearGlobe(coverage.Sw()) && isNearGlobe(coverage.Ne()) &&
         coverage.Sw().Lat() <= coverage.Ne().Lat();
}

// Half the span, in key units, of a width in metres.
int32_t HalfSpan(double dMeters, double dMetersPerUnit) {
  return std::abs(KeyLib::TruncateCoordinate(std::floor(dMeters / dMetersPerUnit + 0.5))) >> 1;
}

double LargestAbsoluteLatitude(const std::vector<BinPoint>& vPoints) {
  double dLargest = 0;
  for (const BinPoint& point : vPoints) dLargest = std::max(dLargest, std::fabs(point.m_nY));
  return dLargest;
}

}  // namespace

SpatialKeyGenerator::SpatialKeyGenerator(const KeyLib::BoxA& coverage, int nShallowestLevel,
                                         int nDeepestLevel, float fMarginFactor, bool bTiles,
                                         double dResolution)
    : m_bTiles(bTiles) {
  Initialize(coverage, nShallowestLevel, nDeepestLevel, fMarginFactor, dResolution);
}

void SpatialKeyGenerator::Initialize(const KeyLib::BoxA& coverage, int nShallowestLevel,
                                     int nDeepestLevel, float fMarginFactor, double dResolution) {
  m_coverage = {PointLL(coverage.Sw()), PointLL(coverage.Ne())};
  m_nShallowestLevel = std::max(nShallowestLevel, 0);
  m_nDeepestLevel = nDeepestLevel;
  m_dResolution = dResolution;
  m_pSharedHandle.reset();
  if (nDeepestLevel < m_nShallowestLevel || nDeepestLevel > kMaxDeepestLevel) return;

  if (m_bTiles) {
    LayOutTiles();
  } else if (!LayOutCoverage(fMarginFactor)) {
    return;
  }
  m_pSharedHandle = GetKeyHandle();
}

void SpatialKeyGenerator::LayOutTiles() {
  m_conversion = {1.0, -kMercatorLatLimit, -kMaxLon, kMercatorLatLimit, kMaxLon};
  m_keyBox = {{0, -kMercatorLatLimit}, {kFullCircle, kMercatorLatLimit}};
  m_nRootMargin = 0;
}

bool SpatialKeyGenerator::LayOutCoverage(float fMarginFactor) {
  if (!IsPlausibleCoverage(m_coverage) || !(fMarginFactor <= kMaxMarginFactor)) return false;
  m_conversion = {CosineOfLatitude(ReferenceLatitude(m_coverage)), m_coverage.Sw().Lat(),
                  m_coverage.Sw().Lon(), m_coverage.Ne().Lat(), m_coverage.Ne().Lon()};
  if (m_conversion.m_dCosine <= 0) return false;
  KeyLib::AdjustBoundingBox(m_keyBox, m_conversion);

  // Stored coordinates are relative to cell corners, which were computed in single precision.
  const float fMargin = std::max(fMarginFactor, 0.0F) * static_cast<float>(m_keyBox.Height());
  m_nRootMargin = std::max(KeyLib::TruncateCoordinate(fMargin), 0);
  return true;
}

KeyLib::KeyHandle SpatialKeyGenerator::GetKeyHandle() const {
  KeyLib::KeyHandle pHandle;
  int nResult =
      KeyLib::keyNewHandle(pHandle, kHandleParameter, m_dResolution, m_nDeepestLevel, m_bTiles);
  if (nResult != KeyLib::kSuccess) Error("Error %d from keyNewHandle = \n", nResult);

  nResult =
      KeyLib::keyNewClass2d(*pHandle, kClassNumber, m_keyBox, m_nRootMargin, m_nShallowestLevel,
                            m_nDeepestLevel, KeyLib::CellOrdering::kHilbert, m_conversion);
  if (nResult != KeyLib::kSuccess) Error("Error %d from keyNewClass2d = \n", nResult);
  return pHandle;
}

void SpatialKeyGenerator::Error(const char* szFormat, ...) {
  va_list arguments;
  va_start(arguments, szFormat);
  std::vfprintf(stderr, szFormat, arguments);
  va_end(arguments);
  std::abort();
}

KeyPoint SpatialKeyGenerator::ToKeyPoint(const KeyLib::PointA& point) const {
  return ToKeyPoint(BinPoint(point.Lon(), point.Lat()));
}

KeyPoint SpatialKeyGenerator::ToKeyPoint(const BinPoint& point) const {
  KeyPoint keyPoint;
  KeyLib::LatLon2KeyPoint(keyPoint, point.m_nY, point.m_nX, m_conversion);
  return keyPoint;
}

std::vector<KeyPoint> SpatialKeyGenerator::ToKeyPoints(const BinPoint* pPoints,
                                                       size_t nCount) const {
  std::vector<KeyPoint> vKeyPoints(nCount);
  for (size_t i = 0; i < nCount; ++i) vKeyPoints[i] = ToKeyPoint(pPoints[i]);
  return vKeyPoints;
}

SpatialKey SpatialKeyGenerator::KeyOf(const KeyLib::keyGeometry& geometry) const {
  KeyLib::Key key = KeyLib::kNoKey;
  if (!IsValid() || KeyLib::keyForObject(*GetKeyHandle(), geometry, key) != KeyLib::kSuccess) {
    return kNoSpatialKey;
  }
  return Convert(key);
}

SpatialKey SpatialKeyGenerator::IndexKey(const KeyLib::PointA& point) const {
  return m_coverage.Contains(point) ? KeyOf(ToKeyPoint(point)) : kNoSpatialKey;
}

SpatialKey SpatialKeyGenerator::IndexKey(const BinPoint& point) const {
  return IndexKey(PointLL(point.m_nY, point.m_nX));
}

SpatialKey SpatialKeyGenerator::IndexKey(const KeyLib::BoxA& box) const {
  if (!m_coverage.Contains(box)) return kNoSpatialKey;
  return KeyOf(KeyBox{ToKeyPoint(box.Sw()), ToKeyPoint(box.Ne())});
}

SpatialKey SpatialKeyGenerator::IndexKey(const BinRectangle& rectangle) const {
  return IndexKey(BoxOf(rectangle));
}

void SpatialKeyGenerator::AppendRanges(const KeyLib::keyGeometry& geometry,
                                       std::vector<SpatialKeyRange>& vRanges,
                                       SpatialKeyRange wanted) const {
  if (!IsValid()) return;
  const KeyLib::KeyHandle pHandle = GetKeyHandle();
  if (KeyLib::keysForQuery(*pHandle, geometry, wanted) != KeyLib::kSuccess) return;
  const std::vector<KeyLib::Range>& vFound = pHandle->m_ranges.m_vRanges;
  vRanges.insert(vRanges.end(), vFound.begin(), vFound.end());
}

void SpatialKeyGenerator::QueryKeys(const KeyLib::PointA& point,
                                    std::vector<SpatialKeyRange>& vRanges) const {
  if (m_coverage.Contains(point)) AppendRanges(ToKeyPoint(point), vRanges);
}

void SpatialKeyGenerator::QueryKeys(const KeyLib::BoxA& box, std::vector<SpatialKeyRange>& vRanges,
                                    SpatialKeyRange wanted) const {
  if (!m_coverage.Contains(box)) return;
  const KeyPoint min = ToKeyPoint(box.Sw());
  const KeyPoint max = ToKeyPoint(box.Ne());
  if (min == max) {
    AppendRanges(min, vRanges, wanted);
    return;
  }
  // KeyLib passes over cells that a box only touches, but a feature on the common edge may be keyed
  // by such a cell.
  AppendRanges(KeyBox{{min.x - 1, min.y - 1}, {max.x + 1, max.y + 1}}, vRanges, wanted);
}

void SpatialKeyGenerator::QueryKeys(const BinRectangle& rectangle,
                                    std::vector<SpatialKeyRange>& vRanges) const {
  QueryKeys(BoxOf(rectangle), vRanges);
}

void SpatialKeyGenerator::QueryKeys(const BinBandHull& hull,
                                    std::vector<SpatialKeyRange>& vRanges) const {
  const std::vector<BinPoint>& vPoints = hull.m_vPoints;
  if (vPoints.size() < 2) return;
  const double dCosine = CosineOfLatitude(LargestAbsoluteLatitude(vPoints));
  AppendRanges(KeyLib::keyBandHull(ToKeyPoints(vPoints.data(), vPoints.size()),
                                   HalfSpan(hull.m_dHalfWidth, dCosine * kMetersPerUnit),
                                   HalfSpan(hull.m_dHalfWidth, kMetersPerUnit)),
               vRanges);
}

bool SpatialKeyGenerator::QueryQuadcell(SpatialKey key, BinPoint& lower, BinPoint& upper,
                                        unsigned& nLevel, bool bExactBox, int nLevelLimit) const {
  KeyBox box;
  int nCellLevel = 0;
  if (!IsValid() || KeyLib::quadCellSearch(*m_pSharedHandle, key, box, nCellLevel, bExactBox,
                                           nLevelLimit) != KeyLib::KEY_CELL_FOUND) {
    return false;
  }
  lower = MapPointOf(box.min, m_conversion);
  upper = MapPointOf(box.max, m_conversion);
  if (upper.m_nX == -kMaxLon) upper.m_nX = kMaxLon;
  nLevel = nCellLevel;
  return true;
}

bool SpatialKeyGenerator::QueryGlobalCellId(SpatialKey key, GlobalCellId& id,
                                            int nLevelLimit) const {
  KeyLib::keyTile tile;
  if (!IsValid() || key == kUnkeyedFeatureKey ||
      KeyLib::globalIdSearch(*m_pSharedHandle, key, tile, nLevelLimit) != KeyLib::GLOBAL_ID_FOUND) {
    return false;
  }
  id.SetCellId(tile.m_nColumn, tile.m_nRow, tile.m_nLevel);
  return true;
}

SpatialKey SpatialKeyGenerator::NextNearestKey(const BinPoint& point,
                                               const std::vector<SpatialKeyRange>& vVisited,
                                               uint64_t& nDistance) const {
  return IsValid() ? NextNearestKey(*m_pSharedHandle, point, vVisited, nDistance) : kNoSpatialKey;
}

SpatialKey SpatialKeyGenerator::NextNearestKey(const KeyLib::EnvStruct& handle,
                                               const BinPoint& point,
                                               const std::vector<SpatialKeyRange>& vVisited,
                                               uint64_t& nDistance) const {
  KeyLib::Key key = KeyLib::kNoKey;
  const int nResult =
      KeyLib::keyNearest(handle, ToKeyPoint(point), vVisited, kNearestSearchDepth, nDistance, key);
  return nResult == KeyLib::kSuccess ? Convert(key) : kNoSpatialKey;
}
