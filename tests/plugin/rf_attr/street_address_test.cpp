/*
 * Tests how the street addresses of roads are decoded, looked up and written in three encodings,
 * of which V4 alone keeps a numbering scheme for its ranges. StreetAddressLayout packs records bit
 * by bit and decodes them without a map, so that it reaches damaged and extreme input.
 * StreetAddressOnMap writes a map of areas, streets and roads, opens it and follows the ids of a
 * road to names and cities. Both compare the one-line text that Describe makes of the streets.
 * Records hold codes of tables in the common data, so that data has to be loaded before a record
 * can be read.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "plugin/geocode_attr/admin_area_std_impl.h"
#include "plugin/rf_attr/street_address_v2_impl.h"
#include "plugin/rf_attr/street_address_v3_impl.h"
#include "plugin/rf_attr/street_address_v4_impl.h"
#include "support/plugin/admin_text_records.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/street_address_writer.h"

namespace test {
namespace {

using StreetsGetter = int (AttrRoadStreets::*)(const StreetAddressEx**) const;

// The scheme serves as the index into the words, so they stand in the order of the codes 0 to 3,
// and code 0 adds nothing. A range from 100 to 120 with scheme 1 gives "100-120 even".
std::string Describe(const HouseNumberRange& range) {
  if (!range.IsValid()) return "none";
  const char* const aszSchemes[] = {"", " even", " odd", " mixed"};
  return std::string(range.GetFromNumber()) + '-' + range.GetToNumber() +
         aszSchemes[range.GetScheme()];
}

// "Elm[1-9 odd/none];Oak;"
std::string Describe(const AttrRoadStreets& address,
                     StreetsGetter get = &AttrRoadStreets::GetAddressOfON) {
  const StreetAddressEx* pStreets = nullptr;
  const int nStreets = (address.*get)(&pStreets);
  // The getter has to set the pointer exactly when it reports streets. A list that is empty must
  // not hand out an address.
  EXPECT_EQ(pStreets == nullptr, nStreets == 0);
  std::string strText;
  for (int i = 0; i < nStreets; ++i) {
    strText += pStreets[i].GetStreetName();
    const HouseNumberInfo* pStretches = nullptr;
    const int nStretches = pStreets[i].GetHouseNumberList(&pStretches);
    for (int j = 0; j < nStretches; ++j) {
      strText += '[' + Describe(pStretches[j].GetHouseNumberLeft()) + '/' +
                 Describe(pStretches[j].GetHouseNumberRight()) + ']';
    }
    strText += ';';
  }
  return strText;
}

// Tables for records that are put together field by field. There are no area ids.
class StreetAddressLayout : public testing::Test {
 protected:
  static constexpr FeatureId kRoad{0, 0};
  static constexpr FeatureId kStreet{7, 40};

  Bytes CommonData(uint32_t nCountBits = 3) const {
    return CommonData(m_counts.Table(), {}, nCountBits);
  }

  Bytes CommonData(const Bytes& counts, const Bytes& areaIds, uint32_t nCountBits = 3) const {
    // The order of the tables is part of the format: their five sizes come first, then the width
    // of the stretch count, then the tables themselves. An empty table takes a size of 0 and no
    // bytes, which is how a test leaves out the counts or the area ids.
    const Bytes tables[] = {counts, m_lengths.Table(), m_offsets.Table(), m_ids.Table(), areaIds};
    BitWriter out;
    for (const Bytes& table : tables) out.U32(table.size());
    out.U32(nCountBits);
    for (const Bytes& table : tables) out.Append(table);
    return out.Data();
  }

  BitWriter Counts(int nOfficial, int nAlternative) const {
    BitWriter out;
    // The first bit tells streets (true) from areas (false), and the next two tell which sides
    // have ids. Three counts follow, one for each kind of name, and the third stays 0 in these
    // records.
    out.Flag(true).Bits(/*left only*/ 1, 2);
    for (const int nCount : {nOfficial, nAlternative, 0}) m_counts.Write(out, nCount);
    return out;
  }

  // Up to the first stretch of the only street.
  BitWriter OneStreet(uint32_t nStretches) const {
    BitWriter out = Counts(1, 0);
    // With a left side only, the street takes a single id. The count of its stretches is 3 bits
    // wide to match the default of CommonData; one cannot change without the other.
    return m_ids.Write(out, kRoad, kStreet).Bits(nStretches, 3);
  }

  static BitWriter Texts(std::initializer_list<std::string_view> texts) {
    // An empty text leaves just its zero byte, and two of them make a side without numbers. The
    // four texts of a stretch are first and last of the left, then of the right, so {"1", "9", "",
    // ""} is 1-9 on the left and none on the right.
    BitWriter out;
    for (const std::string_view text : texts) out.Text(text).U8(0);
    return out;
  }

  const GroupWriter m_counts{{0, 1, 255}};
  // A length leads from the first number of a side to its last, so 100 and 20 give 100-120. The
  // offsets lead from the left side's numbers to those of the right. Both may be negative.
  const GroupWriter m_lengths{{20, -8}};
  const GroupWriter m_offsets{{1, -3}};
  const FeatIdWriter m_ids{{{kRoad, kStreet}, {{0, 9}, {7, 90}}, {{0, 5}, {7, 41}}}};
};

