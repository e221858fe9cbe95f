#include "keylib/nearest_key.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

constexpr double kEarthRadius = 6378137;

class NearestKeyFinder {
 public:
  NearestKeyFinder(const KeyClass& keyClass, KeyPoint point, const std::vector<Range>& vVisited,
                   int nDepthLimit)
      : m_class(keyClass),
        m_vVisited(vVisited),
        m_nDepthLimit(std::min(nDepthLimit, keyClass.m_nDeepestLevel)),
        m_point(point),
        m_dLon(LongitudeOf(point)),
        m_dCosLat(std::cos(point.y * kRadiansPerUnit)),
        m_dSinLat(std::sin(point.y * kRadiansPerUnit)) {}

  int nearestKeySearch(StateStruct& root) {
    if (!root.m_cell.m_box.Contains(m_point)) return kBadGeometry;
    Candidate candidate{&root, 0, !m_vVisited.empty()};
    Consider(candidate);
    return kSuccess;
  }

  Key BestKey() const { return m_bestKey; }
  uint64_t BestDistance() const { return m_nBestDistance; }

 private:
  struct Candidate {
    StateStruct* m_pState;
    uint64_t m_nDistance;
    bool m_bPartlyVisited;  // when false, the visited ranges need no consulting below this cell
  };

  double LongitudeOf(KeyPoint point) const {
    return KeyPointLongitude(point.x, m_class.m_conversion) * kRadiansPerUnit;
  }

  uint64_t DistanceTo(const Cell2d& cell) const {
    const KeyBox box = cell2dMethods.m_marginBoxGeometry(cell);
    const KeyPoint nearest{std::max(box.min.x, std::min(m_point.x, box.max.x)),
                           std::max(box.min.y, std::min(m_point.y, box.max.y))};
    if (nearest == m_point) return 0;
    const double dLat = nearest.y * kRadiansPerUnit;
    const double dCosine = m_dCosLat * std::cos(dLat) * std::cos(m_dLon - LongitudeOf(nearest)) +
                           m_dSinLat * std::sin(dLat);
    return static_cast<uint64_t>(std::acos(std::clamp(dCosine, -1.0, 1.0)) * kEarthRadius);
  }

  bool IsVisited(const Range& range, bool& bPartly) const {
    Range holder;
    return rangesContained(m_vVisited, range, holder, bPartly);
  }

  bool IsChoosable(const Candidate& candidate) const {
    const auto key = preCellKey(m_class, *candidate.m_pState);
    bool bPartly = false;
    return key && !(candidate.m_bPartlyVisited && IsVisited({*key, *key}, bPartly));
  }

  // Whether a cell at this distance, or one inside it, can still beat the best.
  bool IsPromising(uint64_t nDistance) const {
    return nDistance < m_nBestDistance ||
           (nDistance == m_nBestDistance && m_nBestLevel < m_nDepthLimit);
  }

  void Consider(const Candidate& candidate) {
    StateStruct& state = *candidate.m_pState;
    const bool bBetter =
        candidate.m_nDistance < m_nBestDistance || state.m_cell.m_nLevel > m_nBestLevel;
    if (bBetter && IsChoosable(candidate)) {
      m_bestKey = state.m_keys.m_own;
      m_nBestDistance = candidate.m_nDistance;
      m_nBestLevel = state.m_cell.m_nLevel;
    }
    if (state.m_cell.m_nLevel < m_nDepthLimit) {
      nearestChildSearch(state, candidate.m_bPartlyVisited);
    }
  }

  void nearestChildSearch(StateStruct& parent, bool bPartlyVisited) {
    std::array<StateStruct, kChildCount> children;
    std::array<Candidate, kChildCount> byDistance;
    size_t nCount = 0;
    for (StateStruct& child : children) {
      child = takeChild(m_class, parent);
      bool bPartly = false;
      if (bPartlyVisited && IsVisited(child.m_keys.m_subtree, bPartly)) continue;

      const uint64_t nDistance = DistanceTo(child.m_cell);
      size_t nPlace = nCount++;
      for (; nPlace > 0 && byDistance[nPlace - 1].m_nDistance > nDistance; --nPlace) {
        byDistance[nPlace] = byDistance[nPlace - 1];
      }
      byDistance[nPlace] = {&child, nDistance, bPartly};
    }
    for (size_t i = 0; i < nCount && IsPromising(byDistance[i].m_nDistance); ++i) {
      Consider(byDistance[i]);
    }
  }

  const KeyClass& m_class;
  const std::vector<Range>& m_vVisited;
  const int m_nDepthLimit;
  const KeyPoint m_point;
  const double m_dLon;
  const double m_dCosLat;
  const double m_dSinLat;

  Key m_bestKey = kNoKey;
  uint64_t m_nBestDistance = kNoDistance;
  int m_nBestLevel = -1;
};

constexpr auto pNearestKeySearch = &NearestKeyFinder::nearestKeySearch;

}  // namespace

int keyNearest(const EnvStruct& handle, KeyPoint point, const std::vector<Range>& vVisited,
               int nDepthLimit, uint64_t& nDistance, Key& key) {
  NearestKeyFinder finder(handle.m_keyClass, point, vVisited, nDepthLimit);
  const int nResult = startSearch(handle.m_keyClass, pNearestKeySearch, finder);
  if (nResult != kSuccess) return nResult;
  nDistance = finder.BestDistance();
  key = finder.BestKey();
  return kSuccess;
}

}  // namespace KeyLib
