/*
 * Builds a small common data block by hand and checks how brand names are decoded, scored, filed
 * and queried with it. A record starts with the number of a mask, which tells what pieces follow:
 * dictionary words or literal text. The block's prefix tables turn word starts into index keys,
 * the fine buckets numbered first and the coarse ones after them.
 */
#include <gtest/gtest.h>

#include "common/stream/vesk_memory_file.h"
#include "plugin/pf_attr/brand_name_impl.h"
#include "self_filed_map.h"
#include "support/plugin/prefix_block_writer.h"

namespace {

using namespace test;
using Entries = std::vector<PrefixEntry>;

enum Mask { kNoWords, kOneLiteral, kWordGapLiteral, kSixteenWords };
enum Word { kPizza, kX };

// Fine keys 0 to 4 and coarse keys 5 and 6. Buckets hold 10, 299, 300, 0 and 10 names.
const Entries kFine = {{"", 0}, {"H", 10}, {"PI", 299}, {"PL", 300}, {"S", 0}};
// An entry's number is the size of the bucket that ends there: the first coarse bucket holds 309
// names, and the last takes the 10 passed to AddPrefixTable.
const Entries kCoarse = {{"", 0}, {"P", 309}};

Bytes Block(const Entries& vFine = kFine, const Entries& vCoarse = kCoarse) {
  PrefixBlockWriter block(11);
  // A mask is read in pairs of bits from the lowest: 11 takes a word index, 01 a length byte and
  // its text, 10 nothing from the record, and 00 ends it. So the top 11 of the third mask is never
  // reached.
  const uint32_t nMasks = block.AddNumbers({0, 0b01, 0b11'00'01'10'11, 0xFFFFFFFF});
  const uint32_t nWords = block.AddWordTable({"PIZZA", "X"});
  const uint32_t nCoarse = vCoarse.empty() ? 0 : block.AddPrefixTable(vCoarse, 10);
  const uint32_t nFine = block.AddPrefixTable(vFine, 10);
  return block.Finish({0, 1, 0, 2, static_cast<uint32_t>(vCoarse.size()),
                       static_cast<uint32_t>(vFine.size() + 1), nMasks, nWords, nCoarse, nFine});
}

BitWriter Masked(uint32_t nMask) { return BitWriter().Align().U8(nMask); }

BitWriter Literal(const std::string& strText) {
  return Masked(kOneLiteral).U8(static_cast<uint32_t>(strText.size())).Text(strText);
}

TEST(BrandName, JoinsDictionaryWordsAndLiterals) {
  EncodingCheck<BrandNameImpl> check(Block());
  EXPECT_STREQ(check.GetPlugin().TypeName(), "Name");
  const BitWriter record = Masked(kWordGapLiteral).U16(kPizza).U8(9).Text("PLACE:ENG");
  EXPECT_EQ(check.Copy(record), record.Data());

  const BrandNameStd& brand = check.Decode(record);
  const SingleName* pName = nullptr;
  ASSERT_EQ(brand.GetON(&pName), 1u);
  EXPECT_EQ(pName->m_strName, "PIZZA PLACE");
  EXPECT_EQ(pName->m_strLangTag, "ENG");
  EXPECT_EQ(brand.GetAN(&pName) + brand.GetTN(&pName), 0u);
  EXPECT_EQ(pName, nullptr);
  EXPECT_EQ(brand.GetRelevance("PIZZA PLACE:ENG!"), 100);
  EXPECT_EQ(brand.GetRelevance("PIZZA PLACE"), 93);
  EXPECT_EQ(brand.GetRelevance(nullptr), -1);
  EXPECT_EQ(brand.ToVesk(nullptr), 0);

  check.Decode(Masked(kNoWords)).GetON(&pName);
  EXPECT_EQ(pName->m_strName, "");

  BitWriter longest = Masked(kSixteenWords);
  for (int i = 0; i < 16; ++i) longest.U16(kX);
  check.Decode(longest).GetON(&pName);
  EXPECT_EQ(pName->m_strName, Repeated("X ", 15) + "X");
}

TEST(BrandName, RejectsIdsAndTablesOutsideTheBlockButMeasuresStrayWords) {
  EncodingCheck<BrandNameImpl> check(Block());
  // An unknown mask leaves the length of the record unknown too, whereas a bad word index still
  // takes its two bytes.
  EXPECT_TRUE(check.Rejects(Masked(200)));
  EXPECT_TRUE(check.RejectsAlone(Masked(kWordGapLiteral).U16(0xFFFF).U8(0)));

  // The offset that ends the first word and starts the second.
  Bytes strayWords = Block();
  strayWords[strayWords[28] + 6] = 1;
  EncodingCheck<BrandNameImpl> stray(strayWords);
  for (const Word eWord : {kPizza, kX}) {
    EXPECT_TRUE(stray.RejectsAlone(Masked(kWordGapLiteral).U16(eWord).U8(0))) << eWord;
  }

  // Header fields have four bytes, low byte first. Byte 17 raises the coarse count from 2 to 258,
  // byte 21 the fine count from 6 to 262, and byte 20 clears the fine count.
  const std::pair<size_t, BYTE> damages[] = {{4, 0},  {12, 5}, {17, 1}, {20, 0},
                                             {21, 1}, {36, 0}, {40, 43}};
  for (const auto& [nPosition, nByte] : damages) {
    Bytes block = Block();
    block[nPosition] = nByte;
    EXPECT_EQ(LoadCommonData(check.GetPlugin(), block), -1) << nPosition;
  }
}

TEST(BrandName, IsFoundByTheStartOfAnyOfItsWords) {
  SelfFiledMap<BrandNameImpl> map("Name", Block(), {Literal("PIZZA-HUT & CO"), Literal("SUB")});
  // CO sorts before H and P, hence keys 0 and 5; PIZZAHUT falls in the buckets of PI and P, hence
  // 2 and 6. With the hyphen erased, HUT starts no word.
  EXPECT_EQ(map.KeysOf(0), (Keys{0, 5, 2, 6}));
  EXPECT_EQ(map.KeysOf(2), Keys());
  EXPECT_EQ(map.Find("PIZ"), Features{0});
  EXPECT_EQ(map.Find("C.O"), Features{0});
  EXPECT_EQ(map.Find("SUB"), Features{1});
  EXPECT_EQ(map.Find("HUT"), Features());

  EXPECT_EQ(SelfFiledMap<BrandNameImpl>("Other", Block(), {Literal("SUB")}).KeysOf(0),
            std::nullopt);
}

TEST(BrandName, AQueryKeepsItsRarestEndings) {
  SelfFiledMap<BrandNameImpl> map("Name", Block(), {});
  // PIE brings 300 candidates and is dropped beside the 10 of A PIE, while the 299 of HUT stay.
  // PLAN points at an empty bucket, so nothing can match.
  const std::pair<std::string, std::optional<Keys>> cases[] = {{"P", Keys{1, 2, 3}},
                                                               {"A HUT", Keys{0, 1}},
                                                               {"A PIE", Keys{0}},
                                                               {"A PLAN", Keys()},
                                                               {" - ", Keys()},
                                                               {Repeated("A ", 50), Keys{0}},
                                                               {Repeated("A ", 51), std::nullopt}};
  for (const auto& [strQuery, keys] : cases) EXPECT_EQ(map.QueryKeys(strQuery), keys) << strQuery;
}

TEST(BrandName, AQueryOfManyFineBucketsTakesTheCoarseOnesIfThereAreAny) {
  // "A" spans these buckets and the first.
  const auto keysOfA = [](uint32_t nBuckets, const Entries& vCoarse) {
    Entries vFine = {{""}};
    for (uint32_t i = 0; i < nBuckets; ++i) vFine.push_back({"A" + std::to_string(1000 + i)});
    return SelfFiledMap<BrandNameImpl>("Name", Block(vFine, vCoarse), {}).QueryKeys("A");
  };
  // Up to 20 fine keys are kept; one bucket more makes the query take coarse key 21, the first
  // after fine keys 0 to 20.
  EXPECT_EQ(keysOfA(19, kCoarse).value().size(), 20u);
  EXPECT_EQ(keysOfA(20, kCoarse), Keys{21});
  EXPECT_EQ(keysOfA(998, {}).value().size(), 999u);
  EXPECT_EQ(keysOfA(999, {}), std::nullopt);
}

TEST(BrandName, CutsBucketsWhereWordsDifferEarliestAndWritesTheirTables) {
  BrandNameImpl::MatchWords vEntries;
  BrandNameImpl::BuildPrefixArray(
      vEntries, {{"ANT", 1}, {"BAR", 2}, {"BAT", 2}, {"BAY", 1}, {"BEE", 1}, {"BEG", 1}}, 5);

  VeskMemoryFile out;
  EXPECT_EQ(BrandNameImpl::WritePrefixTable(&out, vEntries), 6);
  EXPECT_EQ(BrandNameImpl::WritePrefixTableOffset(&out, vEntries, 100), 24);
  EXPECT_EQ(BrandNameImpl::WriteTableOffset(&out, {"ONE", "TWO"}, 7), 8);
  BitWriter expected;
  // Each pair is the size of the bucket before an entry and the offset of its text: 5 counts BAR,
  // BAT and BAY, and 103 is 100 + 1 + 2.
  expected.Text("B").Text("BE").Text("BEG").U32(1).U32(100).U32(5).U32(101).U32(1).U32(103);
  EXPECT_EQ(Bytes(out.GetData(), out.GetData() + out.GetDataLength()),
            expected.U32(7).U32(10).Data());
  EXPECT_EQ(BrandNameImpl::WriteTable(nullptr, {"ONE"}), -1);
}

}  // namespace
