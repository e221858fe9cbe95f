/*
 * Checks how a street name record is read bit by bit, with tables made by hand and with tables
 * from the writer. A record is a row of tokens, in which a flag bit tells a word number from a run
 * of characters, both in Huffman codes. HandMadeTables writes the common data and the tokens from
 * the same code tables, so a test that swaps a table must do so before it writes either.
 */
#include <gtest/gtest.h>

#include "plugin/geocode_attr/street_name_lz_trie_v1_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v2_impl.h"
#include "plugin/geocode_attr/street_name_lz_trie_v3_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/street_name_writer.h"

namespace test {
namespace {

// Common data with tables that are chosen by hand, and empty tries.
struct HandMadeTables {
  // The counts and sizes in front tell where the later parts begin, so they must be taken from the
  // same tables that are appended below.
  Bytes CommonData() const {
    BitWriter out;
    out.U16(vOffsets.size()).U32(characters.Table().size()).U32(words.Table().size());
    for (const uint32_t nOffset : vOffsets) out.U32(nOffset);
    out.Append(characters.Table()).Append(words.Table());
    // "OLD " and its NUL fill bytes 0 to 4, so "ST" starts at 5, as vOffsets says, and the pool
    // ends after 8 bytes.
    out.TerminatedText("OLD ").TerminatedText("ST");
    return out.Append(StreetTriesBlock({}, {})).Append(StreetListBlock({})).Data();
  }

  BitWriter& Word(BitWriter& out, uint16_t nWord) const {
    return words.Write(out.Flag(false), nWord);
  }

  // Adds no end of its own: the text must end in a space or a NUL, or the caller must add the
  // catch-all code.
  BitWriter& Spell(BitWriter& out, std::string_view text) const {
    out.Flag(true);
    for (const char c : text) characters.Write(out, c);
    return out;
  }

  HuffmanWriter<char> characters{{'M', 'A', 'I', 'N', ' ', '\0'}, CatchAll::kYes};
  // Number 2 has a code but no offset, which makes it the unknown word.
  HuffmanWriter<uint16_t> words{{0, 1, 2}};
  std::vector<uint32_t> vOffsets = {0, 5};
};

using Check = EncodingCheck<StreetNameLzTrieV3Impl>;

TEST(StreetNameRecord, JoinsWordsAndCharacterRuns) {
  const HandMadeTables tables;
  Check check(tables.CommonData());

  BitWriter threeTokens;
  // "OLD " and "MAIN " end in a space, so another token follows; "ST" does not, and the name ends
  // there.
  tables.Word(tables.Spell(tables.Word(threeTokens, 0), "MAIN "), 1);
  const AttrSingleName& name = check.Decode(threeTokens);
  EXPECT_STREQ(name.GetName(), "OLD MAIN ST");
  EXPECT_EQ(name.GetLangTag(), nullptr);
  EXPECT_EQ(ToKivText(name), "OLD MAIN ST");
  EXPECT_EQ(check.Copy(threeTokens), threeTokens.Data());

  BitWriter endedByNul;
  // The length 3 takes in the NUL, which ends the run and is not part of the name.
  EXPECT_STREQ(check.Decode(tables.Spell(endedByNul, {"MA", 3})).GetName(), "MA");

  BitWriter endedByCatchAll;
  tables.characters.WriteCatchAll(tables.Spell(endedByCatchAll, "IN"));
  EXPECT_STREQ(check.Decode(endedByCatchAll).GetName(), "IN");
}

TEST(StreetNameRecord, RejectsAnUnknownWordAndAnEmptyName) {
  const HandMadeTables tables;
  Check check(tables.CommonData());
  BitWriter unknownWord;
  EXPECT_TRUE(check.Rejects(tables.Word(unknownWord, 2)));
  BitWriter empty;
  EXPECT_TRUE(check.RejectsAlone(tables.Spell(empty, {"", 1})));
  // The record is refused as a value, but its length is still known, so it can be stepped over.
  EXPECT_EQ(check.GetPlugin().BitSize(nullptr, {}, empty.Data().data(), 0, 0),
            static_cast<int>(empty.BitCount()));
}

TEST(StreetNameRecord, ReadsAnOnlyCharacterFromNoBitsButNotForEver) {
  HandMadeTables tables;
  // A lone character gets a code of no bits, so the flag stands for the whole run. A space ends
  // the run at once, but an A would repeat for ever without using up input, so the reader has to
  // give up by itself.
  tables.characters = HuffmanWriter<char>({' '});
  BitWriter record;
  tables.Word(record.Flag(true), 1);
  EXPECT_STREQ(Check(tables.CommonData()).Decode(record).GetName(), " ST");

  tables.characters = HuffmanWriter<char>({'A'});
  Check endless(tables.CommonData());
  EXPECT_TRUE(endless.Rejects(record));
  EXPECT_EQ(endless.GetPlugin().BitSize(nullptr, {}, record.Data().data(), 0, 0), -1);
}

TEST(StreetNameRecord, RefusesAPoolWithoutWordsOrWithOffsetsOutsideIt) {
  // Offset 8 is the first byte past the pool, although the last offset, 5, lies within it.
  for (const std::vector<uint32_t>& vOffsets : {std::vector<uint32_t>{}, {8, 5}, {0, 0xFFFFFFF0}}) {
    HandMadeTables tables;
    tables.vOffsets = vOffsets;
    StreetNameLzTrieV3Impl plugin;
    EXPECT_EQ(LoadCommonData(plugin, tables.CommonData()), -1);
  }
}

TEST(StreetNameRecord, IsTheSameInEveryVersion) {
  const std::vector<std::string> vNames = {"N Main St", "Elm St", "Rue de l'Église ", "中山路"};
  const TokenNameWriter tokens(vNames);
  const Bytes tries = StreetTriesBlock({"ELM STREET"}, {{3, {"MAIN STREET"}}});
  const BitWriter common = BitWriter().Append(StreetCompressionBlock(tokens)).Append(tries);

  // BitWriter(common) makes a copy, so what is appended for one version does not reach the next.
  // V1 takes a second block of tries, for the initials.
  EncodingCheck<StreetNameLzTrieV1Impl> v1(BitWriter(common).Append(tries).Data());
  EncodingCheck<StreetNameLzTrieV2Impl> v2(common.Data());
  Check v3(BitWriter(common).Append(StreetListBlock({"ELM STREET"})).Data());
  for (const std::string& strName : vNames) {
    BitWriter record;
    tokens.Write(record, strName);
    EXPECT_EQ(v1.Decode(record).GetName(), strName);
    EXPECT_EQ(v2.Decode(record).GetName(), strName);
    EXPECT_EQ(v3.Decode(record).GetName(), strName);
  }
}

}  // namespace
}  // namespace test
