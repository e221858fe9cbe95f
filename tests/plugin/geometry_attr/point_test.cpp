/*
 * Checks how points and bounding boxes are stored, from plain coordinates to two compact forms
 * that count from the corner of a feature's quad cell. A compact record means nothing without its
 * cell, so the map tests add the features first, encode a point against the cell its feature got,
 * and read it back within a tolerance of 10 units for V1 and 1 for V2. The last group covers
 * features that lie outside their own cell.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "plugin/geometry_attr/bounding_box_impl.h"
#include "plugin/geometry_attr/point_std_impl.h"
#include "plugin/geometry_attr/point_v1_impl.h"
#include "plugin/geometry_attr/point_v2_impl.h"
#include "shape_checks.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

// X is the longitude and Y the latitude, in millionths of a degree, so degrees can be compared
// with the numbers that were stored.
BinPoint PositionOf(const AttrPoint& value) {
  BinPoint point;
  point.FromLatLon(value.GetLatitude(), value.GetLongitude());
  return point;
}

TEST(PointStd, ConvertsBetweenItsForms) {
  EncodingCheck<PointStdImpl> check;
  // The record has the longitude first, the text form the latitude.
  const BitWriter record = BitWriter().I32(-122083871).I32(37386123);
  PointStd& point = check.Decode(record);
  EXPECT_EQ(PositionOf(point), BinPoint(-122083871, 37386123));
  EXPECT_EQ(ToKivText(point), "37.386123,-122.083871");
  EXPECT_EQ(ToVeskBytes(point), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());

  // A latitude of 91 is held at 90. The two refused texts must leave the value alone, as the last
  // check still sees the result of this call.
  EXPECT_TRUE(FromKivText(point, "91,10"));
  EXPECT_FALSE(FromKivText(point, "5"));
  EXPECT_FALSE(FromKivText(point, ""));
  EXPECT_EQ(PositionOf(point), BinPoint(10000000, 90000000));
}

TEST(BoundingBox, ConvertsBetweenItsForms) {
  EncodingCheck<BoundingBoxImpl> check;
  EXPECT_EQ(*check.NewValue().GetBoundingBox(), BinRectangle());
  EXPECT_STREQ(check.GetPlugin().TypeName(), "BoudingBox");
  // The record gives X before Y for the low corner and then the high one; the text turns both
  // pairs round.
  const BitWriter record = BitWriter().I32(-2000000).I32(1000000).I32(4000000).I32(3500000);
  BoundingBox& box = check.Decode(record);
  EXPECT_EQ(*box.GetBoundingBox(), BinRectangle(-2000000, 1000000, 4000000, 3500000));
  EXPECT_EQ(ToKivText(box), "1,-2,3.5,4");
  EXPECT_EQ(ToVeskBytes(box), record.Data());

  // -200 is held at -180 and 95 at 90, and again the refused text changes nothing.
  EXPECT_TRUE(FromKivText(box, "0,-200,95,1"));
  EXPECT_FALSE(FromKivText(box, "1,2"));
  EXPECT_EQ(*box.GetBoundingBox(), BinRectangle(-180000000, 0, 1000000, 90000000));
}

TEST(PointV1, RoundsTheCellTowardZeroAfterABias) {
  // The numbers fit a bias of 9 outward before the cut to tens: 21 + 9 gives 30, and 15 - 9 = 6
  // gives 0. Cutting toward zero matters below zero, where -25 + 9 = -16 gives -10 and not -20.
  EXPECT_EQ(PointV1::RoundQuadCell({15, 20, 21, 30}), BinRectangle(0, 10, 30, 30));
  EXPECT_EQ(PointV1::RoundQuadCell({-5, -10, -25, 0}), BinRectangle(-10, -10, -10, 0));
}

// The checked feature lies in the cell at the origin.
TEST(CellPoints, CountStepsFromTheLowerCornerOfTheCell) {
  EncodingCheck<PointV1Impl> coarse;
  // X and Y take a byte each, and a step is 20 units in this cell: 3 gives 60 and 255 gives 5100.
  EXPECT_EQ(PositionOf(coarse.Decode(BitWriter().U8(3).U8(255))), BinPoint(60, 5100));
  EncodingCheck<PointV2Impl> fine;
  // Three bytes hold both offsets, and X can fall below the corner, here to -2.
  EXPECT_EQ(PositionOf(fine.Decode(BitWriter().U8(1).U8(0x81).U8(0))), BinPoint(-2, 128));
}

template <class Plugin, class Encode>
void ExpectPointsAreFound(Encode encode, int nTolerance) {
  // The first point lies in the box queried below, the second south of it.
  const Points vPoints = {{-122400010, 37700003}, {-122000555, 37100444}};
  MapWriter map;
  SetSpec options{"Poi", kGeometryPoint, {-123000000, 37000000, -122000000, 38000000}};
  options.m_fMarginFactor = 0.25;
  SetWriter& set = map.AddSet(options);
  const int nShape = set.AddAttribute(AttributeOf<Plugin>("ShapePoint"));
  for (const BinPoint& point : vPoints) set.AddFeature(point);
  // Has a record but no key, so there is no cell to count from and reading it must give null.
  const uint32_t nKeyless = set.AddKeylessFeature();
  // Encoding needs the cell of feature i, so the features are in the set by now. Both points are
  // filed under the same key, 1.
  for (uint32_t i = 0; i < vPoints.size(); ++i) set.Put(i, nShape, encode(set, i, vPoints[i]), {1});
  set.Put(nKeyless, nShape, BitWriter().U16(0));
  TestDataset data;
  data.Register<Plugin>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  VeskReader& reader = data.Reader();
  for (uint32_t i = 0; i < vPoints.size(); ++i) {
    const BinPoint point = PositionOf(*reader.GetAttribute<AttrPoint>(set.Id(i), "ShapePoint"));
    EXPECT_NEAR(point.m_nX, vPoints[i].m_nX, nTolerance);
    EXPECT_NEAR(point.m_nY, vPoints[i].m_nY, nTolerance);
  }
  EXPECT_EQ(reader.GetAttribute<AttrPoint>(set.Id(nKeyless), "ShapePoint"), nullptr);

  ResultSet results;
  const BinRectangle box(-122500000, 37600000, -122300000, 37800000);
  // The query text does not matter, as the points share one key; the box does the selecting.
  ASSERT_EQ(reader.Query(results, FeatType("Poi"), box, "ShapePoint", "anything", ""), VESK_OK);
  EXPECT_EQ(RemainingHits(results), Ids{set.Id(0)});
}

TEST(CellPoints, AreFoundUnderTheirOneKeyAndNeedACell) {
  ExpectPointsAreFound<PointV1Impl>(EncodePointV1, 10);
  ExpectPointsAreFound<PointV2Impl>(EncodePointV2, 1);
}

TEST(PointV1, TakesOverTheFeaturesPosition) {
  SourceMap source;
  PointV1 point(&source.Open<PointStdImpl>("ShapePoint", EncodePointStd({-7, 1234567})));
  EXPECT_EQ(point.FromFeature(source.m_id), VESK_OK);
  EXPECT_EQ(PositionOf(point), BinPoint(-7, 1234567));
  // The errors tell two cases apart: here the set has the attribute but the feature has no value,
  // while below no attribute has the expected name.
  EXPECT_EQ(point.FromFeature(source.m_bareId), VESK_INTERNAL_ERROR);

  SourceMap other;
  PointV1 orphan(&other.Open<PointStdImpl>("Elsewhere", EncodePointStd({1, 2})));
  EXPECT_EQ(orphan.FromFeature(other.m_id), VESK_NO_ATTRIBUTE);
}

// Map tiles stop at 85.05 degrees, and squaring a key space may end it a unit or two short of the
// coverage's east edge, so a feature there lies outside its cell. Its point reads back as near as
// the encoding can hold it, or the writer refuses it.
template <class Plugin, class Encode>
void ExpectPointsBeyondTheirCellsAreNearOrRefused(const SetSpec& options, const Points& vPoints,
                                                  Encode encode, int nTolerance) {
  MapWriter map;
  SetWriter& set = map.AddSet(options);
  const int nShape = set.AddAttribute(AttributeOf<Plugin>("ShapePoint"));
  std::vector<bool> vWritten;
  for (const BinPoint& point : vPoints) set.AddFeature(point);
  for (uint32_t i = 0; i < vPoints.size(); ++i) {
    const BinRectangle cell = QuadCellOf(set, i);
    // Guards the premise: a point inside its cell would not exercise the case at hand.
    ASSERT_FALSE(cell.Contains(vPoints[i])) << vPoints[i].m_nX << ' ' << vPoints[i].m_nY;
    // Refusing a point is an allowed outcome. The feature then gets a filler record, and its flag
    // keeps it out of the comparison below.
    try {
      set.Put(i, nShape, encode(set, i, vPoints[i]), {1});
      vWritten.push_back(true);
    } catch (const std::invalid_argument&) {
      set.Put(i, nShape, BitWriter().U16(0), {1});
      vWritten.push_back(false);
    }
  }
  TestDataset data;
  data.Register<Plugin>();
  ASSERT_EQ(data.Open(map), VESK_OK);
  for (uint32_t i = 0; i < vPoints.size(); ++i) {
    if (!vWritten[i]) continue;
    const BinPoint point =
        PositionOf(*data.Reader().GetAttribute<AttrPoint>(set.Id(i), "ShapePoint"));
    EXPECT_NEAR(point.m_nX, vPoints[i].m_nX, nTolerance) << i;
    EXPECT_NEAR(point.m_nY, vPoints[i].m_nY, nTolerance) << i;
  }
}

// The first of some random coverages whose key space ends short of the east edge.
SetSpec CoverageWithAShortKeySpace() {
  std::mt19937 random(1);
  for (int i = 0; i < 1000; ++i) {
    // The ranges keep the coverage clear of the 180th meridian: its east edge is at most 90999999
    // + 60999999 = 151999998.
    const int32_t nX = -179000000 + static_cast<int32_t>(random() % 270000000);
    const int32_t nY = -88000000 + static_cast<int32_t>(random() % 160000000);
    const BinRectangle coverage(
        nX, nY, nX + 1000000 + static_cast<int32_t>(random() % 60000000),
        std::min(nY + 1000 + static_cast<int32_t>(random() % 1000000), 89000000));
    const SetSpec options{
        "Poi", kGeometryPoint, coverage, 1, {}, 0, 4 + static_cast<int>(random() % 12)};
    const SetWriter set(options, 0);
    BinRectangle cell;
    unsigned nLevel = 0;
    // Looks up the cell for the key of the coverage's high corner. If that cell ends west of the
    // corner, the key space stops short of the edge.
    set.Keys().QueryQuadcell(set.Keys().IndexKey(coverage.m_ptMax), cell.m_ptMin, cell.m_ptMax,
                             nLevel, false, INT32_MAX);
    if (cell.m_ptMax.m_nX < coverage.m_ptMax.m_nX) return options;
  }
  // No coverage qualified; the caller tells this by the empty type name.
  return {};
}

TEST(CellPoints, BeyondTheirCellsAreStoredNearOrRefused) {
  const SetSpec tiled{
      "Poi", kGeometryPoint, {-180000000, -89900000, 180000000, -70000000}, 2, {24, 256}, 0, 9, -1};
  // The coverage runs to 89.9 degrees south, beyond the last tile. The third point is just past
  // the 85.05 degree limit, the second close to the coverage's corner.
  const Points vSouth = {{10000001, -89000001}, {-179999999, -89899999}, {12345677, -85051121}};
  ExpectPointsBeyondTheirCellsAreNearOrRefused<PointV1Impl>(tiled, vSouth, EncodePointV1, 10);
  ExpectPointsBeyondTheirCellsAreNearOrRefused<PointV2Impl>(tiled, vSouth, EncodePointV2, 1);

  const SetSpec shortOfTheEdge = CoverageWithAShortKeySpace();
  // An empty spec would make the checks below run on a coverage without the short edge.
  ASSERT_FALSE(shortOfTheEdge.m_strType.empty());
  const BinRectangle& box = shortOfTheEdge.m_coverage;
  // These are the two ends of the east edge, which the key space does not reach.
  const Points vEast = {box.m_ptMax, {box.m_ptMax.m_nX, box.m_ptMin.m_nY}};
  ExpectPointsBeyondTheirCellsAreNearOrRefused<PointV1Impl>(shortOfTheEdge, vEast, EncodePointV1,
                                                            10);
  ExpectPointsBeyondTheirCellsAreNearOrRefused<PointV2Impl>(shortOfTheEdge, vEast, EncodePointV2,
                                                            1);
}

}  // namespace
}  // namespace test
