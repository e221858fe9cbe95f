/*
 * Checks the decoding of road names whose code is a header, then the keys of all words, then the
 * texts of the literals. The fixture builds three small tables, for words, keys and headers, and
 * composes codes by hand behind a few unused bits. Decode and BitSize work on pointers and return
 * a bit count or -1, whereas Read and Skip move a cursor and return a bool. The last test runs
 * names through a writer and back instead.
 */
#include "utility/name_toolkit/road_name_decoder.h"

#include <gtest/gtest.h>

#include "support/common/memory_input_stream.h"
#include "support/utility/road_name_writer.h"
#include "support/utility/word_trie_writer.h"

namespace {

using CodeHeader = RoadNameCodecParam::CodeHeader;
using test::BitWriter;

constexpr uint32_t kBitOffset = 5;

// The words MAIN (0) and ST (1). The key 2 marks a literal, and the others mean nothing.
class RoadNames : public testing::Test {
 protected:
  // The resources are views or copies of what the writers give, set before Init, which takes all
  // three together. Tests that change m_param have to call Init again before the change counts.
  RoadNames() {
    m_param.SetWordTrieResource(test::ToPiece(test::WriteLzTrie({"MAIN", "ST"})));
    m_param.SetKeyCoderResource(test::ToPiece(m_keys.Table()));
    m_param.SetHeaderCoderResource(test::ToPiece(m_headers.Table()));
    EXPECT_TRUE(m_decoder.Init(m_param));
  }

  // The header comes first because it tells how many keys follow. The texts come after the last
  // key, in the order of the literal keys, and not beside the key they belong to.
  BitWriter Code(CodeHeader header, const std::vector<int32_t>& vKeys,
                 const std::vector<std::string>& vLiterals = {}) const {
    BitWriter out;
    m_headers.Write(out.Bits(0, kBitOffset), header);
    for (const int32_t nKey : vKeys) m_keys.Write(out, nKey);
    for (const std::string& strLiteral : vLiterals) test::WriteVString(out, strLiteral);
    return out;
  }

  int Decode(const BitWriter& code) {
    const test::Bytes& record = code.Data();
    return m_decoder.Decode(record.data(), kBitOffset, m_strName, record.data() + record.size());
  }