TEST_F(StreetAddressLayout, V4DecodesARecordMadeByHand) {
  BitWriter record = OneStreet(3);
  // Format 3 has plain numbers on both sides, and the two schemes come before them. The left runs
  // from 100 to 100 + 20 = 120. The right takes its first number from 100 + 1 = 101 and its last
  // from 120 - 3 = 117.
  record.Bits(3, 2).Bits(kSchemeEven, 3).Bits(kSchemeOdd, 3).U8(100);
  m_lengths.Write(record, 20);
  m_offsets.Write(record, 1);
  m_offsets.Write(record, -3);
  // Format 2 has the right side only. The number comes in groups of 7 bits, high group first, with
  // the top bit set while more follow: 0x81 0x00 is 1 * 128 + 0 = 128. The length -8 then gives
  // 120.
  record.Bits(2, 2).Bits(0, 3).Bits(kSchemeMixed, 3).U8(0x81).U8(0x00);
  m_lengths.Write(record, -8);
  // Format 0 spells the numbers out, as 12A is no plain number. The other text has 15 characters,
  // the most that fits, since one of 16 is rejected below.
  record.Bits(0, 2)
      .Bits(kSchemeMixed, 3)
      .Bits(0, 3)
      .Append(Texts({"12A", "12345678901234C", "", ""}));

  EncodingCheck<StreetAddressV4Impl> check(CommonData());
  const StreetAddressV4& address = check.Decode(record);
  EXPECT_EQ(Describe(address),
            "[100-120 even/101-117 odd][none/128-120 mixed][12A-12345678901234C mixed/none];");
  EXPECT_EQ(address.CheckAdminSide(kStreet), kLeftSide);
  EXPECT_EQ(address.GetAdminLeft(), nullptr) << "the street is in no file";
  EXPECT_EQ(ToKivText(address), "");
  EXPECT_EQ(check.Copy(record), record.Data());
}

TEST_F(StreetAddressLayout, V3AndV2StoreNoSchemes) {
  // The first number follows the 2 bits of the format at once. Under V4 the same bits would be
  // taken for schemes.
  BitWriter record = OneStreet(1).Bits(1, 2).U8(100);
  m_lengths.Write(record, 20);
  EXPECT_EQ(Describe(EncodingCheck<StreetAddressV3Impl>(CommonData()).Decode(record)),
            "[100-120/none];");
  EXPECT_EQ(Describe(EncodingCheck<StreetAddressV2Impl>(CommonData()).Decode(record)),
            "[100-120/none];");
}

TEST_F(StreetAddressLayout, RejectsDamagedRecords) {
  const auto texts = [&](std::initializer_list<std::string_view> numbers) {
    // The zero byte covers the 2 bits of format 0 and two schemes of 3 bits, so the texts follow
    // directly.
    return OneStreet(1).U8(0).Append(Texts(numbers));
  };
  // Each record breaks one rule. A side has both of its numbers or neither, a text ends within 15
  // characters, and a scheme is at most 3. Seven stretches are the most that 3 bits can announce,
  // but only a few zero bytes follow them.
  const struct {
    const char* szFault;
    BitWriter record;
  } cases[] = {
      {"no first number", texts({"", "9", "", ""})},
      {"no last number", texts({"", "", "9", ""})},
      {"a number of 16 characters", texts({"1234567890123456", "9", "", ""})},
      {"scheme 4", OneStreet(1).Bits(0, 2).Bits(0, 3).Bits(4, 3).U32(0)},
      {"more stretches than fit", OneStreet(7).U8(0).U32(0)},
      {"areas without their table", BitWriter().Flag(false).Bits(0, 2).U32(0)},
  };
  EncodingCheck<StreetAddressV4Impl> check(CommonData());
  // A sound record built by the same helper has to pass first. Otherwise the rejections below
  // could come from the helper and not from the fault that is named.
  EXPECT_FALSE(check.Rejects(texts({"1", "9", "", ""})));
  for (const auto& c : cases) EXPECT_TRUE(check.Rejects(c.record)) << c.szFault;
}

