/*
 * Encodes single names with test writers, decodes them through the V1 and V2 plugins and compares
 * the text, the language tag and the measured size in bits. Records are Huffman coded against
 * tables in the common data, so a record makes sense only with the common data it was written for.
 * The last test leaves the encodings aside and checks which attribute of a feature SingleNameV2
 * takes its name from.
 */
#include <gtest/gtest.h>

#include "plugin/common_attr/display_class_impl.h"
#include "plugin/common_attr/single_name_v1_impl.h"
#include "plugin/common_attr/single_name_v2_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "support/plugin/multi_name_writers.h"
#include "support/plugin/one_feature_map.h"

namespace {

using namespace test;
using namespace std::string_view_literals;

TEST(SingleNameV1, DecodesPooledWordsSpelledWordsAndTags) {
  const std::vector<SingleName> vNames = {
      {"OLD MILL ROAD", "eng"}, {"OLD STRAßE", "ger"}, {"ROAD", ""}, {"KING'S OLD ", "eng"}};
  // The tables are built from the whole list, so the common data and every record below have to
  // come from this one writer.
  const SingleNameV1Writer writer(vNames);
  EncodingCheck<SingleNameV1Impl> check(writer.CommonData());
  for (const SingleName& expected : vNames) {
    const BitWriter record = writer.Record(expected);
    const SingleNameV1& name = check.Decode(record);
    EXPECT_EQ(name.GetName(), expected.m_strName);
    // An empty tag is reported as a null pointer, not as an empty string, and EXPECT_STREQ accepts
    // null on both sides.
    EXPECT_STREQ(name.GetLangTag(),
                 expected.m_strLangTag.empty() ? nullptr : expected.m_strLangTag.c_str());
    EXPECT_EQ(check.Copy(record), record.Data());
  }
  // The KIV text writes the apostrophe as \4, and the space at the end of the name is kept.
  EXPECT_EQ(ToKivText(check.Decode(writer.Record(vNames[3]))), "KING\\4S OLD :eng");
}

TEST(SingleNameV1, MeasuresAnEmptyNameButDoesNotDecodeIt) {
  const SingleNameV1Writer writer({{"", "eng"}, {"ELM", "ger"}});
  EncodingCheck<SingleNameV1Impl> check(writer.CommonData());
  const BitWriter record = writer.Record({"", "eng"});
  EXPECT_TRUE(check.RejectsAlone(record));
  // The size must be right even though the name is refused, because a reader needs it to step over
  // the record to whatever is stored behind it.
  EXPECT_EQ(check.GetPlugin().BitSize(nullptr, {}, record.Data().data(), 0, 0),
            static_cast<int>(record.BitCount()));
}

TEST(SingleNameV1, MeasuresANameTooLongToDecode) {
  std::string strLong;
  // 420 times 10 characters and "END" make a name of 4203.
  for (int i = 0; i < 420; ++i) strLong += "BOULEVARD ";
  const SingleName name = {strLong + "END", "eng"};
  const SingleNameV1Writer writer({name});
  EXPECT_TRUE(
      EncodingCheck<SingleNameV1Impl>(writer.CommonData()).RejectsAlone(writer.Record(name)));
}

// Every table has one value, so that a record is nothing but its flag.
TEST(SingleNameV1, ReadsTablesOfOneValueAndRefusesAnEndlessRunOfCharacters) {
  // A Huffman table of one value needs no bits to pick it. The word table yields index 1, whose
  // offset 4 lies just behind "OAK" and its NUL, hence "ELM". The tag has five characters and no
  // NUL, and four of them are kept.
  const Bytes characters = HuffmanWriter<char>({'A'}).Table();
  const Bytes tags = HuffmanWriter<std::array<char, 5>>({{'a', 'b', 'c', 'd', 'e'}}).Table();
  const Bytes words = HuffmanWriter<uint16_t>({1}).Table();
  BitWriter common;
  common.U16(2).U32(characters.size()).U32(tags.size()).U32(words.size()).U32(0).U32(4);
  common.Append(characters).Append(tags).Append(words).Text("OAK\0ELM\0"sv);
  EncodingCheck<SingleNameV1Impl> check(common.Data());

  EXPECT_EQ(ToKivText(check.Decode(BitWriter().Flag(false))), "ELM:abcd");
  // A set flag means spelled characters. The table yields "A" without using up any bits and has no
  // end mark, so neither the data nor a terminator would stop the loop; the decoder has to give up
  // by itself.
  EXPECT_TRUE(check.Rejects(BitWriter().Flag(true)));
}

// Builds common data and records for SingleNameV2 from two fixed Huffman tables. Both sides use
// the same tables, so a word or tag that a test writes must be listed in them.
class SingleNameV2Test : public testing::Test {
 protected:
  // The values are indexes into the word offsets 0, 1 and nLastOffset. kBeyondDictionary has a
  // code in the table but no offset, so it can be written and yet not be resolved.
  enum Word : uint16_t { kEnd, kMain, kStreet, kBeyondDictionary };

