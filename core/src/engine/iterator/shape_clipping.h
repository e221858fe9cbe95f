// Cutting shapes to a query box, shared by the iterators and the result set.
#pragma once

#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polyline.h"
#include "common/geometry/bin_rectangle.h"

// Replaces vPoints by the points of the stretches of the line that lie in the box, and appends to
// vParts one view of vPoints for each stretch. The line must not point into vPoints.
void TrimPolyline(const BinRectangle& box, const BinPolyline& line, std::vector<BinPoint>& vPoints,
                  std::vector<BinPolyline>& vParts);

// To Mercator coordinates and back. A cut made there is straight on a drawn map.
BinRectangle Projected(BinRectangle box);
void ProjectAll(std::vector<BinPoint>& vPoints);
void UnprojectAll(std::vector<BinPoint>& vPoints);
