/*
 * Checks two zip code encodings that share a record format, a count and a list of texts, but not
 * an index. The plain one files a code under its leading number and takes several codes in a
 * query, while V1 files it under its position in a sorted table and takes the start of one code.
 * The map tests file values under the writer's keys, query them, and compare with the keys the
 * plugin gives for a stored feature.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/geocode_attr/zip_code_impl.h"
#include "plugin/geocode_attr/zip_code_v1_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/one_attribute_map.h"
#include "support/plugin/zip_code_writer.h"

namespace test {
namespace {

using Codes = std::vector<std::string>;
using Keys = std::vector<uint32_t>;
using testing::ElementsAre;
using testing::IsEmpty;

// The count becomes a size, so this suits features that have a value; a result of -1 is checked by
// a direct call instead.
Keys KeysOfFeature(AttrImplBase& plugin, OneAttributeMap& map, size_t nFeature) {
  Keys vKeys(kMaxIndexKeys);
  vKeys.resize(plugin.KeysForAttribute(&map.Reader(), map.Id(nFeature), vKeys.data()));
  return vKeys;
}

TEST(ZipCodes, AreSortedAndDistinct) {
  EncodingCheck<ZipCodeImpl> check;
  // The record is out of order and repeats 94085. Reading sorts it, digits before letters, and
  // drops the repeat.
  const BitWriter record = BitWriter()
                               .Align()
                               .U32(3)
                               .TerminatedText("SW1A 1AA")
                               .TerminatedText("94085")
                               .TerminatedText("94085");
  auto& value = check.Decode(record);
  const char* const* pCodes = nullptr;
  ASSERT_EQ(value.GetZipCodeList(&pCodes), 2);
  EXPECT_THAT(Codes(pCodes, pCodes + 2), ElementsAre("94085", "SW1A 1AA"));
  EXPECT_EQ(ToKivText(value), "94085!SW1A 1AA");
  EXPECT_EQ(ToVeskBytes(value), ZipCodeRecord({"94085", "SW1A 1AA"}).Data());
  // Copy keeps the stored bytes, repeat included, unlike the written form above.
  EXPECT_EQ(check.Copy(record), record.Data());

  EXPECT_EQ(check.Decode(ZipCodeRecord({})).GetZipCodeList(&pCodes), 0);
  EXPECT_EQ(pCodes, nullptr);
  // The count promises far more texts than the one that follows.
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(0xFFFFFFFF).TerminatedText("94085")));
}

TEST(PlainZipCodes, AreQueriedByTheirLeadingNumbers) {
  // A part between commas is read up to the first character that does not fit a number: 12-3 gives
  // 12, ABC gives 0, and a comma at the end adds a 0. Numbers too large stop at INT32_MAX.
  const struct {
    const char* szText;
    Keys vKeys;
  } cases[] = {{"02134,94085", {2134, 94085}},
               {"02134,", {2134, 0}},
               {"ABC, 12-3", {0, 12}},
               {"99999999999999999999", {INT32_MAX}},
               {"", {}},
               {nullptr, {}}};
  ZipCodeImpl plugin;
  for (const auto& c : cases) EXPECT_EQ(KeysOfQuery(plugin, c.szText), c.vKeys);
  EXPECT_EQ(KeysOfQuery(plugin, std::string(2000, ',').c_str()).size(), 1000u);
}

TEST(PlainZipCodes, AreFoundThroughTheIndex) {
  std::vector<FiledValue> vValues;
  for (const Codes& vCodes : {Codes{"02134", "ABC"}, Codes{"94085"}, Codes{"94086"}}) {
    vValues.push_back({ZipCodeRecord(vCodes), NumericZipCodeKeys(vCodes)});
  }
  OneAttributeMap map(&ZipCodeImpl::_instance, AttributeOf<ZipCodeImpl>("Zip Code"), vValues);
  EXPECT_THAT(map.Find("94086,02134"), ElementsAre(0, 2));
  // 9408 is a number of its own here, not the start of 94085.
  EXPECT_THAT(map.Find("9408"), IsEmpty());

  ZipCodeImpl plugin;
  // ABC gives no key when filed, though in a query it reads as 0.
  EXPECT_THAT(KeysOfFeature(plugin, map, 0), ElementsAre(2134));
  EXPECT_EQ(plugin.KeysForAttribute(&map.Reader(), map.Id(3), nullptr), -1);
}

TEST(ZipCodesV1, AreFoundByTheStartOfOneCode) {
  // The sorted codes are numbered from 02134 as 1 to K1A as 4.
  const ZipCodeV1Writer writer({"02134", "94085", "94086", "K1A"});
  std::vector<FiledValue> vValues;
  for (const Codes& vCodes : {Codes{"02134", "K1A"}, Codes{"94085"}, Codes{"94086"}}) {
    vValues.push_back({ZipCodeRecord(vCodes), writer.IndexKeys(vCodes)});
  }
  // Filed without keys, so Find does not meet it. The last check asks for its keys: 9408 is not in
  // the table and is passed over, which leaves 2 and 4.
  vValues.push_back({ZipCodeRecord({"9408", "94085", "K1A"})});
  OneAttributeMap map(&ZipCodeV1Impl::_instance, writer.Attribute(), vValues);
  EXPECT_THAT(map.Find("K1A"), ElementsAre(0));
  EXPECT_THAT(map.Find("940"), ElementsAre(1, 2));
  EXPECT_THAT(map.Find("94086,02134"), ElementsAre(2));

  EncodingCheck<ZipCodeV1Impl> check(writer.CommonData());
  EXPECT_EQ(ToKivText(check.Decode(ZipCodeRecord({"K1A"}))), "K1A");
  // A text that runs on past a code finds that code alone.
  const struct {
    const char* szText;
    Keys vKeys;
  } cases[] = {{"940", {2, 3}},
               {"94086", {3}},
               {"94086,02134", {3}},
               {"94086,,940", {3}},
               {"02134,940", {1}},
               {"k1a", {}},
               {"", {}},
               {nullptr, {}}};
  // Case counts: k1a finds nothing, although K1A is entry 4.
  for (const auto& c : cases) {
    EXPECT_EQ(KeysOfQuery(check.GetPlugin(), c.szText), c.vKeys) << (c.szText ? c.szText : "null");
  }
  EXPECT_THAT(KeysOfFeature(check.GetPlugin(), map, 3), ElementsAre(2, 4));
}

TEST(ZipCodesV1, GiveNoMoreKeysThanThereIsRoomFor) {
  std::set<std::string> codes;
  // These are 1500 codes that start with 1, more than the 1000 keys that fit.
  for (int nCode = 10000; nCode < 11500; ++nCode) codes.insert(std::to_string(nCode));
  ZipCodeV1Impl plugin;
  ASSERT_GT(LoadCommonData(plugin, ZipCodeV1Writer(codes).CommonData()), 0);
  EXPECT_EQ(KeysOfQuery(plugin, "1").size(), 1000u);

  // Four zero bytes load as an empty table that replaces the earlier one, so the same query now
  // gives nothing.
  EXPECT_EQ(LoadCommonData(plugin, Bytes(4)), 4);
  EXPECT_THAT(KeysOfQuery(plugin, "1"), IsEmpty());
  EXPECT_EQ(LoadCommonData(plugin, BitWriter().Sized({1, 2, 3}).Data()), -1);
}

}  // namespace
}  // namespace test
