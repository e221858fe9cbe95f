/*
 * Checks an encoding that gives a place one area for each language, built from ids into shared
 * tables. State and city names in the tables carry a number of their own, and index keys are made
 * of these numbers, not of the ids. Names that share a number are therefore found under the same
 * key. Small tables written out by hand serve the exact checks, and a writer makes large ones of
 * 600 places to test the limit on keys, repeated decoding and the index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "plugin/geocode_attr/admin_area_std_impl.h"
#include "plugin/geocode_attr/multi_lang_admin_section_impl.h"
#include "support/plugin/admin_text_records.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/multi_lang_admin_writer.h"
#include "support/plugin/one_attribute_map.h"
#include "support/utility/enum_trie_writer.h"

namespace test {
namespace {

using Keys = std::vector<uint32_t>;
using Plugin = MultiLangAdminSectionImpl;
using testing::ElementsAre;
using testing::IsEmpty;

// Puts the number behind the name in two bytes, high byte first. The result may hold null
// characters, as for 3, so it has to stay a std::string.
std::string Keyed(std::string strName, uint32_t nKey) {
  return strName + static_cast<char>(nKey >> 8) + static_cast<char>(nKey);
}

// Countries and languages are stored out of order. CAN is 0 and USA 1; ENG is 0 and SPA 1.
BitWriter TablesUpToStates() {
  return BitWriter()
      .U32(2)
      .TerminatedText("USA")
      .TerminatedText("CAN")
      .U32(2)
      .TerminatedText("SPA")
      .TerminatedText("ENG")
      .Sized(MultiTrieBlock({{1, {Keyed("CA", 3), Keyed("CALIFORNIA", 3), Keyed("CO", 300)}}}));
}

// The sorted ids are DENVER 1, SALIDA 2, SAN 3 and San Jose 4, as capitals sort before small
// letters. 0x80FF sets the high bit in both bytes, so an error in sign extension would show.
Bytes Tables() {
  return TablesUpToStates()
      .Sized(EnumTrieImage(
          {Keyed("DENVER", 0x80FF), Keyed("SALIDA", 10), Keyed("SAN", 20), Keyed("San Jose", 14)}))
      .Sized(EnumTrieImage({"ALVISO"}))
      .Data();
}

// The number at the front is the admin key. The bytes 0xAA and 0xBB reach no value checked here,
// but a copy has to keep them.
BitWriter Head(uint32_t nEntries, uint32_t nCountry = 1) {
  return BitWriter().Align().U32(0x12345678).U8(nEntries).U8(0xAA).U8(nCountry).U8(0xBB);
}

// The second word holds the language from bit 26, the state from bit 16 and the city in the low 16
// bits.
BitWriter Entry(uint32_t nState, uint32_t nCity, uint32_t nSubCity, uint32_t nLanguage) {
  return BitWriter().U32(nSubCity).U32(nLanguage << 26 | nState << 16 | nCity);
}

PlaceNames AreasOf(const AttrAdminArea& value) {
  const AdminArea* pAreas = nullptr;
  // With no areas the range is empty, even if the pointer is null.
  const int nAreas = value.GetAdminArea(nullptr, &pAreas);
  return {pAreas, pAreas + nAreas};
}

// More states times cities than there is room for keys.
std::vector<PlaceNames> ManyPlaces() {
  std::vector<PlaceNames> vPlaces;
  for (int i = 0; i < 600; ++i) {
    vPlaces.push_back({{"USA", "S" + std::to_string(i % 20), "C" + std::to_string(i), "", "ENG"}});
  }
  return vPlaces;
}

TEST(MultiLangAdmin, DecodesAnAreaForEachEntry) {
  EncodingCheck<Plugin> check(Tables());
  // The areas come out by language and not as stored: ENG is the last entry but the first area.
  // The middle entry has ids beyond the tables, which leave its names empty and its language at
  // the default tag.
  const BitWriter record =
      Head(3).Append(Entry(2, 4, 0, 1)).Append(Entry(1023, 9, 0, 2)).Append(Entry(1, 4, 1, 0));
  auto& value = check.Decode(record);
  EXPECT_EQ(value.GetAdminKey(), 0x12345678u);
  EXPECT_THAT(AreasOf(value), ElementsAre(AdminArea("USA", "CA", "San Jose", "ALVISO", "ENG"),
                                          AdminArea("USA", "CALIFORNIA", "San Jose", "", "SPA"),
                                          AdminArea("USA", "", "", "", LangTag().GetTag())));
  EXPECT_EQ(check.Copy(record), record.Data());

  EXPECT_THAT(AreasOf(check.Decode(Head(0))), IsEmpty());
  // Country 2 is beyond the table, so state 1 cannot be looked up either. The city does not depend
  // on it and is still found.
  EXPECT_THAT(AreasOf(check.Decode(Head(1, 2).Append(Entry(1, 1, 0, 0)))),
              ElementsAre(AdminArea("", "", "DENVER", "", "ENG")));
}

TEST(MultiLangAdmin, NeedsNoCitiesButRefusesDamagedTables) {
  // A length of 0 is accepted for cities and sub-cities here. Their ids then give empty names.
  EncodingCheck<Plugin> check(TablesUpToStates().U32(0).U32(0).Data());
  EXPECT_THAT(AreasOf(check.Decode(Head(1).Append(Entry(3, 1, 1, 0)))),
              ElementsAre(AdminArea("USA", "CO", "", "", "ENG")));
  EXPECT_THAT(KeysOfQuery(check.GetPlugin(), "2,USA!S!C"), IsEmpty());

  // Damaged city, sub-city and state tries are tried in turn, and last a count of countries far
  // beyond the data.
  for (const BitWriter& tables :
       {TablesUpToStates().Sized({1, 2, 3}).U32(0), TablesUpToStates().U32(0).Sized({1, 2, 3}),
        BitWriter().U32(0).U32(0).Sized(Bytes(5)).U32(0).U32(0),
        BitWriter().U32(0xFFFFFFFF).Append(Bytes(40))}) {
    EXPECT_EQ(LoadCommonData(check.GetPlugin(), tables.Data()), -1);
  }
}

TEST(MultiLangAdmin, MakesQueryKeysOfTheKeysBehindTheNames) {
  // The country starts at bit 27 and the state's number at bit 18, with the city's number divided
  // by 5 below. CA and CALIFORNIA both carry 3, so they share kCa.
  constexpr uint32_t kUsa = 1 << 27;
  constexpr uint32_t kCa = kUsa | 3 << 18;
  constexpr uint32_t kCo = kUsa | 300 << 18;
  // San Jose has 14 and SALIDA 10, both giving 2, while SAN has 20 and gives 4, so the prefix SA
  // yields two keys and not three. With 1 in front, whole names of city and state are needed,
  // whatever their case. Without a state, a text starting with 2 uses state 0, but one starting
  // with 3 gives a key for each state. An empty country gives one key for each country and passes
  // over the other names.
  const struct {
    const char* szText;
    Keys vKeys;
  } cases[] = {{"1,!X!Y", {0, kUsa}},
               {"1,USA!san jose!ca", {kCa | 2}},
               {"1,USA!SAN!CALIFORNIA", {kCa | 4}},
               {"1,USA!DENVER!CO", {kCo | 0x80FF / 5}},
               {"1,USA!SAN J!CA", {}},
               {"1,USA!SAN!C", {}},
               {"1,USA!SAN!", {}},
               {"1,USA!!CA", {}},
               {"2,USA!!", {kCa, kCo}},
               {"2,USA!!CAL", {kCa}},
               {"2,USA!SA!", {kUsa | 2, kUsa | 4}},
               {"2,USA!SA!C", {kCa | 2, kCa | 4, kCo | 2, kCo | 4}},
               {"3,USA!SAL!", {kCa | 2, kCo | 2}},
               {"2,CAN!SA!C", {}},
               {"2,MEX!!", {}},
               {"2,USA", {}},
               {nullptr, {}}};
  EncodingCheck<Plugin> check(Tables());
  for (const auto& c : cases) {
    EXPECT_EQ(KeysOfQuery(check.GetPlugin(), c.szText), c.vKeys) << (c.szText ? c.szText : "null");
  }
}

TEST(MultiLangAdmin, GivesTheLowestOfTooManyKeys) {
  Plugin plugin;
  ASSERT_GT(LoadCommonData(plugin, MultiLangAdminWriter(ManyPlaces()).CommonData()), 0);
  const Keys vKeys = KeysOfQuery(plugin, "2,USA!C!S");
  // The 600 cities make 120 groups, 1 to 120. States 1 to 8 take 8 * 120 = 960 keys, and the 40
  // left over go to state 9. USA is the sole country and so has number 0.
  ASSERT_EQ(vKeys.size(), 1000u);
  EXPECT_EQ(vKeys.front(), 1u << 18 | 1);
  EXPECT_EQ(vKeys.back(), 9u << 18 | 40);
}

TEST(MultiLangAdmin, LooksUpTheIndexesOfWholeNames) {
  EncodingCheck<Plugin> check(Tables());
  const Plugin& plugin = check.GetPlugin();
  uint32_t nIndex = 0;
  // These are ids by sorted order, not the numbers behind the names: CALIFORNIA is 2 though it
  // carries 3.
  EXPECT_TRUE(plugin.GetStateIndexByString(1, "CALIFORNIA", nIndex) && nIndex == 2);
  EXPECT_TRUE(plugin.GetCityIndexByString("SAN", nIndex) && nIndex == 3);
  EXPECT_TRUE(plugin.GetSubCityIndexByString("ALVISO", nIndex) && nIndex == 1);
  EXPECT_FALSE(plugin.GetStateIndexByString(2, "CA", nIndex));
  // SAL is a mere prefix of SALIDA, and a prefix is not enough here.
  EXPECT_FALSE(plugin.GetCityIndexByString("SAL", nIndex));
}

TEST(MultiLangAdmin, TellsPlacesApartHoweverItRemembersThem) {
  std::vector<PlaceNames> vPlaces = ManyPlaces();
  // Its entry is that of the first place.
  vPlaces[1] = {{"CAN", "ON", "C0", "", "ENG"}};
  const MultiLangAdminWriter writer(vPlaces);
  Plugin plugin;
  ASSERT_GT(LoadCommonData(plugin, writer.CommonData()), 0);

  MultiLangAdminSection value(nullptr, plugin);
  for (size_t i = 0; i < 100; ++i) {
    // Mixes a new place with older ones and with the first three, so 10 is followed by 5 and 1.
    // Places 0 and 1 differ in the country alone, so areas remembered by their entry without the
    // country would be mixed up.
    for (const size_t nPlace : {i, i / 2, i % 3}) {
      ASSERT_GT(value.FromVesk({}, writer.Record(vPlaces[nPlace]).Data().data(), 0, 0), 0);
      ASSERT_EQ(AreasOf(value), vPlaces[nPlace]) << i;
      ASSERT_EQ(value.GetAdminKey(), writer.AdminKey(vPlaces[nPlace]));
    }
  }
}

TEST(MultiLangAdmin, IsFoundThroughTheIndexUnderEachName) {
  std::vector<PlaceNames> vPlaces = ManyPlaces();
  // One place with different city names in two languages must be found under both. The next place
  // shares the name LUIK in another country and must not turn up with it.
  vPlaces[0] = {{"BEL", "WA", "LUIK", "", "DUT"}, {"BEL", "WA", "ALIEGE", "EST", "FRE"}};
  vPlaces[1] = {{"USA", "S7", "LUIK", "", "ENG"}};
  const MultiLangAdminWriter writer(vPlaces);
  std::vector<FiledValue> vValues;
  for (const PlaceNames& place : vPlaces) {
    vValues.push_back({writer.Record(place), writer.IndexKeys(place)});
  }
  OneAttributeMap map(&Plugin::_instance, writer.Attribute(), vValues);
  EXPECT_THAT(map.Find("1,BEL!LUIK!WA"), ElementsAre(0));
  EXPECT_THAT(map.Find("2,BEL!ALI!"), ElementsAre(0));
  EXPECT_THAT(map.Find("2,BEL!!W"), ElementsAre(0));
  EXPECT_THAT(map.Find("1,USA!LUIK!S7"), ElementsAre(1));
  // 345 % 20 is 5, hence state S5.
  EXPECT_THAT(map.Find("1,USA!C345!S5"), ElementsAre(345));

  auto* pValue = map.Reader().GetAttribute<MultiLangAdminSection>(map.Id(1), "Admin Info");
  // A value read from one feature takes over the areas of another and drops its own.
  EXPECT_EQ(pValue->FromFeature(map.Id(0)), VESK_OK);
  EXPECT_EQ(AreasOf(*pValue), vPlaces[0]);
}

TEST(MultiLangAdmin, IsRebuiltOnlyFromAreasWithLanguages) {
  const PlaceNames place = {{"USA", "CA", "SAN JOSE", "", "ENG"}};
  // No tables are loaded, as the names come straight from the other value.
  const Plugin plugin;
  OneAttributeMap areas(&AdminAreaStdImpl::_instance, AttributeOf<AdminAreaStdImpl>("Admin Info"),
                        {{AdminAreaRecord(place)}});
  MultiLangAdminSection value(&areas.Reader(), plugin);
  EXPECT_EQ(value.FromFeature(areas.Id(0)), VESK_OK);
  EXPECT_EQ(AreasOf(value), place);

  // This text encoding is given no languages, and without them the areas cannot be rebuilt.
  OneAttributeMap texts(&AdminAreaInfoStdImpl::_instance,
                        AttributeOf<AdminAreaInfoStdImpl>("Admin Info"),
                        {{AdminInfoRecord({place[0].GetAdmin()})}});
  EXPECT_EQ(MultiLangAdminSection(&texts.Reader(), plugin).FromFeature(texts.Id(0)),
            VESK_INTERNAL_ERROR);
}

}  // namespace
}  // namespace test