TEST_F(StreetAddressLayout, MeasuresCountsThatAddUpBeyondAByteButRefusesThem) {
  // 255 + 1 + 1 streets are one, in 8 bits.
  BitWriter record = BitWriter().Flag(true).Bits(/*left only*/ 1, 2);
  for (const int nCount : {255, 1, 1}) m_counts.Write(record, nCount);
  // One id and an empty stretch count are just what a sum cut to 8 bits would ask for, 257 - 256 =
  // 1. The record therefore looks complete, and the counts themselves are the reason to refuse it.
  m_ids.Write(record, kRoad, kStreet).Bits(0, 3);
  EXPECT_TRUE(EncodingCheck<StreetAddressV4Impl>(CommonData()).RejectsAlone(record));
  EXPECT_TRUE(EncodingCheck<StreetAddressV3Impl>(CommonData()).RejectsAlone(record));
  EXPECT_TRUE(EncodingCheck<StreetAddressV2Impl>(CommonData()).RejectsAlone(record));
}

TEST_F(StreetAddressLayout, WithoutATableOfCountsRejectsOnlyRoadsWithStreets) {
  // The street ids serve for the areas too.
  EncodingCheck<StreetAddressV4Impl> check(CommonData({}, m_ids.Table()));
  // A record of areas holds no counts, so it decodes without their table. The street record at the
  // end is refused although its street has no stretches, because its counts cannot be read.
  BitWriter areas = BitWriter().Flag(false).Bits(/*left only*/ 1, 2);
  const StreetAddressV4& address = check.Decode(m_ids.Write(areas, kRoad, kStreet));
  EXPECT_EQ(Describe(address), "");
  EXPECT_EQ(address.GetAdminLeft(), nullptr) << "the area is in no file";
  EXPECT_TRUE(check.Rejects(OneStreet(0)));
}

TEST_F(StreetAddressLayout, RejectsACountWiderThanAField) {
  StreetAddressV4Impl plugin;
  // The width of the stretch count may be as much as 32 bits. Loading returns a positive number
  // when it succeeds and -1 when it refuses the data.
  EXPECT_GT(LoadCommonData(plugin, CommonData(32)), 0);
  EXPECT_EQ(LoadCommonData(plugin, CommonData(33)), -1);
}

TEST_F(StreetAddressLayout, DecodesSingleCodesFromABuffer) {
  StreetAddressV3Impl plugin;
  ASSERT_GT(LoadCommonData(plugin, CommonData()), 0);
  BitWriter codes;
  m_counts.Write(codes, 255);
  m_lengths.Write(codes, -8);
  m_offsets.Write(codes, -3);
  // The end is noted before 64 zero bits are appended, so the sum of the code lengths has to stop
  // at the last code and not at the end of the buffer.
  const uint64_t nEnd = m_ids.Write(codes, kRoad, kStreet).BitCount();
  const BYTE* pCodes = codes.U64(0).Data().data();

  uint8_t nCount = 0;
  int nLength = 0;
  int nOffset = 0;
  FeatureId id;
  // Each call returns the bits that its code took, and the next one starts at the sum. The calls
  // must keep the order in which the codes were written, and the flag tells the table of offsets
  // (true) from that of lengths (false).
  uint32_t nAt = plugin.GetAddressNumber(pCodes, 0, nCount);
  nAt += plugin.GetRangeValue(pCodes, nAt, nLength, false);
  nAt += plugin.GetRangeValue(pCodes, nAt, nOffset, true);
  // CommonData() carries no area ids, so this coder has nothing to match. Its result is not added
  // to nAt, and the street coder then reads the same bits.
  EXPECT_EQ(plugin.GetFeatureID(pCodes, nAt, kRoad, id, plugin.kAdminIdCoder), kUncodableBits);
  nAt += plugin.GetFeatureID(pCodes, nAt, kRoad, id, plugin.kStreetIdCoder);
  EXPECT_EQ(std::tuple(nCount, nLength, nOffset, id), std::tuple(255, -8, -3, kStreet));
  EXPECT_EQ(nAt, nEnd);
}

