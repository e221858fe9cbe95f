/*
 * Checks how a decoder turns a run of coded keys into a name, and that Decode and BitSize agree on
 * the bits used. Small tables are built in memory, the decoder is initialised from them, and
 * records are then read from a bit offset up to an end pointer. Key -1 ends a name, a key below
 * the word count picks a dictionary word, and a key equal to that count announces a literal text.
 */
#include "utility/name_toolkit/decoder.h"

#include <gtest/gtest.h>

#include "support/common/memory_input_stream.h"
#include "support/utility/name_writer.h"
#include "support/utility/word_trie_writer.h"
#include "utility/name_toolkit/name_limits.h"

namespace test {
namespace {

using NameToolkit::CoderParam;
using NameToolkit::Decoder;

// With two words in the trie, keys 0 and 1 are words and key 2 is a literal, while -2 and 3 stand
// for nothing.
CoderParam TwoWordParam(const Bytes& keyTable, uint32_t nMaxCodeBits = 100) {
  return {ToPiece(WriteLzTrie({"Cafe", "Door"})), ToPiece(keyTable), nMaxCodeBits};
}

// The old text in strName shows that a failed Decode also empties its output.
void ExpectNoName(const Decoder& decoder, const Bytes& record) {
  std::string strName = "earlier";
  const BYTE* pEnd = record.data() + record.size();
  EXPECT_EQ(decoder.Decode(record.data(), 0, strName, pEnd), -1);
  EXPECT_EQ(strName, "");
  EXPECT_EQ(decoder.BitSize(record.data(), 0, pEnd), -1);
}

TEST(NameDecoder, JoinsDictionaryWordsAndLiterals) {
  const std::vector<std::string> vNames = {"Blue Door Cafe", "Zoë Cafe", "", "Door 7", "7 Zoë"};
  const NameWriter writer(vNames, {"Zoë", "7"});
  Decoder decoder;
  {
    MemoryInputStream stream(writer.Block());
    CoderParam param;
    ASSERT_GT(param.Load(&stream, 0), 0);
    ASSERT_TRUE(decoder.Init(param));
  }
  // Feeding a decoder its own parameters must leave it usable.
  ASSERT_TRUE(decoder.Init(decoder.GetCoderParam()));

  for (const std::string& strName : vNames) {
    BitWriter out;
    // Three leading bits put the name off a byte boundary, and nBits leaves them out.
    const Bytes record = writer.Write(out.Bits(7, 3), strName).Data();
    const int nBits = out.BitCount() - 3;
    const BYTE* pEnd = record.data() + record.size();
    std::string strDecoded = "earlier";
    EXPECT_EQ(decoder.Decode(record.data(), 3, strDecoded, pEnd), nBits);
    EXPECT_EQ(strDecoded, strName);
    EXPECT_EQ(decoder.BitSize(record.data(), 3, pEnd), nBits);
    // An end one byte short cuts off the last bits of the name.
    EXPECT_EQ(decoder.Decode(record.data(), 3, strDecoded, &record.back()), -1);
  }
}

TEST(NameDecoder, RejectsKeysOutsideTheDictionary) {
  const GroupWriter keys({-2, -1, 0, 3});
  Decoder decoder;
  ASSERT_TRUE(decoder.Init(TwoWordParam(keys.Table())));
  for (const int nKey : {-2, 3}) {
    BitWriter out;
    // A good word before nKey and an end key after it leave nKey as the one reason to fail.
    for (const int nValue : {0, nKey, -1}) keys.Write(out, nValue);
    ExpectNoName(decoder, out.Data());
  }
}

TEST(NameDecoder, RejectsAnUndecodableKeyAndANameThatCannotEnd) {
  const HuffmanWriter<GroupLookupTableRow> rows({{-1, 0}}, CatchAll::kYes);
  Decoder decoder;
  ASSERT_TRUE(decoder.Init(TwoWordParam(rows.Table())));
  BitWriter out;
  ExpectNoName(decoder, rows.WriteCatchAll(out).Data());

  // A table with a single key spends no bits on it, so key 1 would repeat for ever without using
  // up data, and no end key can come.
  ASSERT_TRUE(decoder.Init(TwoWordParam(GroupWriter({1}).Table())));
  ExpectNoName(decoder, {0});
}

TEST(NameDecoder, RejectsALiteralBeyondTheDataAndDataWithoutAnEnd) {
  const GroupWriter keys({-1, 0, 2});
  Decoder decoder;
  ASSERT_TRUE(decoder.Init(TwoWordParam(keys.Table())));
  BitWriter out;
  keys.Write(out, 2);
  // A length of eight megabytes.
  for (const int nByte : {0x84, 0x80, 0x80, 0x00, 0x61}) out.Bits(nByte, 8);
  // At seven bits a byte the length is 4 * 128 * 128 * 128 = 8388608, yet one byte of text
  // follows.
  ExpectNoName(decoder, out.Data());

  BitWriter name;
  const Bytes record = keys.Write(keys.Write(name, 0), -1).Data();
  std::string strName;
  EXPECT_EQ(decoder.Decode(record.data(), 0, strName, nullptr), -1);
  EXPECT_EQ(decoder.BitSize(record.data(), 0, nullptr), -1);
}

TEST(NameDecoder, RejectsANameOfTooManyWordsButMeasuresIt) {
  const GroupWriter keys({-1, 0});
  Decoder decoder;
  ASSERT_TRUE(decoder.Init(TwoWordParam(keys.Table())));
  BitWriter out;
  // The <= writes kMaxNameWords + 1 words. Two keys take one bit each, so with the end key there
  // are kMaxNameWords + 2 bits. Starting at bit 1 skips one word and brings the name down to the
  // limit.
  for (uint32_t i = 0; i <= kMaxNameWords; ++i) keys.Write(out, 0);
  const Bytes record = keys.Write(out, -1).Data();
  const BYTE* pEnd = record.data() + record.size();
  std::string strName;
  EXPECT_EQ(decoder.Decode(record.data(), 0, strName, pEnd), -1);
  EXPECT_EQ(decoder.BitSize(record.data(), 0, pEnd), int{kMaxNameWords} + 2);
  EXPECT_EQ(decoder.Decode(record.data(), 1, strName, pEnd), int{kMaxNameWords} + 1);
}

TEST(NameDecoder, DecodesNothingAfterAFailedInit) {
  Decoder decoder;
  CoderParam param = TwoWordParam(GroupWriter({-1}).Table());
  ASSERT_TRUE(decoder.Init(param));
  param.m_wordTrie = {};
  EXPECT_FALSE(decoder.Init(param));
  // The failed Init must drop the earlier tables: with them this record would be an empty name of
  // no bits.
  ExpectNoName(decoder, {0});
  EXPECT_FALSE(decoder.Init(TwoWordParam({1, 2, 3})));
}

TEST(NameDecoder, GivesEmptyNamesWithAnEmptyCodecButStillMeasures) {
  const GroupWriter keys({-1, 0});
  Decoder decoder;
  ASSERT_TRUE(decoder.Init(TwoWordParam(keys.Table(), 0)));
  BitWriter out;
  keys.Write(keys.Write(out, 0), -1);
  const Bytes record = out.Data();
  const BYTE* pEnd = record.data() + record.size();
  std::string strName = "earlier";
  // With a limit of 0 code bits Decode reads nothing, while BitSize still walks the keys 0 and -1,
  // one bit each.
  EXPECT_EQ(decoder.Decode(record.data(), 0, strName, pEnd), 0);
  EXPECT_EQ(strName, "");
  EXPECT_EQ(decoder.BitSize(record.data(), 0, pEnd), 2);
}

}  // namespace
}  // namespace test
