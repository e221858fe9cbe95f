// The link from a road, or from a shortcut, to the shortcut that stands for it one level up.
#pragma once

#include <cstdint>

#include "common/base/feature_id.h"

struct UpLink {
  // The shortcut in the direction that belongs to one direction of the road. False when the status
  // gives that direction none; `edge` is then untouched.
  bool GetDirectedEdge(DirectedEdgeId& edge, bool bForward) const;

  // Which directions of the road lead up, and to which of the shortcut's: 1 to 6, or 0 for none.
  uint8_t m_nStatus = 0;
  FeatureId m_id;
};
