// The fixed parts of the plain route records of roads and shortcuts. In memory they are the same
// bytes as in a map file; `{}` makes one of zeros.
#pragma once

#include <cstdint>

#include "common/base/feature_id.h"

// The header of a record. The edge that is connected at each end is stored as the distances of its
// set id and index from the record's own, each with a flag that says to add or to subtract it.
struct MandatoryAttr {
  // False, and `edge` untouched, when none is connected at that end.
  bool GetConnectedDirEdge(FeatureId own, DirectedEdgeId& edge, bool bToEnd) const {
    return bToEnd ? GetToEndConnectedDirEdge(own, edge) : GetFromEndConnectedDirEdge(own, edge);
  }

  bool GetFromEndConnectedDirEdge(FeatureId own, DirectedEdgeId& edge) const {
    if (!m_bHasFromEdge) return false;
    edge.m_id = {Moved(own.SetId(), m_nFromSetDelta, m_bAddFromSet),
                 Moved(own.Index(), m_nFromIndexDelta, m_bAddFromIndex)};
    edge.m_nDirection = m_nFromDirection;
    return true;
  }

  bool GetToEndConnectedDirEdge(FeatureId own, DirectedEdgeId& edge) const {
    if (!m_bHasToEdge) return false;
    edge.m_id = {Moved(own.SetId(), m_nToSetDelta, m_bAddToSet),
                 Moved(own.Index(), m_nToIndexDelta, m_bAddToIndex)};
    edge.m_nDirection = m_nToDirection;
    return true;
  }

  // Routers expect the backward angle for true.
  int GetTurnCost(bool bEnd) const { return bEnd ? m_nBackwardAngle : m_nForwardAngle; }

  uint32_t m_nCombinedIndex;  // into the plugin's table of combined words
  uint32_t m_bHasFromEdge : 1;
  uint32_t m_bHasToEdge : 1;
  uint32_t m_bAddFromIndex : 1;
  uint32_t m_nFromDirection : 1;
  uint32_t m_bAddToIndex : 1;
  uint32_t m_nToDirection : 1;
  uint32_t m_nForwardAngle : 10;
  uint32_t m_nBackwardAngle : 10;
  uint32_t m_bAddFromSet : 1;
  uint32_t m_bAddToSet : 1;
  uint32_t m_nUnusedBits : 4;
  uint16_t m_nFromSetDelta;
  uint16_t m_nToSetDelta;
  uint32_t m_nLength;
  uint32_t m_nFromIndexDelta;
  uint32_t m_nToIndexDelta;
  uint32_t m_nDownLinkCount;  // 0 for a road
  uint32_t m_nReserved;

 private:
  template <class Number>
  static Number Moved(Number nOwn, Number nDelta, bool bAdd) {
    return static_cast<Number>(bAdd ? nOwn + nDelta : nOwn - nDelta);
  }
};
static_assert(sizeof(MandatoryAttr) == 32);

// Roads that meet on different levels cross without joining.
struct GRADE_LEVEL {
  int At(bool bToEnd) const { return bToEnd ? m_nToEnd : m_nFromEnd; }
  bool IsZero() const { return m_nFromEnd == 0 && m_nToEnd == 0; }

  uint16_t m_nFromEnd;
  uint16_t m_nToEnd;
};
static_assert(sizeof(GRADE_LEVEL) == 4);
