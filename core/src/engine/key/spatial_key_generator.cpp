#include "engine/key/spatial_key_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "common/geometry/coordinate_math.h"
#include "engine/key/map_coordinates.h"
#include "keylib/cell_lookup.h"
#include "keylib/key_search.h"
#include "keylib/nearest_key.h"

using KeyLib::KeyBox;
using KeyLib::KeyPoint;
using KeyLib::kMaxLat;
using KeyLib::kMaxLon;
using KeyLib::PointLL;

namespace {

constexpr int kHandleParameter = 3;
constexpr int kClassNumber = 0;
constexpr int kNearestSearchDepth = 15;
constexpr int32_t kMercatorLatLimit = 85'051'120;
constexpr double kMetersPerUnit = 0.1111111111111111;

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
    return std::abs(int64_t{corner.Lat()}) <= BinPoint::kFullCircle &&
           std::abs(int64_t{corner.Lon()}) <= BinPoint::kFullCircle;
  };
  return isNearGlobe(coverage.Sw()) && isNearGlobe(coverage.Ne()) &&
         coverage.Sw().Lat() <= coverage.Ne().Lat();
}

// Half the span, in key units, of a width in metres.
int32_t HalfSpan(double dMeters, double dMetersPerUnit) {
  return std::abs(KeyLib::TruncateCoordinate(std::floor(dMeters / dMetersPerUnit + 0.5))) >> 1;
}

KeyBox Grown(const KeyBox& box, int32_t nBy) {
  return {{KeyLib::ClampCoordinate(int64_t{box.min.x} - nBy),
           KeyLib::ClampCoordinate(int64_t{box.min.y} - nBy)},
          {KeyLib::ClampCoordinate(int64_t{box.max.x} + nBy),
           KeyLib::ClampCoordinate(int64_t{box.max.y} + nBy)}};
}

KeyPoint ClampedInto(const KeyBox& box, KeyPoint point) {
  return {std::clamp(point.x, box.min.x, box.max.x), std::clamp(point.y, box.min.y, box.max.y)};
}

// Cells pass over a box without width or height that only touches them, so one on the border of
// all cells is moved a unit inward, where there is room.
void MoveOffTheBorder(int32_t& nMin, int32_t& nMax, int32_t nLow, int32_t nHigh) {
  if (nMin != nMax || nHigh - nLow < 2) return;
  if (nMin == nLow) nMin = nMax = nLow + 1;
  if (nMax == nHigh) nMin = nMax = nHigh - 1;
}

// Ascending, and joined where they overlap or touch.
void AppendMerged(std::vector<SpatialKeyRange> vFound, std::vector<SpatialKeyRange>& vRanges) {
  std::sort(vFound.begin(), vFound.end(),
            [](const SpatialKeyRange& a, const SpatialKeyRange& b) { return a.first < b.first; });
  const size_t nFirst = vRanges.size();
  for (const SpatialKeyRange& range : vFound) {
    if (vRanges.size() > nFirst && range.first <= vRanges.back().last + 1) {
      vRanges.back().last = std::max(vRanges.back().last, range.last);
    } else {
      vRanges.push_back(range);
    }
  }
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
  LayOutReach();
  m_pSharedHandle = GetKeyHandle();
}

