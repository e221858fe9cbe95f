/*
 * Checks how three encodings of street names turn a query or a stored street into index keys, and
 * that queries find the streets filed under them. The Version template drives a plugin in two
 * ways: directly, on an instance loaded with hand-made tries, and through a map that it writes and
 * reads back. Areas must go into set 0 of that map, before the streets, because a street points to
 * its area by set and number. Keys follow from the sorted position of a name, counted from 1, so
 * adding a name to a trie shifts the expected numbers.
 */
#include <gmock/gmock.h>

#include "common/attr/address/attr_admin_area_info.h"
#include "engine/query/result_set.h"
#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/geocode_attr/multi_lang_admin_section_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v1_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v2_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v3_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/multi_lang_admin_writer.h"
#include "support/plugin/street_name_writer.h"
#include "utility/pinyin/pinyin_util.h"

namespace test {
namespace {

using Keys = std::vector<uint32_t>;
using Names = std::set<std::string>;

// An "Admin Info" of the older kind that is only its key.
class BareAdminIndex : public EncodedValue<AttrAdminAreaInfoIndex> {
 public:
  using EncodedValue::EncodedValue;
  const char* GetValueString() const override { return ""; }
  int GetAdminCount() const override { return 1; }
  const Admin& GetAdmin(int) const override { return m_admin; }
  uint32_t GetAdminIndex() const override { return m_nKey; }

 private:
  // Returns the number of bits taken, 32, which has to agree with the FixedWidth<32> of the
  // encoding below.
  int Decode(RecordCursor& in) override {
    m_nKey = in.U32();
    return in.BitsRead();
  }

  Admin m_admin;
  uint32_t m_nKey = 0;
};

class BareAdminIndexImpl : public Encoding<BareAdminIndexImpl, BareAdminIndex, FixedWidth<32>> {
 public:
  static constexpr EncodingId kId{"BareAdminIndex", 0x03000000};
};

// The areas of the maps below. All are in the state with the key 1; only one has a trie.
enum AreaIndex : uint32_t { kWithoutTrie, kWithoutAdminInfo, kWithTrie, kNoArea };

struct Street {
  AreaIndex eArea;
  std::string strName;       // empty for none
  std::optional<Keys> keys;  // none when KeysForAttribute fails
};

// One version's plugin with given tries, and maps of streets in its encoding.
template <class Plugin>
class Version {
 public:
  // This instance gets the tries but word tables built from no names. The streets of a map are
  // decoded with the map's own common data, which AddStreets builds around the same tries, so
  // entry numbers agree on both sides.
  explicit Version(Bytes indexBlock) : m_indexBlock(std::move(indexBlock)) {
    EXPECT_GT(LoadCommonData(m_plugin, CommonData(TokenNameWriter({}))), 0);
  }

  Plugin& GetPlugin() { return m_plugin; }
  VeskReader& Reader() { return m_data.Reader(); }

  // Cuts a full-size buffer to the returned count, so a comparison covers the order of the keys
  // too.
  Keys QueryKeys(const std::string& strQuery) {
    Keys keys(kMaxIndexKeys);
    keys.resize(m_plugin.KeysForQuery(strQuery.c_str(), keys.data()));
    return keys;
  }

  // Files the streets under their expected keys, and expects that the plugin gives the same.
  void CheckStreetKeys(const std::vector<Street>& vStreets, const char* szType = "ST") {
    // A failed assertion in File leaves just File itself; without this check the loop would run on
    // a map that did not open.
    ASSERT_NO_FATAL_FAILURE(File(vStreets, szType));
    // The streets are in the set added last, and street i of the list is feature i there.
    const SetWriter& set = m_map.Sets().back();
    for (uint32_t i = 0; i < vStreets.size(); ++i) {
      std::optional<Keys> keys = Keys(kMaxIndexKeys);
      const int nKeys = m_plugin.KeysForAttribute(&Reader(), set.Id(i), keys->data());
      // A negative count becomes nullopt and 0 an empty list, so a failure never compares equal to
      // a street without keys.
      nKeys < 0 ? keys.reset() : keys->resize(nKeys);
      EXPECT_EQ(keys, vStreets[i].keys) << "street " << i;
    }
  }

