#include <gtest/gtest.h>

#include "plugin/partial_feature_attr/partial_polygon_std_impl.h"
#include "plugin/partial_feature_attr/partial_polygon_v2_impl.h"
#include "plugin/partial_feature_attr/partial_polyline_std_impl.h"
#include "support/common/geometry_printers.h"
#include "support/plugin/compact_shape_writers.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

const AreaPiece kPiece{2, {20000000, 10000000, 21000000, 11000000}, {0, 3}, {{4, 9}, {300, 15}}};
constexpr char kPieceText[] = "17;2;10,20,11,21;0,3;4,9|300,15";

BinRectangle CellOf(const AttrPartialPolygon& value) {
  return {value.GetLowerBoundary(), value.GetUpperBoundary()};
}

TEST(PartialPolylineStd, ConvertsBetweenItsForms) {
  EncodingCheck<PartialPolylineStdImpl> check;
  const BitWriter record = EncodePartialPolylineStd(17, 3, 25);
  PartialPolylineStd& piece = check.Decode(record);
  EXPECT_EQ(ToKivText(piece), "17;3,25");
  EXPECT_EQ(ToVeskBytes(piece), record.Data());

  EXPECT_TRUE(FromKivText(piece, "5;6,7"));
  EXPECT_FALSE(FromKivText(piece, "8;9"));
  EXPECT_EQ(piece.GetReferenceId(), 5u);
  EXPECT_EQ(piece.GetBeginPointIdx(), 6u);
  EXPECT_EQ(piece.GetEndPointIdx(), 7u);
}

TEST(PartialPolygonStd, ConvertsBetweenItsForms) {
  EncodingCheck<PartialPolygonStdImpl> check;
  const BitWriter record = EncodePartialPolygonStd(17, kPiece);
  EXPECT_EQ(record.Data().size(), 29u + 2 * 4 + 2 * 8);
  EXPECT_EQ(ToKivText(check.Decode(record)), kPieceText);
  EXPECT_EQ(check.Copy(record), record.Data());

  PartialPolygonStd& piece = check.NewValue();
  EXPECT_EQ(piece.GetReferenceId(), UINT32_MAX);
  EXPECT_TRUE(FromKivText(piece, kPieceText));
  EXPECT_EQ(ToVeskBytes(piece), record.Data());

  EXPECT_FALSE(FromKivText(piece, "17"));
  const uint32_t* pHoles = kPiece.m_vHoles.data();
  EXPECT_EQ(piece.GetHoleIndexes(&pHoles), 0u);
  EXPECT_EQ(pHoles, nullptr);
  EXPECT_EQ(piece.GetReferenceId(), FeatureId::kInvalidIndex);
}

TEST(PartialPolygonStd, DistrustsItsCounts) {
  EncodingCheck<PartialPolygonStdImpl> check;
  const BitWriter start = BitWriter().Align().U32(17).U8(1).U64(0).U64(0);
  // The sizes of these lists are 0 in 32 bits.
  EXPECT_TRUE(check.Rejects(BitWriter(start).U32(1 << 30).U32(0)));
  EXPECT_TRUE(check.Rejects(BitWriter(start).U32(0).U32(1 << 29)));
}

TEST(PartialPolygonV2, DecodesItsLists) {
  const EncodedShapes shapes = EncodePartialPolygonsV2({{17, kPiece}, {90000, AreaPiece()}});
  EncodingCheck<PartialPolygonV2Impl> check(shapes.m_commonData);
  const PolygonPiece full = PolygonPiece::Of(check.Decode(shapes.m_vRecords[0]));
  EXPECT_EQ(full, (PolygonPiece{17, 2, full.m_cell, kPiece.m_vHoles, kPiece.m_vArcs}));
  EXPECT_EQ(PolygonPiece::Of(check.Decode(shapes.m_vRecords[1])),
            (PolygonPiece{90000, 0, full.m_cell, {}, {}}));

  EXPECT_TRUE(FromKivText(check.NewValue(), kPieceText));
  EXPECT_FALSE(FromKivText(check.NewValue(), "17"));
}

