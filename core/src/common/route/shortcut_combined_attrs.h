// The words that hold what many shortcuts have in common. In memory they are the same 32 bits as in
// a map file; `{}` makes one of zeros.
#pragma once

#include <cstdint>

// Of the plain encoding. A highway, a bridge and a tunnel each come with a length.
struct ShortcutCombinedAttrs {
  uint32_t m_nSpeed : 8;
  uint32_t m_nTrafficFlow : 2;
  uint32_t m_nFunctionClass : 3;
  uint32_t m_bHasRestrictions : 1;
  uint32_t m_bHasUpLink : 1;
  uint32_t m_bHighway : 1;
  uint32_t m_bBridge : 1;
  uint32_t m_bTunnel : 1;
  uint32_t m_bToll : 1;
  uint32_t m_bFerry : 1;
  uint32_t m_bHasGradeLevels : 1;
  uint32_t m_bHov : 1;
  uint32_t m_bIntersection : 1;
  uint32_t m_bThroughTraffic : 1;
  uint32_t m_nDriveSide : 2;
  uint32_t m_bUnpaved : 1;
  uint32_t m_nUnused27 : 5;
};

// Of the compressed encoding. "From" is the end at the first shape point, "to" that at the last.
struct FcShortcutCombinedAttrsEx {
  uint32_t m_nSpeed : 8;
  uint32_t m_nFunctionClass : 3;
  uint32_t m_bHasUpLink : 1;
  uint32_t m_nUnused12 : 1;
  uint32_t m_nTrafficFlow : 2;
  uint32_t m_nUnused15 : 2;
  uint32_t m_bHasFromEdge : 1;
  uint32_t m_bHasToEdge : 1;
  uint32_t m_bHasFromRestrictions : 1;
  uint32_t m_bHasToRestrictions : 1;
  uint32_t m_bHasFromGradeLevel : 1;
  uint32_t m_bHasToGradeLevel : 1;
  uint32_t m_bHighway : 1;
  uint32_t m_bBridge : 1;
  uint32_t m_bTunnel : 1;
  uint32_t m_bToll : 1;
  uint32_t m_bFerry : 1;
  uint32_t m_nUnused28 : 1;
  // The count is left out when the chain below ends there of itself.
  uint32_t m_bHasDownLinkCount : 1;
  uint32_t m_bHov : 1;
  uint32_t m_bIntersection : 1;
};
