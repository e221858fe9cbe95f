// The words that hold what many roads have in common. In memory they are the same 32 bits as in a
// map file; `{}` makes one of zeros.
#pragma once

#include <cstdint>
#include <cstring>

// The bits of a traffic flow: along the road's shape points, and against them.
constexpr uint32_t kForwardFlow = 1;
constexpr uint32_t kBackwardFlow = 2;
constexpr uint32_t kTwoWayFlow = kForwardFlow | kBackwardFlow;

constexpr bool IsFlowOpen(uint32_t nFlow, bool bForward) {
  return (nFlow & (bForward ? kForwardFlow : kBackwardFlow)) != 0;
}

// The sub road types that the route code tells apart.
constexpr int kIntersectionSubType = 4;
constexpr int kFerrySubType = 10;
constexpr int kTunnelSubType = 11;
constexpr int kBridgeSubType = 12;

constexpr bool IsHighwayRoadType(int nRoadType) { return nRoadType == 0 || nRoadType == 1; }

// Of the plain encoding.
struct BaseEdgeCombinedAttrs {
  uint32_t m_nSpeedCategory : 5;
  uint32_t m_nFunctionClass : 3;
  uint32_t m_nRoadType : 5;
  uint32_t m_nSubRoadType : 4;
  uint32_t m_bHasRestrictions : 1;
  uint32_t m_bHasUpLink : 1;
  uint32_t m_nUnused19 : 1;
  uint32_t m_nTrafficFlow : 2;
  uint32_t m_bThroughTraffic : 1;
  uint32_t m_bHasGradeLevels : 1;
  uint32_t m_bToll : 1;
  uint32_t m_bHov : 1;
  uint32_t m_nDriveSide : 2;
  uint32_t m_bUnpaved : 1;
  uint32_t m_nUnused29 : 3;
};

// Of the compressed encoding. "From" is the end at the first shape point, "to" that at the last.
struct BaseEdgeCombinedAttrsEx {
  uint32_t m_nSpeedCategory : 5;
  uint32_t m_nFunctionClass : 3;
  uint32_t m_nRoadType : 5;
  uint32_t m_nSubRoadType : 4;
  uint32_t m_bHasUpLink : 1;
  uint32_t m_nUnused18 : 1;
  uint32_t m_nTrafficFlow : 2;
  uint32_t m_nUnused21 : 2;
  uint32_t m_bHasFromEdge : 1;
  uint32_t m_bHasToEdge : 1;
  uint32_t m_bHasFromRestrictions : 1;
  uint32_t m_bHasToRestrictions : 1;
  uint32_t m_bHasFromGradeLevel : 1;
  uint32_t m_bHasToGradeLevel : 1;
  uint32_t m_nUnused29 : 1;
  uint32_t m_bToll : 1;
  uint32_t m_bHov : 1;
};

// Any word of bit fields as a number, and back.
template <class Word>
uint32_t WordToNumber(const Word& word) {
  static_assert(sizeof word == sizeof(uint32_t));
  uint32_t nNumber = 0;
  std::memcpy(&nNumber, &word, sizeof word);
  return nNumber;
}

template <class Word>
Word WordFromNumber(uint32_t nNumber) {
  static_assert(sizeof(Word) == sizeof nNumber);
  Word word;
  std::memcpy(&word, &nNumber, sizeof word);
  return word;
}

struct BaseEdgeCombinedAttrsCmp {
  template <class Word>
  bool operator()(const Word& a, const Word& b) const {
    return WordToNumber(a) < WordToNumber(b);
  }
};
