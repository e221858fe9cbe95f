// Sample shapes, and the checks that all encodings of a line or an area have to pass.
#pragma once

#include <gtest/gtest.h>

#include <random>

#include "common/attr/shape/attr_polyline.h"
#include "support/common/geometry_printers.h"
#include "support/plugin/compact_shape_writers.h"
#include "support/plugin/encoding_check.h"

namespace test {

// From one point to another, with random bends on a grid of ten.
inline Points WindingLine(BinPoint from, BinPoint to, uint32_t nPoints) {
  std::minstd_rand random(nPoints);
  const auto near = [&](int32_t nCoordinate) {
    return nCoordinate + static_cast<int32_t>(random() % 200) * 10 - 1000;
  };
  Points vPoints{from};
  while (vPoints.size() + 1 < nPoints) vPoints.push_back({near(from.m_nX), near(from.m_nY)});
  if (nPoints > 1) vPoints.push_back(to);
  return vPoints;
}

inline Points CopyOf(const BinPoint* pPoints, uint32_t nCount) {
  return pPoints ? Points(pPoints, pPoints + nCount) : Points();
}

inline Points AllPointsOf(const AttrPolyline& line) {
  const BinPolyline* pLine = line.GetPolyline();
  return pLine ? Points(pLine->begin(), pLine->end()) : Points();
}

// No short range is within the one before it, so each is decoded afresh.
inline void ExpectLine(const AttrPolyline& line, const Points& vExpected) {
  const auto nCount = static_cast<uint32_t>(vExpected.size());
  ASSERT_EQ(line.GetNumberOfPoints(), nCount);
  for (const uint32_t nLength : {1u, 3u, 22u}) {
    for (uint32_t i = 0; i + nLength <= nCount; ++i) {
      ASSERT_EQ(CopyOf(line.GetPoints(i, i + nLength - 1), nLength), CopyOf(&vExpected[i], nLength))
          << "from point " << i;
    }
  }
  EXPECT_EQ(line.GetFirstPoint(), vExpected.front());
  EXPECT_EQ(line.GetLastPoint(), vExpected.back());
  EXPECT_EQ(AllPointsOf(line), vExpected);
  EXPECT_EQ(line.GetPoints(0, nCount), nullptr);
  EXPECT_EQ(line.GetPoints(1, 0), nullptr);
}

// A map of one feature with one attribute, from which values of other encodings are built.
class SourceMap {
 public:
  template <class Plugin>
  VeskReader& Open(const char* szAttribute, const BitWriter& record) {
    MapWriter map;
    SetWriter& set = map.AddSet({"Source"});
    const int nAttribute = set.AddAttribute(AttributeOf<Plugin>(szAttribute));
    set.Put(set.AddFeature(BinPoint(0, 0)), nAttribute, record);
    set.AddFeature(BinPoint(0, 0));
    m_id = set.Id(0);
    m_bareId = set.Id(1);
    m_data.Register<Plugin>();
    EXPECT_EQ(m_data.Open(map), VESK_OK);
    return m_data.Reader();
  }

  FeatureId m_id;
  FeatureId m_bareId;  // a feature that lacks the attribute

 private:
  TestDataset m_data;
};

}  // namespace test
