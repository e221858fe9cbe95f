/*
 * Checks the two stored forms of a road's routing data, plain and compressed, and the cached copy
 * made from either. The first tests decode records assembled by hand, where the common data must
 * hold the combined word that a record uses. The later ones store RoadRoute descriptions through
 * RouteMap and compare the answers with them. Since both forms and the cached item share the
 * RouteAttrsValue interface, the same helpers, ExpectRoad() and ExpectEnd(), serve them all.
 */
#include <gtest/gtest.h>

#include <random>

#include "common/stream/vesk_memory_file.h"
#include "common/time/time_point.h"
#include "network/route_attrs_item.h"
#include "plugin/rf_attr/route_attr_ex_impl.h"
#include "plugin/rf_attr/route_attr_impl.h"
#include "support/common/period_writer.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/route_map.h"
#include "utility/codec/feat_id_encoder.h"

namespace test {
namespace {

using Numbers = std::vector<uint32_t>;

// Collects the restrictions of one end as plain numbers. The call in the initializer gives the
// size and sets pWords, so it has to come before the loop. The tests expect a time of 0 to filter
// nothing out.
Numbers RestrictionsAt(const RouteAttrsValue& value, bool bEnd, uint32_t nTime = 0) {
  const Restriction* pWords = nullptr;
  Numbers vWords(value.GetRestrictions(&pWords, bEnd, nTime));
  for (uint32_t& nWord : vWords) nWord = WordToNumber(*pWords++);
  return vWords;
}

// Speed category 2, class 3, road type 1, a tunnel, open forward, toll, drive side 2, all blocks.
constexpr uint32_t kFullWord = 0x0997'6162;

// The number of words, then the words. Index 0 is the empty word and index 1 the full one, which
// the record below refers to.
Bytes PlainTable() { return BitWriter().U32(2).U32(0).U32(kFullWord).Data(); }

BitWriter PlainRecordByHand() {
  BitWriter record;
  // The fixed part is 32 bytes long and starts with the index of the combined word. The blocks
  // behind it are there only because that word announces them.
  record.Align().U32(1).Append({0x9F, 0x16, 0x0E, 0x09}).U16(1).U16(2).U32(500);
  record.U32(3).U32(4).U64(0);
  // One byte holds both counts: the low four bits of 0x21 give one restriction at the to end, the
  // high four give two at the from end, and the words follow in that order.
  record.U8(0x21).U32(0x80000005).U32(0x08).U32(0x0C);
  // The time rules. Numbers are stored with the low byte first, so 0xCCBB comes back as the period
  // BB CC.
  record.U32(1).I32(-5).I32(1).U32(1).U8(0xAA).U32(1).U32(2).U16(0xCCBB);
  return record.U16(7).U16(8).U8(5).Id({4, 44});
}

TEST(RouteAttrs, DecodesARecordAssembledByHand) {
  EncodingCheck<RouteAttrImpl> check(PlainTable());
  const RouteAttrs& road = check.Decode(PlainRecordByHand());
  EXPECT_EQ(road.GetSpeed(), 32);
  EXPECT_EQ(road.GetFunctionClass(), 3);
  EXPECT_EQ(road.GetHighwayLength(), 500u);
  // There is one stored length. The word marks the road as a tunnel, so the tunnel gets all of it
  // and the bridge 0.
  EXPECT_EQ(road.GetTunnelLength(), 500u);
  EXPECT_EQ(road.GetBridgeLength(), 0u);
  EXPECT_TRUE(road.IsFerry());
  EXPECT_TRUE(road.IsToll());
  EXPECT_TRUE(road.IsTrafficDirectionFlowOpen(true));
  EXPECT_FALSE(road.IsTrafficDirectionFlowOpen(false));
  EXPECT_EQ(road.GetDriveSideFlag(), 2);
  EXPECT_EQ(road.GetTurnCost(false), 90);
  EXPECT_EQ(road.GetTurnCost(true), 270);
  EXPECT_EQ(road.GetGradeLevel(true), 8);
  EXPECT_EQ(RestrictionsAt(road, true), Numbers{0x80000005});
  EXPECT_EQ(RestrictionsAt(road, false), (Numbers{0x08, 0x0C}));
  EXPECT_EQ(road.GetTimeRelatedInfo()->m_vRestrictions.at(0).m_vPeriod, (Bytes{0xBB, 0xCC}));

  DirectedEdgeId edge;
  ASSERT_TRUE(road.GetFromEndConnectedDirEdge(edge));
  EXPECT_EQ(edge, DirectedEdgeId({0xFFFF, 3}, 1));
  ASSERT_TRUE(road.GetToEndConnectedDirEdge(edge));
  EXPECT_EQ(edge, DirectedEdgeId({2, 4}, 0));
  ASSERT_TRUE(road.GetUpLink(edge, false));
  EXPECT_EQ(edge, DirectedEdgeId({4, 44}, 1));
  EXPECT_EQ(check.Copy(PlainRecordByHand()), PlainRecordByHand().Data());
}

TEST(RouteAttrs, RejectsAnIndexBeyondTheTableAndAnImpossibleCount) {
  EncodingCheck<RouteAttrImpl> check(PlainTable());
  // Word 0 announces no further blocks, so the 32 bytes of the fixed part are enough.
  EXPECT_EQ(check.Decode(BitWriter().Align().Append(Bytes(32))).GetSpeed(), 0);
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(2).Append(Bytes(28))));
  // The 29 zero bytes complete the fixed part and give a count byte of 0, so the next number is
  // the count of time rules, far more than a record can hold.
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(1).Append(Bytes(29)).U32(~0u).U64(0).U64(0)));
}

