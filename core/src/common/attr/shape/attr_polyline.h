// The shape of a line feature, whatever its encoding.
//
// The points handed out belong to the value and last until its next getter call or decoding.
// Getters may fill a cache, so a value is used by one thread at a time.
#pragma once

#include <cstdint>

#include "common/attr/attr_value.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polyline.h"

class AttrPolyline : public AttrValue {
 public:
  static constexpr char kTypeName[] = "polyline";
  const char* TypeName() const override { return kTypeName; }

  // The points nFirst to nLast, both included. Null when the line has no such range or the points
  // cannot be read.
  virtual const BinPoint* GetPoints(uint32_t nFirst, uint32_t nLast) const = 0;

  // The whole line. Null when it is empty or cannot be read.
  virtual const BinPolyline* GetPolyline() const = 0;

  virtual uint32_t GetNumberOfPoints() const = 0;

  // The unset point when there is none to read.
  virtual BinPoint GetFirstPoint() const = 0;
  virtual BinPoint GetLastPoint() const = 0;
};