  // In the default dictionary the empty word is at 0, "MAIN " at 1 and "ST" at 7, in 10 bytes in
  // all. The parameters let a test damage one part while the sizes in front still agree.
  Bytes CommonData(std::string_view dictionary = "\0MAIN \0ST\0"sv, uint32_t nLastOffset = 7) {
    BitWriter common;
    common.U32(3).U32(m_tags.Table().size()).U32(m_words.Table().size()).U32(dictionary.size());
    common.U32(0).U32(1).U32(nLastOffset).Append(m_tags.Table()).Append(m_words.Table());
    return common.Text(dictionary).Data();
  }

  // A clear flag announces a coded word, a set flag the bytes of a character.
  BitWriter Token(Word eWord) { return m_words.Write(BitWriter().Flag(false), eWord); }
  static BitWriter Token(std::string_view text) { return BitWriter().Flag(true).Text(text); }

  // Adds no end mark: the caller's last token must be kEnd or a NUL, or the tag would be read as
  // more of the name.
  BitWriter Record(const std::vector<BitWriter>& vTokens, const char* szTag = "eng") {
    BitWriter record;
    for (const BitWriter& token : vTokens) record.Append(token);
    return m_tags.Write(record, LangTag(szTag));
  }

  const HuffmanWriter<uint16_t> m_words{{kEnd, kMain, kStreet, kBeyondDictionary}};
  const HuffmanWriter<LangTag> m_tags{{LangTag("eng"), LangTag("chi")}};
};

TEST_F(SingleNameV2Test, JoinsWordsAndCharactersUpToTheEmptyWordOrANul) {
  EncodingCheck<SingleNameV2Impl> check(CommonData());
  EXPECT_EQ(ToKivText(check.Decode(Record({Token(kMain), Token(kStreet), Token(kEnd)}))),
            "MAIN ST:eng");
  // Joining adds no spaces; the one in "MAIN ST" is stored in the word "MAIN ". The characters
  // here take one, two, three and four bytes in UTF-8.
  const SingleNameV2& name = check.Decode(Record(
      {Token("A"), Token("é"), Token(kStreet), Token("中"), Token("𠀋"), Token("\0"sv)}, "chi"));
  EXPECT_STREQ(name.GetName(), "AéST中𠀋");
  EXPECT_STREQ(name.GetLangTag(), "chi");
}

TEST_F(SingleNameV2Test, RefusesUnknownWordsAndEmptyOrOverlongNamesButMeasuresTheLatter) {
  EncodingCheck<SingleNameV2Impl> check(CommonData());
  EXPECT_TRUE(check.Rejects(Record({Token(kMain), Token(kBeyondDictionary), Token(kEnd)})));
  EXPECT_TRUE(check.RejectsAlone(Record({Token(kEnd)})));
  // 1000 times "MAIN " makes 5000 characters.
  std::vector<BitWriter> vTokens(1000, Token(kMain));
  vTokens.push_back(Token(kEnd));
  EXPECT_TRUE(check.RejectsAlone(Record(vTokens)));
}

TEST_F(SingleNameV2Test, RefusesADictionaryWhoseWordsLeaveIt) {
  SingleNameV2Impl plugin;
  // Without its last NUL, "ST" would run past the end. Next, offset 10 equals the size of the
  // dictionary, so the word would start outside it. Last, 0x40000001 offsets of 4 bytes come to 4
  // in 32-bit arithmetic, which a wrapped size check would let through.
  EXPECT_EQ(LoadCommonData(plugin, CommonData("\0MAIN \0ST"sv)), -1);
  EXPECT_EQ(LoadCommonData(plugin, CommonData("\0MAIN \0ST\0"sv, 10)), -1);
  EXPECT_EQ(LoadCommonData(plugin, BitWriter().U32(0x40000001).Append(Bytes(60)).Data()), -1);
}

TEST(CodedSingleName, TakesTheStreetNameOrElseTheNameOfTheFeaturesType) {
  const BitWriter elm = BitWriter().TerminatedText("Elm").TerminatedText("eng");
  const BitWriter park = BitWriter().TerminatedText("Park").TerminatedText("");
  // Gives the name as KIV text, or the number of the result code if there is none. The maps passed
  // in are temporaries that live until the end of the full expression, long enough for the call.
  const auto taken = [](OneFeatureMap& map) {
    const SingleNameV2Impl plugin;
    SingleNameV2 name(&map.Reader(), plugin);
    const VESK_RESULT_CODE nResult = name.FromFeature(map.Id());
    return nResult == VESK_OK ? ToKivText(name) : std::to_string(nResult);
  };
  using Plain = SingleNameV3Impl;
  EXPECT_EQ(taken(OneFeatureMap().With<Plain>("Name", park).With<Plain>("Street Name", elm)),
            "Elm:eng");
  EXPECT_EQ(taken(OneFeatureMap().With<Plain>("Name", park)), "Park");
  // "Name" does not stand in for a street name that the feature lacks: it counts only where
  // "Street Name" is not there at all.
  EXPECT_EQ(taken(OneFeatureMap().With<Plain>("Name", park).Without<Plain>("Street Name")), "1");
  EXPECT_EQ(taken(OneFeatureMap().With<DisplayClassImpl>("Name", BitWriter().U8(1))), "1");
  EXPECT_EQ(taken(OneFeatureMap().With<Plain>("Other", park)), "1");
}

}  // namespace