TEST(RouteAttrs, WritesWhatItReadOnceItsWordIsInTheTable) {
  RouteAttrImpl plugin;
  RouteAttrs road(nullptr, plugin);
  LoadCommonData(plugin, PlainTable());
  Bytes stored = PlainRecordByHand().Data();
  ASSERT_GT(road.FromVesk({0, 0}, stored.data(), 0, 0), 0);
  // The table becomes empty and the source bytes are wiped. What the road writes later must
  // therefore come from its own copy, and until its word is added again it has no index to write.
  LoadCommonData(plugin, Bytes(4));
  stored.assign(stored.size(), 0);

  VeskMemoryFile out;
  EXPECT_EQ(road.ToVesk(&out), -1);
  RouteAttrs plainRoad(nullptr, plugin);
  // The road is added twice but its word is stored once: the table written below has 4 + 2 * 4 =
  // 12 bytes.
  for (RouteAttrs* pRoad : {&plainRoad, &road, &road}) plugin.AddToCommonData(nullptr, {}, pRoad);
  EXPECT_EQ(ToVeskBytes(road), PlainRecordByHand().Data());
  ASSERT_EQ(plugin.WriteCommonData(&out), 12);
  EXPECT_EQ(Bytes(out.GetData(), out.GetData() + out.GetDataLength()), PlainTable());
}

TEST(RouteAttrs, WritesRestrictionsUpToTheLimitsOfTheFormat) {
  // Up to 14 restrictions fit four bits. From 15 on the byte is 0xFF and a whole byte follows for
  // each end, which ends at 255. The last two cases meet the limit on size: 32 fixed bytes, 1 of
  // counts, 4 for a restriction, 16 + 8 around the period and 4035 in it make 4096, and one more
  // is refused.
  const struct {
    size_t nToEnd;
    size_t nPeriodBytes;
    Bytes counts;  // none when the record is refused
  } cases[] = {{14, 0, {0x1E}}, {15, 0, {0xFF, 15, 1}}, {255, 0, {0xFF, 255, 1}},
               {256, 0, {}},    {0, 4035, {0x10}},      {0, 4036, {}}};
  for (const auto& c : cases) {
    RouteAttrsStructTmp record;
    record.m_restrictions.m_aLists = {RestrictionList(1), RestrictionList(c.nToEnd)};
    record.m_restrictions.m_timeInfo.m_vRestrictions = {{1, Bytes(c.nPeriodBytes)}};
    RouteAttrImpl plugin;
    RouteAttrs road(nullptr, plugin);
    road.Assign({0, 0}, record);
    // Without its word in the table the road could not be written at all, and the limits would not
    // be tested.
    plugin.AddToCommonData(nullptr, {}, &road);
    VeskMemoryFile out;
    const int nBits = road.ToVesk(&out);
    ASSERT_EQ(nBits < 0, c.counts.empty()) << c.nToEnd << ' ' << c.nPeriodBytes;
    if (nBits < 0) continue;
    // The counts come right behind the 32 bytes of the fixed part.
    EXPECT_EQ(Bytes(out.GetData() + 32, out.GetData() + 32 + c.counts.size()), c.counts);
    EXPECT_EQ(road.FromVesk({0, 0}, out.GetData(), 0, 0), nBits);
    EXPECT_EQ(RestrictionsAt(road, true).size(), c.nToEnd);
  }
}

