// Measures how far features are from a point. It borrows a reader and is used by its thread.
#pragma once

#include <array>

#include "common/geometry/bin_point.h"
#include "engine/file/feat_type.h"
#include "engine/search/search_result.h"

class VeskReaderImpl;

class CalcDistance {
 public:
  explicit CalcDistance(VeskReaderImpl* pReader);

  // In whole metres. Only points of interest and city centres are measured; anything else, and a
  // feature without a position, is at kUnknownDistance.
  uint64_t Calc(const FeatType& type, FeatureId id, const BinPoint& center) const;

  // The same for a point, a line and an area, whose shape is the attribute `nKey`.
  uint64_t CalcPF(FeatureId id, const BinPoint& center, int nKey) const;
  static uint64_t CalcLF(FeatureId, const BinPoint&, int) { return kUnknownDistance; }
  static uint64_t CalcAF(FeatureId, const BinPoint&, int) { return kUnknownDistance; }

  // The squared distance on a plane that touches the earth between the points, in square degrees.
  static double Distance2(double dLat1, double dLon1, double dLat2, double dLon2);

 private:
  struct ShapeAttribute {
    FeatType m_type;
    int m_nKey;
  };

  ShapeAttribute FindShape(const FeatType& type, const char* szName) const;

  VeskReaderImpl* m_pReader;
  std::array<ShapeAttribute, 2> m_pointShapes;
  ShapeAttribute m_lineShape;
  ShapeAttribute m_ringShape;
};