TEST(HouseNumberWriting, ChoosesTextsUnlessAllNumbersArePlain) {
  const HouseNumberRange plain(1, 9, kSchemeOdd);
  // Format 1 is left only, 2 right only and 3 both. A single number that is not plain, such as 8B
  // or a text 0, turns the whole stretch to format 0, even if the other side is plain. So does a
  // stretch without numbers.
  const struct {
    HouseNumberInfo stretch;
    uint32_t nFormat;
  } cases[] = {{Stretch(plain, {}), 1},
               {Stretch({}, plain), 2},
               {Stretch(plain, plain), 3},
               {Stretch({}, {}), 0},
               {Stretch(plain, {"0", "8", kSchemeEven}), 0},
               {Stretch({"2", "8B", kSchemeEven}, plain), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(StreetAddressV4::GetHouseNumberFormat(c.stretch), c.nFormat);
  }

  // Writing starts at bit 3, within a byte. "2" and "8B" with their zero bytes take 16 + 24 = 40
  // bits, so 43 bits are used and 6 bytes hold them. The scheme is not part of this text.
  Bytes written(6);
  EXPECT_EQ(StreetAddressV4::AddHouseNumberRawString(written.data(), 3, {"2", "8B", kSchemeEven}),
            40U);
  EXPECT_EQ(written, BitWriter().Bits(0, 3).Text("2").U8(0).Text("8B").U8(0).Data());
}

// Roads with the streets and areas that they name.
template <class Plugin>
class StreetAddressOnMap : public testing::Test {
 protected:
  static constexpr bool kIsV2 = std::is_same_v<Plugin, StreetAddressV2Impl>;
  static constexpr bool kIsV4 = std::is_same_v<Plugin, StreetAddressV4Impl>;

  // The fifth street has no values, nor has the third area. Street 64 is remembered in the place of
  // street 0.
  static constexpr FeatureId kElmford{0, 0}, kNorthbank{0, 1}, kBareArea{0, 2};
  static constexpr FeatureId kElm{1, 0}, kOak{1, 1}, kHighway{1, 2}, kRiver{1, 3},
      kBareStreet{1, 4}, kFarStreet{1, 64};

  // V2 knows no prefix on the related types, whatever the road's.
  void Open(std::vector<RoadAddress> vRoads) {
    const std::string strPrefix = kIsV2 ? "" : "EU-";
    MapWriter map;
    // The sets are added in the order that the ids count on: areas are set 0, streets set 1 and
    // roads set 2. Moving one would make the constants above and Road() point at the wrong
    // features.
    AddAreas(map.AddSet({strPrefix + "AD"}));
    AddStreets(map.AddSet({strPrefix + "ST"}));
    SetWriter& roads = map.AddSet({"EU-RF-1"});
    // The roads receive their ids here, before the writer sees them. The common data is made from
    // all roads at once, and the records of the same writer go with it.
    for (RoadAddress& road : vRoads) road.m_road = {roads.SetId(), roads.AddKeylessFeature()};
    const StreetAddressWriter writer(vRoads,
                                     kIsV4 ? NumberSchemes::kStored : NumberSchemes::kLeftOut);
    roads.AddAttribute(AttributeOf<Plugin>("Address", writer.CommonData()));
    for (const RoadAddress& road : vRoads) roads.Put(road.m_road.Index(), 0, writer.Record(road));

    m_data.Register<Plugin>();
    m_data.Register<AdminAreaStdImpl>();
    m_data.Register<AdminAreaInfoStdImpl>();
    m_data.Register<SingleNameV3Impl>();
    m_data.Register<VeskFeatIdImpl>();
    ASSERT_EQ(m_data.Open(map), VESK_OK);
  }

  const typename Plugin::ValueType& Road(uint32_t nIndex) {
    // The stored value is checked before it is handed to the test, so every road that a test looks
    // at passes through CheckStoredValue as well.
    CheckStoredValue(m_data.Reader(), {2, nIndex}, "Address");
    return *m_data.Reader().template GetAttribute<typename Plugin::ValueType>({2, nIndex},
                                                                              "Address");
  }

  // "left|right", each the first city of that side.
  std::string Cities(uint32_t nIndex) {
    const auto& road = Road(nIndex);
    const auto* pLeft = road.GetAdminLeft();
    const auto* pRight = road.GetAdminRight();
    return CityOf(pLeft) + '|' + CityOf(pRight);
  }

  TestDataset m_data;

 private:
  static std::string CityOf(const Admin* pAdmin) { return pAdmin ? pAdmin->GetCity() : ""; }
  // The overloads follow the type that the getters of a version return. This one expects both
  // languages of an area and takes the first.
  static std::string CityOf(const RoadAdmin* pAdmin) {
    if (!pAdmin) return "";
    const AdminArea* pAreas = nullptr;
    EXPECT_EQ(pAdmin->GetAdminArea(nullptr, &pAreas), 2);
    return pAreas[0].GetCity();
  }

  static void AddAreas(SetWriter& set) {
    set.AddAttribute(kIsV2 ? AttributeOf<AdminAreaInfoStdImpl>("Admin Info")
                           : AttributeOf<AdminAreaStdImpl>("Admin Info"));
    for (const char* szCity : {"ELMFORD", "NORTHBANK"}) {
      const AdminArea english("USA", "OR", szCity, "", "ENG");
      // The Spanish city is the same for both areas and differs from the English ones. A lookup
      // that took the wrong language would show VILLA.
      const AdminArea spanish("USA", "OR", "VILLA", "", "SPA");
      set.Put(set.AddKeylessFeature(), 0,
              kIsV2 ? AdminInfoRecord({english.GetAdmin(), spanish.GetAdmin()})
                    : AdminAreaRecord({english, spanish}));
    }
    set.AddKeylessFeature();
  }

  static void AddStreets(SetWriter& set) {
    set.AddAttribute(AttributeOf<SingleNameV3Impl>("Street Name"));
    set.AddAttribute(AttributeOf<VeskFeatIdImpl>("Ad Id"));
    while (set.FeatureCount() <= kFarStreet.Index()) set.AddKeylessFeature();
    // The numbers 0 and 1 are the places of the attributes in the order they were added above, the
    // name first and then the id of the area.
    const auto put = [&](FeatureId street, const char* szName, FeatureId area) {
      set.Put(street.Index(), 0, BitWriter().TerminatedText(szName).TerminatedText(""));
      set.Put(street.Index(), 1, BitWriter().Id(area));
    };
    put(kElm, "Elm", kElmford);
    put(kOak, "Oak", kElmford);
    put(kHighway, "Route 9", kNorthbank);
    put(kRiver, "River", kNorthbank);
    put(kFarStreet, "Far", kNorthbank);
  }
};

using Versions = testing::Types<StreetAddressV2Impl, StreetAddressV3Impl, StreetAddressV4Impl>;
TYPED_TEST_SUITE(StreetAddressOnMap, Versions, );

TYPED_TEST(StreetAddressOnMap, GroupsStreetsByKindOfNameAndForgetsTheRoadBefore) {
  const auto both = [](FeatureId id) { return SideIds{id, id}; };
  const HouseNumberInfo stretch = Stretch({99, 1, kSchemeOdd}, {"0", "98", kSchemeEven});
  // After its own id, a road lists its streets in the order of the getters ON, AN and RN, and then
  // the ids of its areas. The first road fills ON and RN, the second only AN.
  this->Open(
      {{{}, {{both(this->kElm), {stretch}}, {both(this->kOak)}}, {}, {{both(this->kHighway)}}},
       {{}, {}, {{both(this->kFarStreet)}}}});

  const auto& first = this->Road(0);
  EXPECT_EQ(Describe(first), this->kIsV4 ? "Elm[99-1 odd/0-98 even];Oak;" : "Elm[99-1/0-98];Oak;");
  EXPECT_EQ(Describe(first, &AttrRoadStreets::GetAddressOfAN), "");
  EXPECT_EQ(Describe(first, &AttrRoadStreets::GetAddressOfRN), "Route 9;");
  // The highway lies on both sides, and the left one is reported. Streets of the RN list count
  // here too.
  EXPECT_EQ(first.CheckAdminSide(this->kHighway), kLeftSide);
  EXPECT_EQ(first.CheckAdminSide(this->kRiver), kNeitherSide);
  EXPECT_EQ(this->Cities(0), "ELMFORD|ELMFORD");

  const auto& second = this->Road(1);
  EXPECT_EQ(Describe(second), "");
  // Elm is street 0 and was looked up for the first road, so Far now meets its place. A lookup
  // that did not compare the ids would answer with Elm.
  EXPECT_EQ(Describe(second, &AttrRoadStreets::GetAddressOfAN), "Far;");
  EXPECT_EQ(this->Cities(1), "NORTHBANK|NORTHBANK");
}

TYPED_TEST(StreetAddressOnMap, FindsTheNameAndTheAreaOfEachSide) {
  const auto street = [](SideIds ids) { return RoadAddress{{}, {{ids}}}; };
  const auto areas = [](SideIds ids) { return RoadAddress{{}, {}, {}, {}, ids}; };
  // The name comes from the left street, and from the right one only if there is no left id. A
  // left street without values gives an empty name, even though Oak stands on the right. The areas
  // are found for each side by itself, so there the right side still gives ELMFORD.
  const struct {
    RoadAddress road;
    const char* szStreets;
    const char* szCities;
  } cases[] = {
      {street({this->kElm, this->kRiver}), "Elm;", "ELMFORD|NORTHBANK"},
      {street({this->kRiver, this->kElm}), "River;", "NORTHBANK|ELMFORD"},
      {street({this->kOak, {}}), "Oak;", "ELMFORD|"},
      {street({{}, this->kRiver}), "River;", "|NORTHBANK"},
      {street({this->kBareStreet, this->kOak}), ";", "|ELMFORD"},
      {areas({this->kNorthbank, this->kNorthbank}), "", "NORTHBANK|NORTHBANK"},
      {areas({this->kElmford, {}}), "", "ELMFORD|"},
      {areas({{}, this->kElmford}), "", "|ELMFORD"},
      {areas({this->kBareArea, this->kNorthbank}), "", "|NORTHBANK"},
  };
  std::vector<RoadAddress> vRoads;
  for (const auto& c : cases) vRoads.push_back(c.road);
  this->Open(vRoads);

  for (uint32_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Describe(this->Road(i)), cases[i].szStreets) << i;
    EXPECT_EQ(this->Cities(i), cases[i].szCities) << i;
  }
  EXPECT_EQ(this->Road(0).CheckAdminSide(this->kRiver), kRightSide);
}