TEST(PartialPolygonV2, KeepsItsTablesWithinTheirStatedSize) {
  const EncodedShapes shapes = EncodePartialPolygonsV2({{17, kPiece}});
  EXPECT_TRUE(EncodingCheck<PartialPolygonV2Impl>(Bytes(4)).Rejects(shapes.m_vRecords[0]));

  Bytes common = shapes.m_commonData;
  --common[0];
  PartialPolygonV2Impl plugin;
  EXPECT_EQ(LoadCommonData(plugin, common), -1);
}

// Two pieces in a cell across the 180th meridian, one in a small cell and one without a cell.
class PiecesAtTheMeridian : public testing::Test {
 protected:
  void SetUp() override {
    SetSpec options{"Area", kGeometryPolygon, {179000000, 0, -179500000, 1000000}};
    options.m_fMarginFactor = 0.25;
    SetWriter& set = m_map.AddSet(options);
    for (const int32_t nX : {180000000, 180000000, 179300000}) set.AddFeature(BinPoint(nX, 500100));
    set.AddKeylessFeature();
    AreaPiece western = kPiece;
    western.m_cell.m_ptMax.m_nX = BinPoint::kMaxX;
    const EncodedShapes shapes =
        EncodePartialPolygonsV2({{17, western}, {17, kPiece}, {17, western}, {17, kPiece}});
    const int nPiece =
        set.AddAttribute(AttributeOf<PartialPolygonV2Impl>("Partial Polygon", shapes.m_commonData));
    for (uint32_t i = 0; i < set.FeatureCount(); ++i) set.Put(i, nPiece, shapes.m_vRecords[i]);
    m_data.Register<PartialPolygonV2Impl>();
    ASSERT_EQ(m_data.Open(m_map), VESK_OK);
  }

  FeatureId Id(uint32_t nFeature) const { return m_map.Sets()[0].Id(nFeature); }
  BinRectangle Cell(uint32_t nFeature) const { return QuadCellOf(m_map.Sets()[0], nFeature, true); }
  PartialPolygonV2* Piece(uint32_t nFeature) {
    return m_data.Reader().GetAttribute<PartialPolygonV2>(Id(nFeature), "Partial Polygon");
  }

  MapWriter m_map;
  TestDataset m_data;
};

TEST_F(PiecesAtTheMeridian, CoverOneSideOfTheirCell) {
  const auto [lower, upper] = Cell(0);
  ASSERT_GT(lower.m_nX, upper.m_nX);
  EXPECT_EQ(CellOf(*Piece(0)), BinRectangle(lower, {180000000, upper.m_nY}));
  EXPECT_EQ(CellOf(*Piece(1)), BinRectangle({-180000000, lower.m_nY}, upper));
  EXPECT_EQ(CellOf(*Piece(2)), Cell(2));
  EXPECT_EQ(Piece(3), nullptr);
}

TEST_F(PiecesAtTheMeridian, AreComparedWithStoredOnes) {
  EXPECT_TRUE(Piece(0)->EqualTo(&m_data.Reader(), Id(0)));
  EXPECT_FALSE(Piece(0)->EqualTo(&m_data.Reader(), Id(1)));
  EXPECT_FALSE(Piece(0)->EqualTo(&m_data.Reader(), Id(3)));
}

TEST_F(PiecesAtTheMeridian, AreTakenOverWithoutTheirCorners) {
  using CellPart = PartialPolygonV2::CellPart;
  const CellPart aeParts[] = {CellPart::kWestern, CellPart::kEastern, CellPart::kWhole};
  PartialPolygonV2& piece = *Piece(0);
  for (uint32_t i = 0; i < std::size(aeParts); ++i) {
    ASSERT_EQ(piece.FromFeature(Id(i)), VESK_OK);
    EXPECT_EQ(PolygonPiece::Of(piece), (PolygonPiece{17, 2, {}, kPiece.m_vHoles, kPiece.m_vArcs}));
    EXPECT_EQ(piece.GetCellPart(), aeParts[i]);
  }
  EXPECT_EQ(piece.FromFeature(Id(3)), VESK_NO_ATTRIBUTE);
}

}  // namespace
}  // namespace test
