// How a road joins the network at its two ends.
//
// `bEnd` is false for the end at the first shape point and true for that at the last, so a directed
// edge's direction byte names the end that it leads to. What is handed out belongs to the value and
// lasts until its next decoding; a list chosen by time, until the next such call.
#pragma once

#include <cstdint>

#include "common/attr/attr_value.h"

struct Restriction;
struct TimeRelatedInfo;

class ConnectivityAttrValue : public AttrValue {
 public:
  static constexpr char kTypeName[] = "ConnectivityAttr";
  const char* TypeName() const override { return kTypeName; }

  // The roads of a junction form a ring. This gives the next one, with the direction byte that
  // names its end at the junction. False, and `edge` untouched, at a dead end.
  virtual bool GetConnectedDirEdge(DirectedEdgeId& edge, bool bEnd) const = 0;
  virtual int GetGradeLevel(bool bEnd) const = 0;

  // Both give a count and the first entry. The time 0 gives all restrictions; any other, on the
  // scale of TimePoint::FromSeconds, chooses among the time-dependent ones.
  virtual uint32_t GetRestrictions(const Restriction** ppFirst, bool bEnd,
                                   uint32_t nTime) const = 0;
  virtual uint32_t GetUnblockedRestrictions(const Restriction** ppFirst, bool bEnd,
                                            uint32_t nTime) const = 0;
  virtual const TimeRelatedInfo* GetTimeRelatedInfo() const = 0;

  virtual bool IsTrafficDirectionFlowOpen(bool bForward) const = 0;
  // 0 closed, 1 forward, 2 backward, 3 both.
  virtual int GetTrafficDirectionFlow() const = 0;
  virtual bool IsThroughTraffic() const = 0;
};
