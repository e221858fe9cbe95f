// The "Column Geometry" of a tile: all the points, lines and areas that lie in it. What the getters
// hand out belongs to the value and lasts until its next decoding.
#pragma once

#include "common/attr/attr_value.h"

class BinGeometryList;
struct BinRectangle;

class AttrGeometryList : public AttrValue {
 public:
  static constexpr char kTypeName[] = "geometry list";
  const char* TypeName() const override { return kTypeName; }

  // The tile's rectangle.
  virtual const BinRectangle* GetBoundingBox() const = 0;

  // Null when the tile has no geometry.
  virtual const BinGeometryList* GetGeometryList() const = 0;
};
