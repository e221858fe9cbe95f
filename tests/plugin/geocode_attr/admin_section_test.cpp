/*
 * Checks two encodings of a place as one 32-bit key whose fields are ids into shared tables. The
 * tables are built here, so the ids follow from the sorted names, countries from 0 and the rest
 * from 1. Decoding looks each id up to give a text, while a query goes the other way, from names
 * to index keys that hold the city id divided by 5. Such keys are then filed in a map and
 * searched, and a value is rebuilt from another encoding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "plugin/geocode_attr/admin_section_impl.h"
#include "plugin/geocode_attr/admin_section_v1_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/one_attribute_map.h"
#include "support/utility/enum_trie_writer.h"

namespace test {
namespace {

using Keys = std::vector<uint32_t>;
using Names = std::set<std::string>;
using testing::ElementsAre;

// These get the ids 1 to 4. N is a whole name and also a prefix of NV and NY.
const Names kStates = {"CA", "N", "NV", "NY"};
// With the ids 1 to 11: 5 to 9 share an index key.
const Names kCities = {"ALBANY",   "BUFFALO",   "ELKO",   "RENO", "SALEM", "SALINAS",
                       "SAN JOSE", "SAN MATEO", "SPARKS", "TROY", "UTICA"};

// The countries are stored out of order: USA is 1.
BitWriter TablesUpToStates(const Names& states = kStates) {
  // The one list of states belongs to country 1, so CAN has none.
  return BitWriter().U32(2).TerminatedText("USA").TerminatedText("CAN").Sized(
      MultiTrieBlock({{1, states}}));
}

Bytes Tables() {
  return TablesUpToStates()
      .Sized(EnumLzTrieImage(kCities))
      .Sized(EnumLzTrieImage({"ALVISO", "EDENVALE"}))
      .Data();
}

Bytes TablesV1() { return TablesUpToStates().Sized(EnumTrieImage(kCities)).Data(); }

// The country starts at bit 30, the state at 24 and the city at 14; the low 14 bits are left for a
// sub-city. Key(1, 7) | 2 is thus USA, CA, SAN JOSE and EDENVALE.
constexpr uint32_t Key(uint32_t nState, uint32_t nCity) {
  return 1 << 30 | nState << 24 | nCity << 14;
}

// The country starts at bit 27, the state at 19, and the city fills the rest, which leaves no room
// for a sub-city.
constexpr uint32_t KeyV1(uint32_t nState, uint32_t nCity) { return 1 << 27 | nState << 19 | nCity; }

BitWriter Record(uint32_t nKey) { return BitWriter().Align().U32(nKey); }

template <class Plugin>
void ExpectPlaces(Bytes tables, const std::map<uint32_t, std::string>& places) {
  EncodingCheck<Plugin> check(std::move(tables));
  for (const auto& [nKey, strPlace] : places) {
    auto& value = check.Decode(Record(nKey));
    EXPECT_EQ(value.GetAdminIndex(), nKey);
    EXPECT_EQ(ToKivText(value), strPlace);
    ASSERT_EQ(value.GetAdminCount(), 1);
    EXPECT_EQ(value.GetAdmin(0).ToString(), strPlace);
    EXPECT_EQ(check.Copy(Record(nKey)), Record(nKey).Data());
  }
}

TEST(AdminSection, LooksUpEachFieldOfItsKey) {
  // An id without an entry gives an empty field, not a failure. Country 3 is unknown, so its state
  // 1 has no list to be found in, but cities do not depend on the country and 4 is still RENO.
  ExpectPlaces<AdminSectionImpl>(Tables(), {{Key(1, 7) | 2, "USA!SAN JOSE!CA!EDENVALE"},
                                            {62 << 24 | 1022 << 14, "CAN!!!"},
                                            {Key(9, 12) | 3, "USA!!!"},
                                            {3u << 30 | 1 << 24 | 4 << 14, "!RENO!!"}});
  ExpectPlaces<AdminSectionV1Impl>(TablesV1(), {{KeyV1(4, 11), "USA!UTICA!NY!"},
                                                {KeyV1(254, 0x7FFFE), "USA!!!"},
                                                {31u << 27 | 4, "!RENO!!"}});
}

TEST(AdminSection, MakesQueryKeysOfIdRanges) {
  // In an index key, all city bits set mean that no city was named.
  constexpr uint32_t kAny = 1023;
  constexpr uint32_t kAnyV1 = 0x7FFFF;
  // Texts starting with 1 need a whole city and a whole state, those with 2 take prefixes. TROY
  // has id 10 and so gives 10 / 5 = 2. S covers ids 5 to 9, which all give 1 and must yield one
  // key for a state, not five. State 0 stands for a query with a city but no state, as in
  // "2,USA!U!". For "CA" the first encoding lists the city groups 0 to 2 that ids 1 to 11 fall
  // into, where "C" gives the single key without a city.
  const struct {
    const char* szText;
    Keys vKeys;
    Keys vKeysV1;
  } cases[] = {
      {"7,!!", {0x3FFFC000, 0x7FFFC000}, {0x07FFFFFF, 0x0FFFFFFF}},
      {"1,usa!troy!ny", {Key(4, 2)}, {KeyV1(4, 2)}},
      {"1,USA!TRO!NY", {}, {}},
      {"1,USA!TROY!", {}, {}},
      {"1,USA!!NY", {}, {}},
      {"2,USA!!",
       {Key(1, kAny), Key(2, kAny), Key(3, kAny), Key(4, kAny)},
       {KeyV1(1, kAnyV1), KeyV1(2, kAnyV1), KeyV1(3, kAnyV1), KeyV1(4, kAnyV1)}},
      {"2,USA!!C", {Key(1, kAny)}, {KeyV1(1, kAnyV1)}},
      {"2,USA!!CA", {Key(1, 0), Key(1, 1), Key(1, 2)}, {KeyV1(1, kAnyV1)}},
      {"2,USA!!N",
       {Key(2, kAny), Key(3, kAny), Key(4, kAny)},
       {KeyV1(2, kAnyV1), KeyV1(3, kAnyV1), KeyV1(4, kAnyV1)}},
      {"2,USA!S!N", {Key(2, 1), Key(3, 1), Key(4, 1)}, {KeyV1(2, 1), KeyV1(3, 1), KeyV1(4, 1)}},
      {"2,USA!U!", {Key(0, 2)}, {KeyV1(0, 2)}},
      {"2,USA!X!N", {}, {}},
      {"2,CAN!!", {}, {}},
      {"3,USA!TROY!NY", {}, {}}};
  EncodingCheck<AdminSectionImpl> check(Tables());
  EncodingCheck<AdminSectionV1Impl> checkV1(TablesV1());
  for (const auto& c : cases) {
    EXPECT_EQ(KeysOfQuery(check.GetPlugin(), c.szText), c.vKeys) << c.szText;
    EXPECT_EQ(KeysOfQuery(checkV1.GetPlugin(), c.szText), c.vKeysV1) << c.szText;
  }
}

TEST(AdminSection, GivesTheLowestOfTooManyKeys) {
  Names names;
  // The 99 names serve as states and as cities. City ids 1 to 99 fall into groups 0 to 19, which
  // makes 99 * 20 = 1980 keys. The 1000 returned cover states 1 to 50 with 20 groups each, so the
  // last is state 50 with group 19.
  for (int i = 0; i < 99; ++i) names.insert("N" + std::to_string(i));
  AdminSectionV1Impl plugin;
  ASSERT_GT(LoadCommonData(plugin, TablesUpToStates(names).Sized(EnumTrieImage(names)).Data()), 0);
  const Keys vKeys = KeysOfQuery(plugin, "2,USA!N!N");
  ASSERT_EQ(vKeys.size(), 1000u);
  EXPECT_EQ(vKeys.back(), KeyV1(50, 19));
}

TEST(AdminSection, NeedsAllItsTries) {
  const Bytes cities = EnumLzTrieImage(kCities);
  AdminSectionImpl plugin;
  // A length of 0 counts as a missing trie. Cities and sub-cities are left out in turn, so that
  // each lack is refused by itself.
  EXPECT_EQ(LoadCommonData(plugin, TablesUpToStates().U32(0).Sized(cities).Data()), -1);
  EXPECT_EQ(LoadCommonData(plugin, TablesUpToStates().Sized(cities).U32(0).Data()), -1);
  EXPECT_EQ(LoadCommonData(plugin, TablesUpToStates().Sized(cities).Sized({1, 2}).Data()), -1);
  AdminSectionV1Impl pluginV1;
  EXPECT_EQ(LoadCommonData(pluginV1, TablesUpToStates().U32(0).Data()), -1);
}

template <class Plugin>
void ExpectFoundThroughIndex(Bytes tables, uint32_t (*key)(uint32_t, uint32_t)) {
  // Each record is filed by city group twice, under its state and under state 0: ids 7 and 9 give
  // group 1, id 10 gives group 2.
  OneAttributeMap map(&Plugin::_instance, AttributeOf<Plugin>("Admin Info", std::move(tables)),
                      {{Record(key(1, 7)), {key(1, 1), key(0, 1)}},
                       {Record(key(3, 9)), {key(3, 1), key(0, 1)}},
                       {Record(key(4, 10)), {key(4, 2), key(0, 2)}}});
  EXPECT_THAT(map.Find("1,USA!SPARKS!NV"), ElementsAre(1));
  // Without a state the query looks under state 0, where group 1 holds SAN JOSE and SPARKS but not
  // TROY.
  EXPECT_THAT(map.Find("2,USA!S!"), ElementsAre(0, 1));
}

TEST(AdminSection, IsFoundThroughTheIndex) {
  ExpectFoundThroughIndex<AdminSectionImpl>(Tables(), Key);
  ExpectFoundThroughIndex<AdminSectionV1Impl>(TablesV1(), KeyV1);
}

TEST(AdminSection, IsRebuiltFromTextWithoutLanguageMarks) {
  // A colon introduces a language mark and the backslash a second name. Rebuilding keeps the first
  // name and drops the marks.
  OneAttributeMap map(&AdminAreaInfoStdImpl::_instance,
                      AttributeOf<AdminAreaInfoStdImpl>("Admin Info"),
                      {{BitWriter().TerminatedText("FRA!Paris:FRE\\Parigi:ITA!IDF:FRE")}});
  const AdminSectionImpl plugin;
  AdminSection value(&map.Reader(), plugin);
  ASSERT_EQ(value.FromFeature(map.Id(0)), VESK_OK);
  EXPECT_STREQ(value.GetValueString(), "FRA!Paris!IDF");
  // A single value was stored, so the second id has nothing to rebuild from.
  EXPECT_EQ(value.FromFeature(map.Id(1)), VESK_INTERNAL_ERROR);

  EXPECT_TRUE(FromKivText(value, "other"));
  EXPECT_STREQ(value.GetValueString(), "other");
  ASSERT_EQ(value.GetAdminCount(), 1);
  // The new text did not touch the place, which is still the one taken from the feature, now with
  // its city in capitals.
  EXPECT_EQ(value.GetAdmin(0), Admin("FRA", "IDF", "PARIS", ""));
}

}  // namespace
}  // namespace test
