/*
 * Checks a terminated text attribute by itself and then through the index of a map. The index key
 * is the first byte of the code, with a small letter raised to a capital. A query text is reduced
 * to the same key, so codes are found by first letter and not by their whole text.
 */
#include <gmock/gmock.h>

#include "common/stream/text_output_stream.h"
#include "engine/query/result_set.h"
#include "plugin/geocode_attr/airport_code_impl.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

TEST(AirportCode, IsAPlainText) {
  EncodingCheck<AirportCodeImpl> check;
  const BitWriter record = BitWriter().TerminatedText("SFO");
  EXPECT_STREQ(check.Decode(record).GetName(), "SFO");
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_EQ(check.Decode(BitWriter().TerminatedText("")).GetName(), nullptr);

  AirportCodeStd& code = check.NewValue();
  TextOutputStream text;
  EXPECT_FALSE(code.ToKiv(&text));
  // The length decides, so JFK is taken out of four letters. The empty text refused next leaves it
  // in place.
  EXPECT_TRUE(code.FromKiv(ToBytes("JFKX").data(), 3));
  EXPECT_FALSE(FromKivText(code, ""));
  EXPECT_EQ(ToKivText(code), "JFK");
  EXPECT_FALSE(code.ToKiv(nullptr));
}

TEST(AirportCode, IsFoundByItsFirstLetter) {
  // 0xC3 opens a two-byte UTF-8 letter; as a sign-extended char it would give 0xFFFFFFC3 instead.
  const std::pair<const char*, uint32_t> airports[] = {
      {"sfo", 0x53}, {"SJC", 0x53}, {"9XY", 0x39}, {"\xC3\xA9Z", 0xC3}};
  MapWriter map;
  SetWriter& set = map.AddSet({"AirPort"});
  const int nCode = set.AddAttribute(AttributeOf<AirportCodeImpl>("Airport Code"));
  for (const auto& [szCode, nKey] : airports) {
    set.Put(set.AddFeature(BinPoint(0, 0)), nCode, BitWriter().TerminatedText(szCode), {nKey});
  }
  const uint32_t nWithoutCode = set.AddFeature(BinPoint(0, 0));
  set.Put(nWithoutCode, nCode, BitWriter().TerminatedText(""));
  TestDataset data;
  data.Register<AirportCodeImpl>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  AirportCodeImpl plugin;
  uint32_t nKey = 0;
  for (uint32_t i = 0; i < std::size(airports); ++i) {
    EXPECT_EQ(plugin.KeysForAttribute(&data.Reader(), set.Id(i), &nKey), 1);
    EXPECT_EQ(nKey, airports[i].second);
  }
  // An attribute with an empty code fails with -1, whereas a null query merely gives 0 keys.
  EXPECT_EQ(plugin.KeysForAttribute(&data.Reader(), set.Id(nWithoutCode), &nKey), -1);
  EXPECT_EQ(plugin.KeysForQuery(nullptr, &nKey), 0);

  ResultSet hits;
  // The query shares the key 0x53 with sfo and SJC, so both are hits though neither is sea.
  data.Reader().Query(hits, FeatType("AirPort"), false, "Airport Code", "sea", "");
  std::vector<FeatureId> vFound;
  while (hits.Next(true)) hits.GetFeatureId(vFound.emplace_back());
  EXPECT_THAT(vFound, testing::UnorderedElementsAre(set.Id(0), set.Id(1)));
}

}  // namespace
}  // namespace test