// With one combined word and one length, neither of which takes a bit, and no tables of ids.
Bytes TablesOfOne(uint32_t nWord) {
  const Bytes words = HuffmanWriter<uint32_t>({nWord}).Table();
  const Bytes lengths = GroupWriter({500}).Table();
  BitWriter out;
  // The sizes of the tables come first. The zeros between the two sizes stand for the tables of
  // ids, which are left out.
  out.U32(words.size()).U64(0).U32(lengths.size()).Append(words).Append(lengths);
  return out.U32(8).U64(0).Data();
}

TEST(RouteAttrsEx, DecodesARecordAssembledByHandWithZeroBitCodes) {
  EncodingCheck<RouteAttrExImpl> check(TablesOfOne(0x9409'6162));
  BitWriter record;
  record.Align().Bits(0b1100, 4).U8(0x01).Align().U32(5).Flag(false).U16(8);
  const RouteAttrsEx& road = check.Decode(record);
  EXPECT_TRUE(road.IsHov());
  EXPECT_TRUE(road.IsUnpavedRoad());
  EXPECT_EQ(road.GetDriveSideFlag(), 2);
  EXPECT_EQ(road.GetGradeLevel(true), 8);
  EXPECT_EQ(RestrictionsAt(road, true), Numbers{5});
  // The word and the length add nothing: 4 + 8 bits are padded to 16, then 32 for the restriction,
  // 1 for the flag and 16 for the grade levels make 65.
  EXPECT_EQ(check.GetPlugin().GetBitsize(record.Data().data(), 0), 65);
  EXPECT_EQ(ToKivText(road),
            "\r\n\tFeatureID=(0,0)\r\n\tRoad Type=1\r\n\tRoad SubType=11\r\n\tSpeed=32\n"
            "FunctionClass=3\r\n\tLength=500\r\n\tIs Forward open=1\r\n\tIs backward open=0\r\n\t"
            "Forward turn cost=0\r\n\tBackward turn cost=0\r\n\t");
}

TEST(RouteAttrsEx, FailsAgainAndAgainWithoutATableThatTheRecordNeeds) {
  const Bytes record = BitWriter().U16(0).Append(Bytes(32, 0xFF)).Data();
  // An up link, a connected edge, time rules.
  for (const uint32_t nWord : {1u << 17, 1u << 23, 1u << 25}) {
    EncodingCheck<RouteAttrExImpl> check(TablesOfOne(nWord));
    RouteAttrsEx& road = check.NewValue();
    // The second try uses the same value, so the first failure must not leave anything behind that
    // lets the next one pass.
    EXPECT_EQ(road.FromVesk({0, 0}, record.data(), 0, 0), -1) << nWord;
    EXPECT_EQ(road.FromVesk({0, 0}, record.data(), 0, 0), -1) << nWord;
  }
  RouteAttrExImpl plugin;
  // Tables of ids may be missing until a record needs them, but without a table of words even
  // loading fails.
  EXPECT_EQ(LoadCommonData(plugin, BitWriter().U64(0).U64(0).U32(8).U64(0).Data()), -1);
}

TEST(RouteAttrsEx, WritesTheTableOfAnEncoderWhereItFits) {
  FeatIdEncoder encoder;
  encoder.AddFeatureID({1, 5}, {1, 9});
  Bytes stream(500);
  // The size goes in as the room available and comes back as the bytes used. Where the table does
  // not fit, as with 4 bytes, it comes back as 0.
  size_t nSize = stream.size();
  RouteAttrExImpl::WriteHuffmanTable(encoder, stream.data(), nSize);
  EXPECT_TRUE(FeatIdDecoder(stream.data(), nSize).IsBound());
  nSize = 4;
  RouteAttrExImpl::WriteHuffmanTable(encoder, stream.data(), nSize);
  EXPECT_EQ(nSize, 0u);
}

TEST(RouteEncodings, FilterByTimeEachInItsOwnWay) {
  // Both forms get the same road and the same rule, yet at hour 8 the plain one gives one
  // restriction and the compressed one two. The expected counts belong to each form, so one filter
  // cannot stand in for the other.
  const struct {
    RouteForm eForm;
    int nHour;
    size_t nCount;
  } cases[] = {{RouteForm::kPlain, 6, 2},
               {RouteForm::kPlain, 8, 1},
               {RouteForm::kCompressed, 6, 2},
               {RouteForm::kCompressed, 8, 2},
               {RouteForm::kCompressed, 12, 1}};
  for (const auto& c : cases) {
    RouteMap map(1);
    map[0].m_aEnds[1].m_vRestrictions = {{0, 1, 1, 0}, {0, 2, 1, 1}, {0, 3, 1, 1}};
    map[0].m_timeInfo.m_vRestrictions = {{2, Lasting("h7", "h2")}};
    const auto& road = *map.Open(c.eForm).GetAttribute<RouteAttrsValue>(map[0].m_id, "RA");
    const uint32_t nTime = TimePoint{2024, 1, 1, c.nHour}.ToSeconds();
    EXPECT_EQ(RestrictionsAt(road, true, nTime).size(), c.nCount) << c.nHour;
  }
}

TEST(RouteEncodings, GiveUpLinksByStatusAndEndPointsFromTheShape) {
  // The shortcut's direction for the road's backward and forward direction; -1 for none.
  const int directions[][2] = {{-1, -1}, {-1, 0}, {0, -1}, {1, -1},
                               {-1, 1},  {1, 0},  {0, 1},  {-1, -1}};
  RouteMap map(8);
  // Road i gets status i, so the row of the table is both the road and the status. Statuses 0 and
  // 7 give no shortcut either way; status 5 gives direction 1 backward and 0 forward.
  for (uint8_t i = 0; i < 8; ++i) map[i].m_upLink = {i, {3, 30}};
  VeskReader& reader = map.Open(RouteForm::kCompressed);
  for (int i = 0; i < 8; ++i) {
    const auto& road = *reader.GetAttribute<RouteAttrsValue>(map[i].m_id, "RA");
    for (const bool bForward : {false, true}) {
      DirectedEdgeId edge;
      EXPECT_EQ(road.GetUpLink(edge, bForward) ? edge.m_nDirection : -1, directions[i][bForward]);
      BinPoint point;
      road.GetEndPoint(point, bForward);
      // The map draws road i from (i, 0) to (i, 10), so the forward end is the one at 10.
      EXPECT_EQ(point, BinPoint(i, bForward ? 10 : 0));
    }
  }
}

void DescribeAtRandom(RoadRoute& road, std::mt19937& random) {
  // The result is cut to one byte, so a limit must not exceed 256.
  const auto below = [&](uint32_t nLimit) { return static_cast<uint8_t>(random() % nLimit); };
  road.m_nLength = random() % 100000;
  // About a third of the roads keep their defaults apart from the length, which covers records
  // without optional parts.
  if (below(3) == 0) return;
  road = {road.m_id, road.m_nLength, below(8),      below(32),     below(16),     below(32),
          below(4),  below(4),       below(2) != 0, below(2) != 0, below(2) != 0, below(2) != 0};
  for (RouteEnd& end : road.m_aEnds) {
    // About one end in four stays without a connected edge. The angles are multiples of 45, from 0
    // to 315.
    if (below(4) != 0) end = {{{below(3), below(200)}, below(2)}, uint16_t(below(8) * 45)};
    end.m_nGradeLevel = below(3);
    // Either factor may be 0, so at least half of the ends have no restrictions. The others go up
    // to 19, past the 15 at which the plain form changes how it stores the count.
    end.m_vRestrictions.resize(below(2) * below(20));
    for (Restriction& word : end.m_vRestrictions) word = {below(4), below(99), below(5), below(2)};
  }
  if (below(2) != 0) road.m_upLink = {uint8_t(1 + below(6)), {7, below(50)}};
  // Time rules are given only to roads with restrictions at the from end. The loop runs down to 0
  // inclusive, so there are one to three rules.
  if (!road.m_aEnds[0].m_vRestrictions.empty()) {
    road.m_timeInfo = {{below(3) - 1, below(2), Bytes(below(3), 1)}, {}};
    for (int i = below(3); i >= 0; --i) {
      road.m_timeInfo.m_vRestrictions.push_back({below(99), Bytes(below(5), 2)});
    }
  }
}

void ExpectEnd(const RouteAttrsValue& value, bool bEnd, const RouteEnd& end) {
  DirectedEdgeId next;
  EXPECT_EQ(value.GetConnectedDirEdge(next, bEnd), end.m_next.IsValid());
  // Also compared when there is no edge: the getter must then leave an invalid one behind.
  EXPECT_EQ(next, end.m_next);
  EXPECT_EQ(value.GetTurnCost(bEnd), end.m_nAngle);
  EXPECT_EQ(value.GetGradeLevel(bEnd), end.m_nGradeLevel);
  Numbers vWords;
  for (const Restriction& word : end.m_vRestrictions) vWords.push_back(WordToNumber(word));
  EXPECT_EQ(RestrictionsAt(value, bEnd), vWords);
}

// Puts the zone and the rules into one row of bytes, so that a single comparison covers them all.
Bytes Flattened(const TimeRelatedInfo& info) {
  BitWriter out;
  out.I32(info.m_zone.m_nOffset).I32(info.m_zone.m_nDaylightShift);
  out.Append(info.m_zone.m_vDaylightPeriod);
  for (const auto& rule : info.m_vRestrictions) out.U32(rule.m_nId).Append(rule.m_vPeriod);
  return out.Data();
}

void ExpectRoad(const RouteAttrsValue& value, const RoadRoute& road) {
  EXPECT_EQ(value.GetLength(), road.m_nLength);
  EXPECT_EQ(value.GetFunctionClass(), road.m_nFunctionClass);
  EXPECT_EQ(value.GetRoadType(), road.m_nRoadType);
  EXPECT_EQ(value.GetSubRoadType(), road.m_nSubRoadType);
  EXPECT_EQ(value.GetSpeedCategory(), road.m_nSpeedCategory);
  EXPECT_EQ(value.GetTrafficDirectionFlow(), road.m_nTrafficFlow);
  EXPECT_EQ(value.GetDriveSideFlag(), road.m_nDriveSide);
  EXPECT_EQ(value.IsThroughTraffic(), road.m_bThroughTraffic);
  EXPECT_EQ(value.IsToll(), road.m_bToll);
  EXPECT_EQ(value.IsHov(), road.m_bHov);
  EXPECT_EQ(value.IsUnpavedRoad(), road.m_bUnpaved);
  for (const bool bEnd : {false, true}) ExpectEnd(value, bEnd, road.m_aEnds[bEnd]);
  // The result is dereferenced at once, so a road without time rules must still give an empty
  // object and not null.
  EXPECT_EQ(Flattened(*value.GetTimeRelatedInfo()), Flattened(road.m_timeInfo));
}

TEST(RouteEncodings, AndTheirCachedCopiesGiveTheSameAnswers) {
  constexpr size_t kRoads = 100;
  for (const RouteForm eForm : {RouteForm::kPlain, RouteForm::kCompressed}) {
    RouteMap map(kRoads);
    // The seed starts anew for each form, so both store the same roads.
    std::mt19937 random(7);
    for (size_t i = 0; i < kRoads; ++i) DescribeAtRandom(map[i], random);
    VeskReader& reader = map.Open(eForm);
    // One item serves all the roads in turn, so Fill() has to replace whatever the road before it
    // left there, such as a longer list of restrictions.
    RouteAttrsItem item;
    for (size_t i = 0; i < kRoads; ++i) {
      SCOPED_TRACE(i);
      CheckStoredValue(reader, map[i].m_id, "RA");
      const auto* pValue = reader.GetAttribute<RouteAttrsValue>(map[i].m_id, "RA");
      ASSERT_NE(pValue, nullptr);
      ExpectRoad(*pValue, map[i]);
      FeatureId upLink;
      // The status is compared even where it is 0; the id must then equal the default one of the
      // description.
      EXPECT_EQ(pValue->GetUpLink(upLink), map[i].m_upLink.m_nStatus);
      EXPECT_EQ(upLink, map[i].m_upLink.m_id);
      item.Fill(*pValue);
      ExpectRoad(item, map[i]);
    }
  }
}

}  // namespace
}  // namespace test
