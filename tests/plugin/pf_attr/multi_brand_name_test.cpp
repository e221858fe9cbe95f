/*
 * Checks three encodings of a brand whose names fall into three groups. Two of them store plain
 * text and the positions where the second and third group start; V2 stores group sizes, names and
 * tags as codes, whose tables CodedNames writes into the common data. V2 is found through prefix
 * buckets of word starts, V3 through the numbered words of a trie.
 */
#include <gtest/gtest.h>

#include "plugin/pf_attr/multi_brand_name_std_impl.h"
#include "plugin/pf_attr/multi_brand_name_v2_impl.h"
#include "plugin/pf_attr/multi_brand_name_v3_impl.h"
#include "self_filed_map.h"
#include "support/plugin/prefix_block_writer.h"
#include "support/utility/code_writers.h"
#include "support/utility/name_writer.h"
#include "support/utility/word_trie_writer.h"

namespace {

using namespace test;
using Counter = MultiBrandNameV2Impl::NameCounter;
using Texts = std::vector<std::string>;

// The three groups, each name in its text form.
std::vector<Texts> Groups(const AttrBrandName& brand) {
  std::vector<Texts> vGroups;
  for (const auto get : {&AttrBrandName::GetON, &AttrBrandName::GetAN, &AttrBrandName::GetTN}) {
    const SingleName* pNames = nullptr;
    const uint32_t nNames = (brand.*get)(&pNames);
    // A group without names must give a null pointer and not a position inside the list.
    EXPECT_EQ(pNames == nullptr, nNames == 0);
    vGroups.emplace_back();
    for (uint32_t i = 0; i < nNames; ++i) vGroups.back().push_back(pNames[i].ToString());
  }
  return vGroups;
}

// Names before nFirstAlternate form the first group, those from there up to nFirstTrade the
// second, and the rest the third; 1 and 1 with three names give sizes 1, 0 and 2.
BitWriter Plain(uint32_t nFirstAlternate, uint32_t nFirstTrade, const Texts& vNames) {
  BitWriter record;
  record.Align().U8(static_cast<uint32_t>(vNames.size())).U8(nFirstAlternate).U8(nFirstTrade);
  for (const std::string& strName : vNames) record.TerminatedText(strName).TerminatedText("eng");
  return record;
}

Bytes SizedTrie(const std::set<std::string>& words) {
  return BitWriter().Sized(WriteListTrie(words)).Data();
}

class CodedNames {
 public:
  explicit CodedNames(const std::vector<Counter>& vCounters) : m_counters(vCounters) {}

  // Fine keys 0 to 2, and the coarse key 3.
  Bytes CommonData(const Texts& vTags) const {
    return CommonData(vTags, m_counters.Table(), m_names.Block());
  }

  static Bytes CommonData(const Texts& vTags, const Bytes& counters, const Bytes& codec) {
    PrefixBlockWriter block(5);
    const uint32_t nCoarse = block.AddPrefixTable({{""}});
    const uint32_t nFine = block.AddPrefixTable({{""}, {"C"}, {"D"}});
    BitWriter data;
    data.Append(block.Finish({1, 4, nCoarse, nFine})).Sized(counters).Append(codec);
    data.U32(static_cast<uint32_t>(vTags.size()));
    for (const std::string& strTag : vTags) data.TerminatedText(strTag);
    return data.Data();
  }

  // The counter code comes first because it tells how many names follow; each name is followed by
  // its tag index.
  BitWriter Record(Counter counter, const std::vector<std::pair<std::string, uint32_t>>& vNames,
                   uint32_t nTagBits) const {
    BitWriter record;
    m_counters.Write(record, counter);
    for (const auto& [strName, nTag] : vNames) m_names.Write(record, strName).Bits(nTag, nTagBits);
    return record;
  }

