/*
 * Checks that route attributes give the same answers whether they are built from a feature's
 * source attributes, written and read back, or built in compressed form. Each test fills an
 * EdgeMap with roads or shortcuts, derives the stored attributes where needed, and opens it for
 * reading. RouteAnswers turns a value into text, so that the forms can be compared as strings.
 * Other tests cover features that give no value, time rules that fall away, and speed categories.
 */
#include <gtest/gtest.h>

#include "common/attr/road/attr_time_zone.h"
#include "common/stream/vesk_memory_file.h"
#include "plugin/common_attr/simple_value_string_impl.h"
#include "plugin/common_attr/speed_type_impl.h"
#include "plugin/connectivity_attr/grad_sepa_crossing_impl.h"
#include "plugin/connectivity_attr/road_angle_impl.h"
#include "plugin/fcshortcut_attr/drive_side_impl.h"
#include "plugin/fcshortcut_attr/existance_type_impl.h"
#include "plugin/fcshortcut_attr/fc_shortcut_attr_impl.h"
#include "plugin/fcshortcut_attr_compression/fc_shortcut_attr_ex_impl.h"
#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/partial_feature_attr/partial_polyline_std_impl.h"
#include "plugin/rf_attr/route_attr_ex_impl.h"
#include "plugin/rf_attr/route_attr_impl.h"
#include "plugin/rf_attr/speed_category_impl.h"
#include "support/plugin/edge_map.h"
#include "support/plugin/route_answers.h"
#include "support/plugin/shape_writers.h"
#include "utility/route/route_attr_access.h"

namespace test {
namespace {

// An offset and a shift of a byte each. Its daylight period is always three bytes.
class SmallZone final : public EncodedValue<AttrTimeZone> {
 public:
  using EncodedValue::EncodedValue;
  const TimeZoneInfo& GetTimeZone() const override { return m_zone; }

 private:
  int Decode(RecordCursor& in) override {
    // Values in braces are evaluated from left to right, so the first byte is surely the offset
    // and the second the shift.
    m_zone = {in.SignedBits(8), in.SignedBits(8), Bytes(3)};
    return in.BitsRead();
  }

  TimeZoneInfo m_zone;
};

struct SmallZoneImpl final : Encoding<SmallZoneImpl, SmallZone, FixedWidth<16>> {
  static constexpr EncodingId kId{"SmallZone", 0x03000000};
};

class RouteBuilders : public testing::Test {
 protected:
  // What roads and shortcuts are both built from.
  void DescribeEnds(FeatureId id) {
    m_map.PutFlow(id, 2, false, true);
    m_map.PutLength(id, "Distance", 500);
    m_map.Link({id, 0}, {{0, 0}, 1});
    m_map.Link({id, 1}, {{5, 90}, 0});
    // Angles are stored in steps of two degrees: 45 and 135 are the 90 and 270 in kEnds.
    m_map.Put<RoadAngleImpl>(id, "Road Angle", BitWriter().U8(45).U8(135));
    // Just the end points show in the answers; the middle one must not.
    m_map.Put<PolylineStdImpl>(id, "ShapeLine", EncodePolylineStd({{1, 2}, {9, 9}, {3, 4}}));
    // The third number of each key picks the end: 0 the first, 1 the last, and 2 neither, so the
    // rule with id 4 is missing from kEnds. A restriction word is the id shifted left by two plus
    // the low two bits of the second number: 9 * 4 + 1 is 0x25, and 5 * 4 is 0x14.
    m_map.PutRestrictions(id, {{{9, 1, 1}, 0, {}},
                               {{0x02000003, 6, 1}, 0x11, Bytes(12)},
                               {{4, 0, 2}, 0, Bytes(1)},
                               {{5, 0, 0}, 0, {}}});
    m_map.Put<SmallZoneImpl>(id, "Time Zone", BitWriter().U8(-5).U8(1));
    // The first end has crossings at levels 1 and 7 and answers with 7. The last has 8, and the
    // entry for end 2 belongs to neither.
    BitWriter crossings = BitWriter().Align().U8(4);
    for (const auto& [nEnd, nLevel] : {std::pair{0, 1}, {1, 8}, {0, 7}, {2, 9}}) {
      crossings.U32(1).U8(0).U8(nEnd).U8(nLevel);
    }
    m_map.Put<GradSepaCrossingImpl>(id, "GS", crossings);
    m_map.PutUpLink(id, {4, 44}, 5);
  }

  // The same ends are expected for a road and for a shortcut, so a change in DescribeEnds has to
  // be followed here once for both.
  static constexpr char kEnds[] =
      "first: at 1 2, next 0.0+, angle 90, grade 7, up 4.44+, restriction 14\n"
      "last: at 3 4, next 5.90-, angle 270, grade 8, up 4.44-, restriction 8800000e, restriction "
      "25\n"
      "time: offset -5, shift 1, daylight bytes 3, rule 3 bytes 12\n";

