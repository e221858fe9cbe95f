// The piece of a long line that lies in one cell of the spatial index. It has no points of its own
// but names a run of the points of the complete feature.
#pragma once

#include <cstdint>

#include "common/attr/attr_value.h"

class AttrPartialPolyline : public AttrValue {
 public:
  static constexpr char kTypeName[] = "partial polyline";
  const char* TypeName() const override { return kTypeName; }

  // The index of the complete feature, in the piece's own feature set.
  virtual uint32_t GetReferenceId() const = 0;

  // The run's first and last point.
  virtual uint32_t GetBeginPointIdx() const = 0;
  virtual uint32_t GetEndPointIdx() const = 0;
};