  HuffmanWriter<Counter> m_counters;
  NameWriter m_names{{"Blue Door", "Cafe", "Deli"}, {"Door"}};
};

TEST(MultiBrandName, PlainRecordsHoldThreeGroups) {
  EncodingCheck<MultiBrandNameStdImpl> check;
  EXPECT_STREQ(check.GetPlugin().TypeName(), "multi brand name");
  const BitWriter record = Plain(1, 1, {"A", "B", "C"});
  const MultiBrandNameStd& brand = check.Decode(record);
  EXPECT_EQ(Groups(brand), (std::vector<Texts>{{"A:eng"}, {}, {"B:eng", "C:eng"}}));
  EXPECT_EQ(brand.GetRelevance("A"), -1);
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_EQ(Groups(check.Decode(Plain(0, 0, {}))), std::vector<Texts>(3));
}

TEST(MultiBrandName, PlainRecordsRefuseGroupsOutOfOrderOrBeyondTheListButMeasureThem) {
  EncodingCheck<MultiBrandNameStdImpl> check;
  EncodingCheck<MultiBrandNameV3Impl> indexed(SizedTrie({"A"}));
  // The second group must not start after the third, nor the third beyond the count. The cases
  // break the order, the upper bound, and the bound for both starts, yet the texts still give the
  // length of the record.
  for (const BitWriter& record : {Plain(1, 0, {"A"}), Plain(1, 2, {"A"}), Plain(2, 2, {"A"})}) {
    EXPECT_TRUE(check.RejectsAlone(record)) << record.BitCount();
    EXPECT_TRUE(indexed.RejectsAlone(record)) << record.BitCount();
  }
}

TEST(MultiBrandName, V2DecodesCodedNamesAndSortedTags) {
  const CodedNames coded({{1, 1, 1}, {1, 0, 0}, {200, 100, 0}});
  // Sorting and dropping the repeat gives eng 0, fre 1 and ger 2, so index 3 names no tag. The
  // width still follows the four listed tags: 3 bits.
  EncodingCheck<MultiBrandNameV2Impl> check(coded.CommonData({"ger", "eng", "fre", "eng"}));
  const BitWriter record = coded.Record({1, 1, 1}, {{"Blue Door", 0}, {"Cafe", 2}, {"Deli", 3}}, 3);
  const MultiBrandNameV2& brand = check.Decode(record);
  EXPECT_EQ(Groups(brand), (std::vector<Texts>{{"Blue Door:eng"}, {"Cafe:ger"}, {"Deli"}}));
  EXPECT_EQ(brand.GetRelevance("Deli"), 100);
  EXPECT_EQ(check.Copy(record), record.Data());

  const std::vector<std::pair<std::string, uint32_t>> vMany(300, {"Cafe", 1});
  EXPECT_EQ(Groups(check.Decode(coded.Record({200, 100, 0}, vMany, 3)))[1], Texts(100, "Cafe:fre"));
}

TEST(MultiBrandName, V2SpendsNoBitsOnWhatHasNoAlternative) {
  const CodedNames coded({{1, 0, 0}});
  EncodingCheck<MultiBrandNameV2Impl> oneTag(coded.CommonData({"eng"}));
  EXPECT_EQ(Groups(oneTag.Decode(coded.Record({1, 0, 0}, {{"Cafe", 0}}, 0)))[0], Texts{"Cafe:eng"});

  EncodingCheck<MultiBrandNameV2Impl> emptyCodec(
      CodedNames::CommonData({"eng", "ger"}, coded.m_counters.Table(), Bytes(12)));
  // One counter and an empty codec take no bits, so the record is just the two bits of tag index
  // 1, ger.
  EXPECT_EQ(Groups(emptyCodec.Decode(BitWriter().Bits(1, 2)))[0], Texts{":ger"});
}

TEST(MultiBrandName, DamagedTablesDoNotLoad) {
  const CodedNames coded({{1, 0, 0}});
  const Bytes codecWithoutTables = BitWriter().U32(9).U32(0).U32(0).Data();
  MultiBrandNameV2Impl v2;
  // Each V2 case damages one table and keeps the other valid, so the failure comes from that
  // table; an empty tag list is accepted.
  EXPECT_EQ(LoadCommonData(v2, CodedNames::CommonData({}, Bytes(8), coded.m_names.Block())), -1);
  EXPECT_EQ(
      LoadCommonData(v2, CodedNames::CommonData({}, coded.m_counters.Table(), codecWithoutTables)),
      -1);
  MultiBrandNameV3Impl v3;
  EXPECT_EQ(LoadCommonData(v3, BitWriter().Sized(Bytes(3)).Data()), -1);
}

TEST(MultiBrandName, V2IsFoundByAnyNameInAnyCase) {
  const CodedNames coded({{1, 0, 1}, {1, 0, 0}});
  SelfFiledMap<MultiBrandNameV2Impl> map(
      "Name", coded.CommonData({}),
      {coded.Record({1, 0, 1}, {{"Blue Door", 0}, {"Cafe", 0}}, 0),
       coded.Record({1, 0, 0}, {{"Deli", 0}}, 0)});
  // DOOR falls in bucket 2 and coarse bucket 3, BLUE DOOR in 0 and CAFE in 1. A key stands for a
  // whole bucket, so de also finds Door, which shares the D bucket with Deli.
  EXPECT_EQ(map.KeysOf(0), (Keys{2, 3, 0, 1}));
  EXPECT_EQ(map.Find("caf"), Features{0});
  EXPECT_EQ(map.Find("de"), (Features{0, 1}));
}

TEST(MultiBrandName, V3IsFoundByItsWordsAndRankedByItsBestName) {
  const Bytes trie = SizedTrie({"BAR", "BARN", "CAFÉ"});
  SelfFiledMap<MultiBrandNameV3Impl> map(
      "Name", trie, {Plain(1, 2, {"Café Bar", "zoo", "b.a.r"}), Plain(1, 1, {"Barn"})});
  // The trie numbers BAR 1, BARN 2 and CAFÉ 3. The name zoo is not in it and gets no key, and
  // b.a.r repeats the 1. In a query, bar also covers the longer BARN.
  EXPECT_EQ(map.KeysOf(0), (Keys{3, 1, 1}));
  EXPECT_EQ(map.QueryKeys("café bar"), (Keys{3, 1, 2}));
  EXPECT_EQ(map.Find("ba"), (Features{0, 1}));
  EXPECT_EQ(map.Find("caf"), Features{0});

  EncodingCheck<MultiBrandNameV3Impl> check(trie);
  // The score is that of STARLIGHT, the better of the two names.
  EXPECT_EQ(check.Decode(Plain(1, 1, {"X", "STARLIGHT"})).GetRelevance("STAR"), 86);
  const MultiBrandNameV3& nameless = check.Decode(Plain(0, 0, {}));
  EXPECT_EQ(nameless.GetRelevance("STAR"), 0);
  EXPECT_EQ(nameless.GetRelevance(""), -1);
}

TEST(MultiBrandName, V3StaysWithinTheRoomForKeys) {
  const std::string strManyWords = Repeated("BAR ", kMaxIndexKeys + 1);
  SelfFiledMap<MultiBrandNameV3Impl> map("Name", SizedTrie({"BAR"}), {Plain(1, 1, {strManyWords})});
  // Filing fails if the keys do not fit, whereas a query keeps the first kMaxIndexKeys.
  EXPECT_EQ(map.KeysOf(0), std::nullopt);
  EXPECT_EQ(map.QueryKeys(strManyWords), Keys(kMaxIndexKeys, 1));
}

}  // namespace