  const test::GroupWriter m_keys{{-1, 0, 1, 2, 3}};
  // A header is a word count and the place of a hyphen. Only the pairs listed here have a code, so
  // a test that needs another pair must add it.
  const test::HuffmanWriter<CodeHeader> m_headers{{{0, 0}, {2, 0}, {2, 1}, {4, 3}, {65535, 0}}};
  RoadNameCodecParam m_param;
  RoadNameDecoder m_decoder;
  std::string m_strName = "old";
};

TEST_F(RoadNames, JoinWordsAndTrailingLiterals) {
  // The second header number n puts a hyphen before word n, counted from 0, and 0 means no hyphen.
  // In {4, 3} the words 0 to 3 are Old, MAIN, 9th and ST, so the hyphen falls between 9th and ST
  // and the other gaps get spaces.
  const std::pair<BitWriter, std::string> cases[] = {
      {Code({2, 0}, {0, 1}), "MAIN ST"},
      {Code({2, 1}, {1, 0}), "ST-MAIN"},
      {Code({4, 3}, {2, 0, 2, 1}, {"Old", "9th"}), "Old MAIN 9th-ST"},
      {Code({0, 0}, {}), ""}};
  for (const auto& [code, strName] : cases) {
    const int nBits = code.BitCount() - kBitOffset;
    EXPECT_EQ(Decode(code), nBits);
    EXPECT_EQ(m_strName, strName);
    const BYTE* pEnd = code.Data().data() + code.Data().size();
    EXPECT_EQ(m_decoder.BitSize(code.Data().data(), kBitOffset, pEnd), nBits);

    // Each cut loses at least the last byte, which holds bits of the code, so neither reading nor
    // skipping may succeed at any shorter size.
    for (size_t nBytes = 0; nBytes < code.Data().size(); ++nBytes) {
      const test::Bytes cut(code.Data().begin(), code.Data().begin() + nBytes);
      // Skip gets its own copy of the cursor, since Read moves the one it is given.
      BitCursor reading(cut.data(), cut.size(), kBitOffset), skipping = reading;
      EXPECT_FALSE(m_decoder.Read(reading, m_strName));
      EXPECT_FALSE(m_decoder.Skip(skipping));
    }
  }
}

TEST_F(RoadNames, FailOnUnknownKeysAbsurdLengthsAndDataWithoutAnEnd) {
  // Key 3 has a code in the key table but lies above the literal key 2, so the key decodes and its
  // meaning is refused. The same holds for -1, which does not end a name here as the count comes
  // from the header.
  EXPECT_EQ(Decode(Code({2, 0}, {0, 3})), -1);
  EXPECT_EQ(Decode(Code({2, 0}, {-1, 0})), -1);
  // The header promises 65535 words and no key follows.
  EXPECT_EQ(Decode(Code({65535, 0}, {})), -1);

  // A literal of eight megabytes.
  BitWriter longLiteral = Code({2, 0}, {0, 2});
  for (const int nByte : {0x84, 0x80, 0x80, 0x00, 0x61}) longLiteral.Bits(nByte, 8);
  EXPECT_EQ(Decode(longLiteral), -1);
  const test::Bytes& record = longLiteral.Data();
  // Measuring must also refuse the length, because the end of the text would lie far beyond the
  // record.
  EXPECT_EQ(m_decoder.BitSize(record.data(), kBitOffset, record.data() + record.size()), -1);

  const test::Bytes name = Code({2, 0}, {0, 1}).Data();
  EXPECT_EQ(m_decoder.Decode(name.data(), kBitOffset, m_strName, nullptr), -1);
  EXPECT_EQ(m_decoder.BitSize(name.data(), kBitOffset, nullptr), -1);
  EXPECT_EQ(m_decoder.Decode(nullptr, 0, m_strName, name.data()), -1);
  EXPECT_EQ(m_decoder.BitSize(nullptr, 0, name.data()), -1);
}

TEST_F(RoadNames, MeasureANameOfMoreWordsThanTheyDecode) {
  // Decode refuses so many words, but BitSize has to give the exact length, so that a caller can
  // step over the name.
  const auto expectMeasured = [&](const BitWriter& code) {
    EXPECT_EQ(Decode(code), -1);
    const test::Bytes& record = code.Data();
    EXPECT_EQ(m_decoder.BitSize(record.data(), kBitOffset, record.data() + record.size()),
              static_cast<int>(code.BitCount() - kBitOffset));
  };
  expectMeasured(Code({65535, 0}, std::vector<int32_t>(65535, 0)));

  // Keys of no bits: the words of the trie take nothing, and the literals only their texts.
  for (const int32_t nKey : {0, 2}) {
    // One key alone has a code of no bits, which the assertion on BitCount confirms below. The
    // word count then says nothing about how much data the keys need.
    const test::GroupWriter keys({nKey});
    m_param.SetKeyCoderResource(test::ToPiece(keys.Table()));
    ASSERT_TRUE(m_decoder.Init(m_param));
    BitWriter code;
    m_headers.Write(code.Bits(0, kBitOffset), {65535, 0});
    const size_t nHeaderEnd = code.BitCount();
    for (int i = 0; i < 65535; ++i) keys.Write(code, nKey);
    ASSERT_EQ(code.BitCount(), nHeaderEnd);
    if (nKey == 2) {
      // The texts differ in length: 9363 of them hold one character and the others none. The size
      // can't come from multiplying one length by the count.
      for (int i = 0; i < 65535; ++i) test::WriteVString(code, i % 7 == 0 ? "7" : "");
    }
    expectMeasured(code);
  }
}

TEST_F(RoadNames, AreAllLiteralsWithoutAWordTrie) {
  m_param.SetWordTrieResource({});
  ASSERT_TRUE(m_decoder.Init(m_param));
  // An empty trie has no words, so the literal key, which equals the word count, is now 0 and both
  // keys ask for a text.
  EXPECT_GT(Decode(Code({2, 1}, {0, 0}, {"I", "80"})), 0);
  EXPECT_EQ(m_strName, "I-80");
}

TEST_F(RoadNames, AreNotDecodedWithADamagedTable) {
  for (const auto pSet :
       {&RoadNameCodecParam::SetWordTrieResource, &RoadNameCodecParam::SetKeyCoderResource,
        &RoadNameCodecParam::SetHeaderCoderResource}) {
    // Each round spoils one table in a fresh copy, so the other two stay good and the failure
    // belongs to that table.
    RoadNameCodecParam damaged = m_param;
    (damaged.*pSet)(test::ToPiece({1, 2, 3}));
    EXPECT_FALSE(m_decoder.Init(damaged));
    // This code gives an empty name with good tables, so -1 shows that the tables from the
    // constructor are no longer in use.
    EXPECT_EQ(Decode(Code({0, 0}, {})), -1);
  }
}

TEST(RoadNameDecoder, DecodesASequenceOfNamesWithTablesFromAFile) {
  const std::vector<std::string> vNames = {"MAIN ST", "I-80 W", "", "Rue de l'Église", "A-B-C  -"};
  const test::RoadNameWriter writer(vNames, {"de"});
  BitWriter record;
  for (const std::string& strName : vNames) writer.Write(record, strName);

  RoadNameDecoder decoder;
  {
    test::MemoryInputStream stream(writer.Block());
    RoadNameCodecParam param;
    ASSERT_EQ(param.Load(&stream, 0), static_cast<int>(writer.Block().size()));
    ASSERT_TRUE(decoder.Init(param));
  }
  // The names lie back to back without padding. Each Read must leave the cursor on the first bit
  // of the next name, or all later names go wrong.
  BitCursor in(record.Data().data(), record.Data().size());
  for (const std::string& strExpected : vNames) {
    std::string strName;
    EXPECT_TRUE(decoder.Read(in, strName));
    EXPECT_EQ(strName, strExpected);
  }
  // The empty name counts too: it must use up exactly the bits that were written for it.
  EXPECT_EQ(in.Position(), record.BitCount());
}

}  // namespace