  // Files the streets under their keys, as a map writer did, in the map's last set.
  void File(const std::vector<Street>& vStreets, const char* szType = "ST") {
    AddAreas(m_map.AddSet({"AD"}));
    AddStreets(m_map.AddSet({szType}), vStreets);
    m_data.Register<Plugin>();
    m_data.Register<VeskFeatIdImpl>();
    // Both kinds of admin encoding are registered, though a map holds one of them, chosen by
    // Plugin in AddAreas.
    m_data.Register<MultiLangAdminSectionImpl>();
    m_data.Register<BareAdminIndexImpl>();
    ASSERT_EQ(m_data.Open(m_map), VESK_OK);
  }

  // Returns a set, so a street hit through two of its keys shows once.
  Names Find(const std::string& strQuery) {
    ResultSet hits;
    Reader().Query(hits, FeatType("ST"), false, "Street Name", strQuery.c_str(), "");
    Names names;
    for (FeatureId id; hits.Next(true);) {
      hits.GetFeatureId(id);
      names.insert(m_data.Reader().GetAttribute<AttrSingleName>(id, "Street Name")->GetName());
    }
    return names;
  }

 private:
  // The index block follows the compression block directly. Its form depends on the version: V1
  // takes tries of names and then of initials, V2 one block of tries, V3 tries and then the list.
  Bytes CommonData(const TokenNameWriter& tokens) const {
    return BitWriter().Append(StreetCompressionBlock(tokens)).Append(m_indexBlock).Data();
  }

  static void AddAreas(SetWriter& set) {
    const PlaceNames place = {{"USA", "OH", "ADA", "", "ENG"}};
    const MultiLangAdminWriter admins({place});
    constexpr bool kOld = std::is_same_v<Plugin, StreetNameLzTrieV1Impl>;
    const int nInfo =
        set.AddAttribute(kOld ? AttributeOf<BareAdminIndexImpl>("Admin Info") : admins.Attribute());
    // Features 0 to 2 must match the enum, so the feature is added before the test for
    // kWithoutAdminInfo; skipping it altogether would move kWithTrie from 2 to 1.
    for (uint32_t i = 0; i < kNoArea; ++i) {
      set.AddFeature(BinPoint(0, 0));
      if (i == kWithoutAdminInfo) continue;
      set.Put(i, nInfo, kOld ? BitWriter().U32(0x41004000) : admins.Record(place));
    }
  }

  void AddStreets(SetWriter& set, const std::vector<Street>& vStreets) const {
    std::vector<std::string> vNames;
    for (const Street& street : vStreets) vNames.push_back(street.strName);
    // The tables are built from the whole list of names first, because the records refer to the
    // tables in the common data.
    const TokenNameWriter tokens(vNames);
    const int nName = set.AddAttribute(AttributeOf<Plugin>("Street Name", CommonData(tokens)));
    const int nArea = set.AddAttribute(AttributeOf<VeskFeatIdImpl>("Ad Id"));
    for (const auto& [eArea, strName, keys] : vStreets) {
      const uint32_t nStreet = set.AddFeature(BinPoint(0, 0));
      BitWriter name;
      // An empty name writes no record, which is not the same as a record that holds an empty
      // name.
      if (!strName.empty()) {
        set.Put(nStreet, nName, tokens.Write(name, strName), keys.value_or(Keys()));
      }
      if (eArea != kNoArea) set.Put(nStreet, nArea, BitWriter().Id({0, eArea}));
    }
  }

