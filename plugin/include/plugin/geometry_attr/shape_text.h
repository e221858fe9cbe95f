// The steps that the text forms of the geometry values share.
#pragma once

#include "common/geometry/bin_rectangle.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_shapes.h"

inline KivBoundingBox ToKivBox(const BinRectangle& box) {
  return {KivPoint(box.m_ptMin), KivPoint(box.m_ptMax)};
}

inline BinRectangle FromKivBox(const KivBoundingBox& box) {
  return {box.GetLowerBoundary().ToBinPoint(), box.GetUpperBoundary().ToBinPoint()};
}