using StreetAddressV2OnMap = StreetAddressOnMap<StreetAddressV2Impl>;

TEST_F(StreetAddressV2OnMap, WritesItsTextAndIsNoMultiLanguageAddress) {
  const HouseNumberInfo stretch = Stretch({1, 9, kSchemeOdd}, {});
  // The text names the ids only, so an id of another set serves as the right street of the last.
  Open({{{}, {{{kElm, kRiver}, {stretch}}}, {}, {{{kOak, kHighway}}}},
        {{}, {}, {}, {}, {kElmford, kNorthbank}},
        {{}, {{{kOak, kNorthbank}}}}});
  // The parts are the road, 1 for streets, and the streets separated by ^. Elm and River share set
  // 1, so "1,0,3" names the set once. The 1 or 3 after the ids is the kind of name, and "1,9,,"
  // has two empty places for the right side. The odd scheme is lost.
  EXPECT_EQ(ToKivText(Road(0)), "2,0|1|1,0,3;1;1,9,,^1,1,2;3");
  // A 0 in the second part announces areas in place of streets.
  EXPECT_EQ(ToKivText(Road(1)), "2,1|0|0,0,1");
  // Here the two sides lie in different sets, so both ids are written in full: 1,1 and 0,1.
  EXPECT_EQ(ToKivText(Road(2)), "2,2|1|1,1,0,1;1");
  // The attribute exists under this name, but asking for it as a type that it does not have gives
  // null.
  EXPECT_EQ(m_data.Reader().GetAttribute<AttrMultiLanguageStreetAddress>({2, 0}, "Address"),
            nullptr);
}

}  // namespace
}  // namespace test