void SpatialKeyGenerator::LayOutTiles() {
  m_conversion = {1.0, -kMercatorLatLimit, -kMaxLon, kMercatorLatLimit, kMaxLon};
  m_keyBox = {{0, -kMercatorLatLimit}, {BinPoint::kFullCircle, kMercatorLatLimit}};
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

void SpatialKeyGenerator::LayOutReach() {
  m_keyReach = Grown(m_keyBox, KeyLib::ClampCoordinate(m_nRootMargin >> m_nShallowestLevel));
  // A bound by the triangle inequality: a degree of longitude is no longer than one of latitude.
  const int64_t nEastward = std::max<int64_t>(WidthOf(m_coverage) - m_keyBox.Width(), 0);
  const int64_t nPolarward =
      std::max<int64_t>({int64_t{m_coverage.Ne().Lat()} - m_keyBox.max.y,
                         int64_t{m_keyBox.min.y} - m_coverage.Sw().Lat(), 0});
  m_dKeyingShift = static_cast<double>(nEastward + nPolarward) * kEarthRadiusMeters * kPi / kMaxLon;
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
  for (size_t i = 0; i < nCount; ++i) vKeyPoints[i] = ClampedInto(m_keyBox, ToKeyPoint(pPoints[i]));
  return vKeyPoints;
}

KeyBox SpatialKeyGenerator::ToKeyedBox(const KeyLib::BoxA& box) const {
  KeyBox keyed{ClampedInto(m_keyReach, ToKeyPoint(box.Sw())),
               ClampedInto(m_keyReach, ToKeyPoint(box.Ne()))};
  MoveOffTheBorder(keyed.min.x, keyed.max.x, m_keyReach.min.x, m_keyReach.max.x);
  MoveOffTheBorder(keyed.min.y, keyed.max.y, m_keyReach.min.y, m_keyReach.max.y);
  return keyed;
}

SpatialKey SpatialKeyGenerator::KeyOf(const KeyLib::keyGeometry& geometry) const {
  KeyLib::Key key = KeyLib::kNoKey;
  if (!IsValid() || KeyLib::keyForObject(*GetKeyHandle(), geometry, key) != KeyLib::kSuccess) {
    return kNoSpatialKey;
  }
  return Convert(key);
}

SpatialKey SpatialKeyGenerator::IndexKey(const KeyLib::PointA& point) const {
  if (!m_coverage.Contains(point)) return kNoSpatialKey;
  return KeyOf(ClampedInto(m_keyReach, ToKeyPoint(point)));
}

SpatialKey SpatialKeyGenerator::IndexKey(const BinPoint& point) const {
  return IndexKey(PointLL(point.m_nY, point.m_nX));
}

SpatialKey SpatialKeyGenerator::IndexKey(const KeyLib::BoxA& box) const {
  if (!m_coverage.Contains(box)) return kNoSpatialKey;
  const KeyBox keyed = ToKeyedBox(box);
  // In a key space without area, where only a point can be held.
  if (keyed.min == keyed.max && m_keyReach.min == m_keyReach.max) return KeyOf(keyed.min);
  return KeyOf(keyed);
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
  if (m_coverage.Contains(point)) AppendRanges(ClampedInto(m_keyBox, ToKeyPoint(point)), vRanges);
}

void SpatialKeyGenerator::QueryKeys(const KeyLib::BoxA& box, std::vector<SpatialKeyRange>& vRanges,
                                    SpatialKeyRange wanted) const {
  if (!m_coverage.Contains(box)) return;
  const KeyPoint min = ClampedInto(m_keyBox, ToKeyPoint(box.Sw()));
  const KeyPoint max = ClampedInto(m_keyBox, ToKeyPoint(box.Ne()));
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
  if (hull.m_vPoints.size() < 2) return;
  const KeyLib::keyBandHull corridor = CorridorOf(hull);
  const std::vector<KeyBox> vEdges = PolarEdgesNear(corridor);
  if (vEdges.empty()) {
    AppendRanges(corridor, vRanges);
    return;
  }
  std::vector<SpatialKeyRange> vFound;
  AppendRanges(corridor, vFound);
  for (const KeyBox& edge : vEdges) AppendRanges(edge, vFound);
  AppendMerged(std::move(vFound), vRanges);
}

KeyLib::keyBandHull SpatialKeyGenerator::CorridorOf(const BinBandHull& hull) const {
  const std::vector<BinPoint>& vPoints = hull.m_vPoints;
  const double dCosine = CosineOfLatitude(LargestAbsoluteLatitude(vPoints));
  // The points stay where they are: a corridor is also asked a full circle east and west, and may
  // leave the coverage anywhere. What the key box's east edge falls short of has been moved by less
  // than a corridor a metre wide reaches to either side.
  std::vector<KeyPoint> vCenterLine(vPoints.size());
  std::transform(vPoints.begin(), vPoints.end(), vCenterLine.begin(),
                 [this](const BinPoint& point) { return ToKeyPoint(point); });
  return {std::move(vCenterLine), HalfSpan(hull.m_dHalfWidth, dCosine * kMetersPerUnit),
          HalfSpan(hull.m_dHalfWidth, kMetersPerUnit)};
}

std::vector<KeyBox> SpatialKeyGenerator::PolarEdgesNear(const KeyLib::keyBandHull& corridor) const {
  // Where the coverage reaches past the key box's latitudes, as a tiled one may, what lies beyond
  // is keyed along that edge, at its own longitude. Near a pole a corridor reaches any longitude,
  // so all of the edge is asked when the corridor comes near it.
  const KeyBox& reach = corridor.m_bounds;
  const int32_t nHalfY = corridor.m_nHalfWidthY;
  std::vector<KeyBox> vEdges;
  if (m_coverage.Sw().Lat() < m_keyBox.min.y && int64_t{reach.min.y} - nHalfY <= m_keyBox.min.y) {
    vEdges.push_back(Grown({m_keyBox.min, {m_keyBox.max.x, m_keyBox.min.y}}, 1));
  }
  if (m_coverage.Ne().Lat() > m_keyBox.max.y && int64_t{reach.max.y} + nHalfY >= m_keyBox.max.y) {
    vEdges.push_back(Grown({{m_keyBox.min.x, m_keyBox.max.y}, m_keyBox.max}, 1));
  }
  return vEdges;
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
