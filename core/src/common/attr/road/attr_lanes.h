// The lanes of a road.
//
// A list getter gives the count, and hands out the first element or null. The elements belong to
// the value and last until it is refilled.
#pragma once

#include "common/attr/attr_value.h"

class AttrLaneCategory : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Lane Category";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetCategory() const = 0;
};

// Five codes that describe one lane. The library passes them on without interpreting them.
struct LaneInformation {
  LaneInformation() : m_nA(0), m_nB(0), m_nC(0), m_nD(0), m_nE(3), m_nUnused(0) {}

  uint32_t m_nA : 8;
  uint32_t m_nB : 8;
  uint32_t m_nC : 2;
  uint32_t m_nD : 6;
  uint32_t m_nE : 2;
  uint32_t m_nUnused : 6;
};
static_assert(sizeof(LaneInformation) == 4);

class AttrLaneInfo : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Lane Info";
  const char* TypeName() const override { return kTypeName; }

  // As it is stored: 0 or negative for a road without lanes.
  virtual int8_t LaneCount() const = 0;
  virtual uint32_t GetLaneInformation(const LaneInformation** ppLanes) const = 0;
  // One between each two neighbouring lanes.
  virtual uint32_t GetLaneDivider(const unsigned char** ppDividers) const = 0;
};
