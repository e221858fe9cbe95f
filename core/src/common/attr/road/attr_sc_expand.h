// The roads that a shortcut stands for, in the shortcut's forward direction.
//
// A getter gives the count, and hands out the first element or null. The elements belong to the
// value and last until it is refilled.
#pragma once

#include <string>

#include "common/attr/attr_value.h"

// A street that the shortcut is known by.
struct BaseEdgeSummary {
  std::string m_strStreetName;  // empty for a road without a name
  uint32_t m_nValue = 0;
};

class AttrScExpand : public AttrValue {
 public:
  static constexpr char kTypeName[] = "ScExpand";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetExpandShortcuts(const DirectedEdgeId** ppEdges) const = 0;
  // May read the "Address" of roads through the value's reader, which ends the life of such values
  // that the caller still holds.
  virtual uint32_t GetEdgeSummarys(const BaseEdgeSummary** ppSummaries) const = 0;
};
