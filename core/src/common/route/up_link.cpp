#include "common/route/up_link.h"

#include <iterator>

namespace {

constexpr uint8_t kNone = 0xFF;

// The shortcut's direction, by status and by the road's direction.
constexpr uint8_t kDirections[][2] = {{kNone, kNone}, {kNone, 0}, {0, kNone}, {1, kNone},
                                      {kNone, 1},     {1, 0},     {0, 1}};

}  // namespace

bool UpLink::GetDirectedEdge(DirectedEdgeId& edge, bool bForward) const {
  if (m_nStatus >= std::size(kDirections)) return false;
  const uint8_t nDirection = kDirections[m_nStatus][bForward];
  if (nDirection == kNone) return false;
  edge = {m_id, nDirection};
  return true;
}
