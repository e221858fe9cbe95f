#include "keylib/nearest_key.h"

#include <algorithm>
#include <array>

#include "common/geometry/distance_to_box.h"
#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

class NearestKeyFinder {
 public:
  NearestKeyFinder(const KeyClass& keyClass, KeyPoint point, const std::vector<Range>& vVisited,
                   int nDepthLimit)
      : m_class(keyClass),
        m_vVisited(vVisited),
        m_nDepthLimit(std::min(nDepthLimit, keyClass.m_nDeepestLevel)),
        m_point(point),
        m_distance(point.y, point.x) {}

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

  // Key x is longitude less a fixed base, so the point and the cell can be measured in key units,
  // the shorter way round: a key space may reach both sides of the 180th meridian, and then a cell
  // at one end of it lies next to the point at the other. The distance is that to the nearest point
  // of the cell's margin box, and so no more than that to any feature keyed by the cell or below
  // it. A child's margin box lies within its parent's, so no child is nearer than its parent, and
  // passing over the children of a cell that cannot beat the best passes over nothing nearer.
  uint64_t DistanceTo(const Cell2d& cell) const {
    const KeyBox box = cell2dMethods.m_marginBoxGeometry(cell);
    return static_cast<uint64_t>(
        m_distance.To(box.min.y, box.max.y, box.min.x, int64_t{box.max.x} - box.min.x));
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
  const DistanceToBox m_distance;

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
