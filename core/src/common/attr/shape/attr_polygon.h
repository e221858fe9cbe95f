// The outline of an area feature, whatever its encoding: an outer ring followed by its holes, with
// the points numbered on from ring to ring.
//
// The arrays handed out belong to the value. Points last until its next request for points, ring
// ends until its next decoding. Getters may fill a cache, so a value is used by one thread at a
// time.
#pragma once

#include <cstdint>

#include "common/attr/attr_value.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"

class AttrPolygon : public AttrValue {
 public:
  static constexpr char kTypeName[] = "polygon";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetNumberOfRings() const = 0;

  // The number of points of one ring; 0 when there is no such ring or it cannot be read.
  virtual uint32_t GetPointsInRing(uint32_t nRing, const BinPoint** ppPoints) const = 0;

  // Copies the run nFirst to nLast of one ring to pOut and returns its length; a null pOut only
  // asks for the length. Unless nFirst < nLast the run wraps round the ring, so equal indexes give
  // the whole ring with that point at both ends. 0 when there is no such run or it cannot be read.
  virtual uint32_t GetRangePoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const = 0;

  // The number of points of all rings; 0 when they cannot be read.
  virtual uint32_t GetPoints(const BinPoint** ppPoints) const = 0;

  // A box that covers every point.
  virtual const BinRectangle* GetBoundary() const = 0;

  // The number of rings and, for each, the index one past its last point. Callers size buffers by
  // these, so a decoder refuses a record too short for the points that it announces.
  virtual uint32_t GetRings(const uint32_t** ppRingEnds) const = 0;

  // Allows the next FromVesk, and only that one, to stop after the boundary and return 0 when the
  // boundary does not overlap the given box.
  virtual void PreCheck(const BinRectangle& /*query*/) {}
};
