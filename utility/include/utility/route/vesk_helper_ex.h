// Reads single facts of roads and shortcuts through a reader, as plain values.
//
// The helper keeps no state: it is as thread-safe as the reader that it is given.
#pragma once

#include <string>

#include "common/base/feature_id.h"
#include "engine/file/feat_type.h"

class OutputStream;
class RouteAttrsValue;
class VeskReader;
struct BinBandHull;
struct BinPoint;
struct BinRectangle;

class VeskHelperEx {
 public:
  // The names of the provinces that meet a shape, as the file tags of a query: each followed by a
  // comma, and one NUL at the end. `strTags` is untouched when provinces have no names.
  static void GetTagsByRect(const BinRectangle& box, std::string& strTags, VeskReader* pReader);
  static void GetTagsByBandHull(const BinBandHull& corridor, std::string& strTags,
                                VeskReader* pReader);

  // False, and the unset point, for a feature without a shape.
  static bool GetShapeLineFirstPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                     BinPoint& point);
  static bool GetShapeLineLastPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                    BinPoint& point);

  static bool IsShortcut(FeatureId id, VeskReader* pReader);

  // Writes a dump of route attributes for people to read. False when the stream does not take it.
  static bool RouteAttrToKiv(FeatureId id, const RouteAttrsValue& value, OutputStream* pOut,
                             VeskReader* pReader);
};