  Bytes m_indexBlock;
  Plugin m_plugin;
  MapWriter m_map;
  TestDataset m_data;
};

constexpr int kExact = 1;
constexpr int kPrefix = 2;

// Builds ten fields: type, area set, area, name, four zeros, admin key and single-byte mode. Exact
// MAIN in area 2 gives "1,0,2,MAIN,0,0,0,0,0,0"; without an area both area fields stay empty, as
// in "1,,,MAIN,0,0,0,0,0,0".
std::string Query(int nType, AreaIndex eArea, const std::string& strName, uint32_t nAdminKey = 0,
                  int nSingleByte = 0) {
  const std::string strArea = eArea == kNoArea ? "," : "0," + std::to_string(eArea);
  return std::to_string(nType) + "," + strArea + "," + strName + ",0,0,0,0," +
         std::to_string(nAdminKey) + "," + std::to_string(nSingleByte);
}

Bytes Joined(Bytes first, const Bytes& second) {
  AppendBytes(first, second);
  return first;
}

// The first list is the global trie, with OAK ROAD as 1 and OAK ROADWAY as 2. The second gives
// area 2 its own trie, from ELM STREET as 1 to WEST as 4.
Bytes NormalTries() {
  return StreetTriesBlock({"OAK ROAD", "OAK ROADWAY"},
                          {{kWithTrie, {"ELM STREET", "MAIN", "MAIN STREET", "WEST"}}});
}

// The list numbers the names of both tries in one row, so OAK ROAD is 1 in the global trie but 4
// here.
Bytes V3Tries() {
  return Joined(NormalTries(), StreetListBlock({"ELM STREET", "MAIN", "MAIN STREET", "OAK ROAD",
                                                "OAK ROADWAY", "WEST"}));
}

// The 5 stands at bit 18, where a later query puts its 1; bits above and below it are set as well.
constexpr uint32_t kStateFive = 3u << 27 | 5 << 18 | 77;

// An area's key is its number times 0x1000 plus the entry number: MAIN STREET, entry 3 in area 2,
// is 0x2003. "n main st" gets there because the direction is dropped and ST is spelled out.
TEST(StreetNameKeys, AreTheSameInV2AndV3ForAQueryWithAnArea) {
  // Where no entry matches the whole text, the longest entry at its start counts, so MAINE gives
  // MAIN; no entry starts MAI, so the exact query finds nothing. An area with a trie does not turn
  // to the global one, hence no key for OAK ROAD, while an area without a trie does. The last two
  // rows have an unknown type and a field too few.
  const std::pair<std::string, Keys> cases[] = {
      {Query(kExact, kWithTrie, "n main st"), {0x2003}},
      {Query(kExact, kWithTrie, "MAIN STREET FOO"), {0x2003}},
      {Query(kExact, kWithTrie, "MAINE"), {0x2002}},
      {Query(kExact, kWithTrie, "MAI"), {}},
      {Query(kExact, kWithTrie, ""), {}},
      {Query(kExact, kWithTrie, "OAK ROAD"), {}},
      {Query(kPrefix, kWithTrie, "MAI"), {0x2002, 0x2003}},
      {Query(kPrefix, kWithTrie, "ELM STREET FOO"), {0x2001}},
      {Query(kExact, kWithoutTrie, "oak rd"), {0xFFFF0001}},
      {Query(kPrefix, kWithoutTrie, "OAK", kStateFive), {0xFFFFA001, 0xFFFFA002}},
      {Query(3, kWithTrie, "MAIN"), {}},
      {"1,0,2,MAIN,0,0,0,0,0", {}}};
  // The list that V3 gets in addition must not change its answers to queries with an area.
  Version<StreetNameLzTrieV2Impl> v2(NormalTries());
  Version<StreetNameLzTrieV3Impl> v3(V3Tries());
  for (const auto& [strQuery, keys] : cases) {
    EXPECT_EQ(v2.QueryKeys(strQuery), keys) << strQuery;
    EXPECT_EQ(v3.QueryKeys(strQuery), keys) << strQuery;
  }
  EXPECT_EQ(v3.GetPlugin().KeysForQuery(nullptr, nullptr), 0);
}

TEST(StreetNameKeys, ComeFromTheListOrTheGlobalTrieWithoutAnArea) {
  Version<StreetNameLzTrieV3Impl> v3(V3Tries());
  // The high bit marks a position in V3's list, where MAIN is 2 and MAIN STREET is 3.
  EXPECT_EQ(v3.QueryKeys(Query(kPrefix, kNoArea, "mai")), (Keys{0x80000002, 0x80000003}));
  EXPECT_EQ(v3.QueryKeys(Query(kExact, kNoArea, "main")), Keys{0x80000002});
  EXPECT_EQ(v3.QueryKeys(Query(kExact, kNoArea, "zzz")), Keys{});

  // V2 has no list and turns to the global trie. With admin key 0 the prefix query gives nothing
  // there, while the exact one still gets its key.
  Version<StreetNameLzTrieV2Impl> v2(NormalTries());
  EXPECT_EQ(v2.QueryKeys(Query(kPrefix, kNoArea, "OAK")), Keys{});
  EXPECT_EQ(v2.QueryKeys(Query(kPrefix, kNoArea, "OAK RD", kStateFive)), Keys{0xFFFFA001});
  EXPECT_EQ(v2.QueryKeys(Query(kExact, kNoArea, "OAK ROADWAY FOO")), Keys{0xFFFF0002});
}

TEST(StreetNameKeys, StopAtTheLimitAndOverlapInLargeAreas) {
  Names names;
  // A10000 to A14999 make 5000 entries, more than the buffer holds.
  for (int i = 10000; i < 15000; ++i) names.insert("A" + std::to_string(i));
  Version<StreetNameLzTrieV3Impl> v3(
      Joined(StreetTriesBlock({}, {{kWithTrie, names}}), StreetListBlock(names)));
  // The keys start at the first match and stop when the buffer is full, so the last one belongs to
  // entry kMaxIndexKeys.
  EXPECT_EQ(v3.QueryKeys(Query(kPrefix, kWithTrie, "A1")).back(), 0x2000u + kMaxIndexKeys);
  EXPECT_EQ(v3.QueryKeys(Query(kPrefix, kNoArea, "A1")).back(), 0x80000000u + kMaxIndexKeys);
  // A14096 is entry 14096 - 10000 + 1 = 4097, or 0x1001, and 0x2000 + 0x1001 is 0x3001. Entry 1 of
  // area 3 would have the same key, so areas overlap from 4096 entries on.
  EXPECT_EQ(v3.QueryKeys(Query(kExact, kWithTrie, "A14096")), Keys{0x3001});
}

TEST(StreetNameKeys, LookupsTellWhenTheyUsedTheGlobalTrie) {
  Version<StreetNameLzTrieV3Impl> v3(V3Tries());
  const StreetNameLzTrieV3Impl& plugin = v3.GetPlugin();
  // A lookup may overwrite the key, so the order of the calls below matters.
  uint32_t nKey = kWithTrie;
  EXPECT_EQ(plugin.QueryPrefix(nKey, "MAIN STRE"), "MAIN");
  EXPECT_EQ(plugin.QueryEnrtyIndexRange(nKey, "OAK"), IdRange());
  EXPECT_EQ(plugin.QueryEntryIndex(nKey, "MAIN"), 2);
  nKey = kWithoutTrie;
  // The entry lookup does not fall back to the global trie by itself. The range lookup does, and
  // reports it by setting the key to 0x7FFFFFFF; with that key the entry lookup finds OAK ROAD.
  EXPECT_EQ(plugin.QueryEntryIndex(nKey, "OAK ROAD"), -1);
  EXPECT_EQ(plugin.QueryEnrtyIndexRange(nKey, "OAK"), (IdRange{1, 2}));
  EXPECT_EQ(nKey, 0x7FFFFFFFu);
  EXPECT_EQ(plugin.QueryEntryIndex(nKey, "OAK ROAD"), 1);

  // The cut is at the first colon, not the last.
  std::string strName = "RUE:FRE:X";
  StreetNameLzTrieV3Impl::TrimLangMark(strName);
  EXPECT_EQ(strName, "RUE");
}

// A street gets its area key and its list key. Oak Rd is not in the trie of area 2 and so gets
// neither, although the list has it as 4. A street without an area succeeds with no keys, but one
// without a name, or in an area without admin info, fails. The set type is "Alley" in place of
// "ST", and the keys come all the same.
TEST(StreetNameKeys, V3FilesAStreetOfAnyTypeWithinItsAreaAndInTheList) {
  Version<StreetNameLzTrieV3Impl>(V3Tries()).CheckStreetKeys(
      {{kWithTrie, "N Main St", Keys{0x2003, 0x80000003}},
       {kWithTrie, "West", Keys{0x2004, 0x80000006}},
       {kWithoutTrie, "Oak Rd", Keys{0xFFFFE001, 0x80000004}},
       {kWithTrie, "Oak Rd", Keys{}},
       {kNoArea, "Main", Keys{}},
       {kWithTrie, "", std::nullopt},
       {kWithoutAdminInfo, "Oak Rd", std::nullopt}},
      "Alley");
}

TEST(StreetNameKeys, V2FindsTheStreetsThatItFiles) {
  Version<StreetNameLzTrieV2Impl> v2(NormalTries());
  v2.CheckStreetKeys({{kWithTrie, "N Main St", Keys{0x2003}},
                      {kWithTrie, "Elm St", Keys{0x2001}},
                      {kWithoutTrie, "Oak Rd", Keys{0xFFFFE001}},
                      {kWithoutAdminInfo, "Oak Rd", std::nullopt}});
  EXPECT_EQ(v2.Find(Query(kPrefix, kWithTrie, "mai")), Names{"N Main St"});
  // The query has to name the area's state, 1 at bit 18, to reach the key 0xFFFFE001 under which
  // the street is filed.
  EXPECT_EQ(v2.Find(Query(kExact, kWithoutTrie, "oak road", 1 << 18)), Names{"Oak Rd"});
}

// The earlier list of street types read CT as COURTS and PKWY as PARKWAYS, and the tries and keys
// of the maps written with it stay so.
TEST(StreetNameKeys, FindCourtsAndParkwaysTypedEitherWayInMapsOfTheEarlierList) {
  // In sorted order ELM COURT is 1, ELM COURTS 2, OAK PARKWAYS 3 and PARKWAY COURTS 4.
  const Names names = {"ELM COURT", "ELM COURTS", "OAK PARKWAYS", "PARKWAY COURTS"};
  // Elm Ct is filed as ELM COURTS, entry 2. File stores these keys as given, without comparing
  // them to what KeysForAttribute returns, and the V2 map receives the list keys too.
  const std::vector<Street> vStreets = {{kWithTrie, "Elm Court", Keys{0x2001, 0x80000001}},
                                        {kWithTrie, "Elm Ct", Keys{0x2002, 0x80000002}},
                                        {kWithTrie, "Oak Pkwy", Keys{0x2003, 0x80000003}},
                                        {kWithTrie, "Parkway Ct", Keys{0x2004, 0x80000004}}};
  const Names elm = {"Elm Court", "Elm Ct"};
  // "ct" and "Court" find both Elm streets, while "cts" is plural alone and finds one. If the
  // words of the last query were tried in both readings, the spellings would double with each
  // word, to 1,048,576 after twenty; the query still has to end, without a match.
  const std::pair<std::string, Names> cases[] = {
      {Query(kExact, kWithTrie, "elm ct"), elm},
      {Query(kExact, kWithTrie, "Elm Court"), elm},
      {Query(kPrefix, kWithTrie, "ELM CT"), elm},
      {Query(kExact, kWithTrie, "n elm ct"), elm},
      {Query(kExact, kWithTrie, "elm cts"), {"Elm Ct"}},
      {Query(kExact, kWithTrie, "oak pkwy"), {"Oak Pkwy"}},
      {Query(kExact, kWithTrie, "Oak Parkway"), {"Oak Pkwy"}},
      {Query(kPrefix, kWithTrie, "parkway court"), {"Parkway Ct"}},
      {Query(kExact, kWithTrie, "pkwy ct"), {"Parkway Ct"}},
      {Query(kExact, kWithTrie,
             "ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct ct"),
       {}}};
  Version<StreetNameLzTrieV2Impl> v2(StreetTriesBlock({}, {{kWithTrie, names}}));
  Version<StreetNameLzTrieV3Impl> v3(
      Joined(StreetTriesBlock({}, {{kWithTrie, names}}), StreetListBlock(names)));
  ASSERT_NO_FATAL_FAILURE(v2.File(vStreets));
  ASSERT_NO_FATAL_FAILURE(v3.File(vStreets));
  for (const auto& [strQuery, found] : cases) {
    EXPECT_EQ(v2.Find(strQuery), found) << strQuery;
    EXPECT_EQ(v3.Find(strQuery), found) << strQuery;
  }
  // Without an area both spellings are looked up in the list, as 0x80000001 and 0x80000002.
  EXPECT_EQ(v3.Find(Query(kExact, kNoArea, "elm ct")), elm);
  EXPECT_EQ(v3.Find(Query(kPrefix, kNoArea, "elm ct")), elm);
  EXPECT_EQ(v3.QueryKeys(Query(kExact, kWithTrie, "elm ct")), (Keys{0x2001, 0x2002}));
  // The prefix ELM COURT already covers ELM COURTS, so both readings reach entry 2, yet its key
  // comes once.
  EXPECT_EQ(v3.QueryKeys(Query(kPrefix, kWithTrie, "elm ct")), (Keys{0x2001, 0x2002}));
}

TEST(StreetNameKeys, V1FindsStreetsByNameAndByInitials) {
  const TempDir folder;
  const std::string strReadings =
      folder.WriteText("readings", "中 zhong\n路 lu\n行 xing|hang\n乐 le|yue|zhao\n");
  // The readings decide the initials and must be set before keys are asked for: 行 reads xing or
  // hang, so 行路 has the initials XL and HL.
  PinyinUtil::SetPinyinUtilParam(nullptr, strReadings.c_str());
  // Names and initials share one numbering. Area 2 has four names, in byte order ELM ST, É, 乐路 and
  // 行路, so HL, LL, XL and ZL are 5 to 8. In the global tries 中路 is 1 and ZL is 2.
  Version<StreetNameLzTrieV1Impl> v1(
      Joined(StreetTriesBlock({"中路"}, {{kWithTrie, {"ELM ST", "É", "乐路", "行路"}}}),
             StreetTriesBlock({"ZL"}, {{kWithTrie, {"HL", "LL", "XL", "ZL"}}})));
  // The name's key comes first, then the initials in the order of the readings, so XL (7) stands
  // before HL (5). For 乐路 the readings give LL, YL and ZL; YL is no entry, and ZL is not reached
  // although it is one.
  v1.CheckStreetKeys({{kWithTrie, "行路", Keys{0x2004, 0x2007, 0x2005}},
                      {kWithTrie, "乐路", Keys{0x2003, 0x2006}},  // stops at "YL"
                      {kWithTrie, "É", Keys{0x2002}},
                      {kWithTrie, "ELM ST", Keys{0x2001}},
                      {kWithoutTrie, "中路", Keys{0xFFFFE001, 0xFFFFE002}},
                      {kWithoutAdminInfo, "中路", std::nullopt}});

  // The last field chooses what is searched: 1 means the initials, while 0 and 2 do not, so "hl"
  // finds 行路 with 1 alone.
  const std::pair<std::string, Names> cases[] = {
      {Query(kExact, kWithTrie, "elm st"), {"ELM ST"}},
      {Query(kPrefix, kWithTrie, "行"), {"行路"}},
      {Query(kExact, kWithTrie, "hl", 0, 1), {"行路"}},
      {Query(kPrefix, kWithTrie, "l", 0, 1), {"乐路"}},
      {Query(kPrefix, kNoArea, "z", 0x41000000, 1), {"中路"}},
      {Query(kExact, kWithTrie, "hl", 0, 0), {}},
      {Query(kExact, kWithTrie, "hl", 0, 2), {}}};
  for (const auto& [strQuery, names] : cases) EXPECT_EQ(v1.Find(strQuery), names) << strQuery;
  EXPECT_EQ(v1.GetPlugin().QueryPinyinEntryIndex(kWithTrie, "XL"), 7);
  EXPECT_EQ(v1.GetPlugin().QueryPinyinEntryIndex(kWithTrie, "YL"), -1);
}

TEST(StreetNameValue, CopiesANameOfAnotherEncodingEvenWhenItIsEmpty) {
  MapWriter map;
  SetWriter& set = map.AddSet({"ST"});
  const int nName = set.AddAttribute(AttributeOf<SingleNameV3Impl>("Street Name"));
  for (const char* szName : {"Elm St", ""}) {
    set.Put(set.AddFeature(BinPoint(0, 0)), nName,
            BitWriter().TerminatedText(szName).TerminatedText("eng"));
  }
  const uint32_t nNameless = set.AddFeature(BinPoint(0, 0));
  TestDataset data;
  data.Register<SingleNameV3Impl>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  // The plugin has no common data loaded, as the name comes from the map's own encoding. An empty
  // name is a value and succeeds; a feature without a record fails.
  const StreetNameLzTrieV3Impl plugin;
  StreetNameLzTrieV3 name(&data.Reader(), plugin);
  EXPECT_EQ(name.FromFeature(set.Id(0)), VESK_OK);
  EXPECT_STREQ(name.GetName(), "Elm St");
  EXPECT_EQ(name.FromFeature(set.Id(1)), VESK_OK);
  EXPECT_STREQ(name.GetName(), "");
  EXPECT_EQ(name.FromFeature(set.Id(nNameless)), VESK_INTERNAL_ERROR);
}

}  // namespace
}  // namespace test