  template <class Plugin>
  static std::string Built(VeskReader& reader, FeatureId id) {
    // The plugin is declared before the value that uses it, so it is destroyed after it.
    Plugin plugin;
    typename Plugin::ValueType value(&reader, plugin);
    EXPECT_EQ(value.FromFeature(id), VESK_OK);
    return RouteAnswers(value);
  }

  // Reads the attribute that Derive has put in the map, unlike Built, which works it out again
  // from the sources.
  static std::string Stored(VeskReader& reader, FeatureId id, const char* szName) {
    CheckStoredValue(reader, id, szName);
    return RouteAnswers(*RouteAttrAccess::Instance().GetRouteAttrs(id, &reader));
  }

  // Takes a pointer and not a reference, so that a missing reader can be tried too.
  template <class Plugin>
  static VESK_RESULT_CODE ResultOf(VeskReader* pReader, FeatureId id) {
    Plugin plugin;
    return typename Plugin::ValueType(pReader, plugin).FromFeature(id);
  }

  EdgeMap m_map;
};

TEST_F(RouteBuilders, ARoadIsWrittenReadBackAndCompressedWithTheSameAnswers) {
  // The bare road is added first and so has the id 0.0, which DescribeEnds names as the neighbour
  // of the first end.
  const FeatureId bare = m_map.Add("RF"), road = m_map.AddEdge("RF", 3);
  DescribeEnds(road);
  m_map.PutRoadType(road, 1);
  m_map.PutSubType(road, 12);
  m_map.Put<SpeedCategoryImpl>(road, "Speed Category", BitWriter().U8(2));
  m_map.Put<SimpleValueImpl>(road, "Simple Value String", BitWriter().Text("N-1BY------2----"));
  // Derive comes after the sources are in place, as the stored values are built from them.
  m_map.Derive<RouteAttrImpl>("RA", {bare, road});
  VeskReader& reader = m_map.Open();

  const std::string strAnswers =
      std::string(
          "class 3, type 1/12, category 2, speed 32, flow 2, side 2, toll, hov, unpaved\n"
          "length 500, highway 500, bridge 500\n") +
      kEnds;
  EXPECT_EQ(Built<RouteAttrImpl>(reader, road), strAnswers);
  EXPECT_EQ(Stored(reader, road, "RA"), strAnswers);
  EXPECT_EQ(Built<RouteAttrExImpl>(reader, road), strAnswers);

  // What is missing is all ones. The compressed form has no angle at a dead end.
  const std::string strBare =
      "class 7, type 31/15, category 31, flow 3, through\nlength 4294967295\n";
  // The width of each field shows in its number: 3 bits give 7, 4 give 15, 5 give 31, 10 give 1023
  // and 32 give 4294967295.
  EXPECT_EQ(Stored(reader, bare, "RA"), strBare + "first: angle 1023\nlast: angle 1023\n");
  EXPECT_EQ(Built<RouteAttrExImpl>(reader, bare), strBare);
}

TEST_F(RouteBuilders, AShortcutIsWrittenReadBackAndCompressedWithTheSameAnswers) {
  const FeatureId road = m_map.AddEdge("RF", 4), shortcut = m_map.AddEdge("SC_3", 4);
  DescribeEnds(shortcut);
  // The first of the two down links is the one named in the answers, as down 0.0-, and the second
  // shows only in the count.
  m_map.PutDownLinks(shortcut, {{road, 0}, {{0, 7}, 1}});
  m_map.Put<SpeedTypeImpl>(shortcut, "Rout Speed", BitWriter().U8(200));
  m_map.Put<DriveSideImpl>(shortcut, "Drive Side", BitWriter().U32(1));
  for (const char* szMark : {"Toll", "Ferry", "IsUnpavedRoad", "IsIntersection"}) {
    m_map.Put<ExistanceTypeImpl>(shortcut, szMark, {});
  }
  // Unlike the road, whose highway and bridge lengths equal its whole length, a shortcut has a
  // length of its own for each kind.
  m_map.PutLength(shortcut, "Freeway Length", 400);
  m_map.PutLength(shortcut, "Bridge Length", 30);
  m_map.PutLength(shortcut, "Tunnel Length", 20);
  m_map.Derive<FcShortcutAttrImpl>("SC_RA", {shortcut});
  VeskReader& reader = m_map.Open();

  const std::string strAnswers =
      std::string(
          "class 4, type 0/4, category 255, speed 200, flow 2, side 1, toll, ferry, hov, unpaved\n"
          "length 500, highway 400, bridge 30, tunnel 20, down 0.0-, count 2\n") +
      kEnds;
  EXPECT_EQ(Built<FcShortcutAttrImpl>(reader, shortcut), strAnswers);
  EXPECT_EQ(Stored(reader, shortcut, "SC_RA"), strAnswers);
  EXPECT_EQ(Built<FcShortcutAttrExImpl>(reader, shortcut), strAnswers);
}

TEST_F(RouteBuilders, ACompressedShortcutCountsItsDownLinksOnlyWhereTheChainGoesOn) {
  const FeatureId a = m_map.AddEdge("RF", 2), b = m_map.AddEdge("RF", 2);
  const FeatureId whole = m_map.AddEdge("SC_2", 2), half = m_map.AddEdge("SC_2", 2);
  // The end of a leads into b. The shortcut half stops at a although the chain goes on, so it
  // needs its count of 1. The shortcut whole runs to the end of the chain, and its count is 0.
  m_map.Join({{a, 1}, {b, 0}});
  m_map.PutDownLinks(whole, {{a, 1}, {b, 1}});
  m_map.PutDownLinks(half, {{a, 1}});
  m_map.Derive<RouteAttrImpl>("RA", {a, b});
  m_map.Derive<FcShortcutAttrImpl>("SC_RA", {whole, half});
  const FcShortcutAttrExImpl plugin;
  // One value serves both shortcuts, so the count of the first must not survive into the second.
  FcShortcutAttrsEx value(&m_map.Open(), plugin);
  for (const auto& [shortcut, nCount] : {std::pair{half, 1u}, {whole, 0u}}) {
    ASSERT_EQ(value.FromFeature(shortcut), VESK_OK);
    EXPECT_EQ(value.GetDownLinkCount(), nCount);
  }
}

TEST_F(RouteBuilders, BuildNothingForAPieceOrWithoutASource) {
  const FeatureId road = m_map.Add("RF"), piece = m_map.Add("RF");
  // A partial polyline is what makes this feature a piece.
  m_map.Put<PartialPolylineStdImpl>(piece, "Partial Polyline", EncodePartialPolylineStd(0, 0, 1));
  VeskReader& reader = m_map.Open();
  EXPECT_EQ(ResultOf<FcShortcutAttrImpl>(&reader, piece), 1u);
  EXPECT_EQ(ResultOf<FcShortcutAttrExImpl>(&reader, piece), 1u);
  EXPECT_EQ(ResultOf<FcShortcutAttrExImpl>(&reader, road), VESK_INTERNAL_ERROR);
  EXPECT_EQ(ResultOf<RouteAttrExImpl>(&reader, road), 1u);
  // A null reader gives an error code and no crash.
  EXPECT_EQ(ResultOf<RouteAttrImpl>(nullptr, road), VESK_INTERNAL_ERROR);

  RouteAttrImpl plugin;
  RouteAttrs value(&reader, plugin);
  ASSERT_EQ(value.FromFeature(road), VESK_OK);
  // The value has just held the road. After the refusal it must be empty, or ToVesk would write
  // the road's data for the piece.
  EXPECT_EQ(value.FromFeature(piece), 1u);
  plugin.AddToCommonData(&reader, piece, &value);
  VeskMemoryFile out;
  EXPECT_EQ(value.ToVesk(&out), -1);
}

TEST_F(RouteBuilders, LeaveOutTimesThatDoNotApply) {
  const FeatureId road = m_map.Add("RF");
  DescribeEnds(road);
  // This replaces the zone from DescribeEnds. SmallZone still hands out three daylight bytes, but
  // with a shift of 0 they mean nothing and must be dropped.
  m_map.Put<SmallZoneImpl>(road, "Time Zone", BitWriter().U8(2).U8(0));
  VeskReader& reader = m_map.Open();

  TimeRelatedInfo info;
  VeskHelperEx::GetTimeZone(road, "RF", &reader, info);
  EXPECT_EQ(info.m_zone.m_nOffset, 2);
  EXPECT_TRUE(info.m_zone.m_vDaylightPeriod.empty());

  RestrictionList vToEnd, vFromEnd;
  VeskHelperEx::GetBaseEdgeRestrictions(road, vToEnd, vFromEnd, &reader);
  // This is 0x02000003 * 4 + 2. The same restriction has the top bit set in kEnds, as 8800000e,
  // and here it is clear.
  EXPECT_EQ(WordToNumber(vToEnd.at(0)), 0x0800000Eu);
}

TEST(SpeedCategories, MeetHalfwayBetweenTheirSpeeds) {
  // Categories rise as speeds fall. Category 2 stands for 32 in the road test, so 30.0 still
  // belongs to it, while 33.5 is already nearer to category 1. Down at 0.0 the slowest category 16
  // still applies.
  for (const auto& [dSpeed, nCategory] :
       {std::pair{33.5, 1}, {30.0, 2}, {2.0, 15}, {1.5, 16}, {0.0, 16}}) {
    EXPECT_EQ(VeskHelperEx::CalcSpeedCategory(dSpeed), nCategory) << dSpeed;
  }
}

}  // namespace
}  // namespace test
