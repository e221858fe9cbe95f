#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/connectivity_attr/new_sign_relationship_impl.h"
#include "plugin/connectivity_attr/new_signpost_rela_v1_impl.h"
#include "plugin/connectivity_attr/sign_relationship_impl.h"
#include "plugin/connectivity_attr/signpost_rela_v1_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/handed_out.h"
#include "support/plugin/sign_text_writer.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

std::vector<std::string> TextsOf(const SRInfo& sign) {
  return {sign.m_strOfficialNames, sign.m_strPlaceNames, sign.m_strOtherDestinations,
          sign.m_strExitNumbers, sign.m_strRouteNumbers};
}

// What both signpost encodings store in these tests.
void ExpectSampleSignposts(const AttrSP& value) {
  const auto vPosts = HandedOut(value, &AttrSP::GetSPInfo);
  ASSERT_EQ(vPosts.size(), 2u);
  EXPECT_EQ(vPosts[0].id, 300u);
  EXPECT_EQ(vPosts[0].type, 2);
  EXPECT_THAT(vPosts[0].m_vOfficialNames, ElementsAre(FieldsAre("Main", 'T'), FieldsAre("Elm", 0)));
  EXPECT_THAT(vPosts[0].m_vPlaceNames, IsEmpty());
  EXPECT_THAT(vPosts[0].m_vOtherDestinations, ElementsAre(FieldsAre("Airport:eng", 'E')));
  EXPECT_THAT(vPosts[0].m_vExitNumbers, ElementsAre(FieldsAre("101B", 'B')));
  EXPECT_THAT(vPosts[0].m_vRouteNumbers,
              ElementsAre(FieldsAre("I-5", 'W', 'T'), FieldsAre("I-5", 0, 0)));
  EXPECT_EQ(vPosts[1].id, 9u);
  EXPECT_THAT(vPosts[1].m_vRouteNumbers, IsEmpty());
}

TEST(SignRelationship, ReadsFiveTextsOfAnyLength) {
  const std::vector<std::string> vTexts = {"%ON=3,Elm", "", std::string(3000, 'x'), "7", "I-5"};
  BitWriter record = BitWriter().Align().U32(2).U32(1).U8(0).Append(Bytes(5)).U32(77).U8(3);
  for (const std::string& strText : vTexts) record.TerminatedText(strText);

  EncodingCheck<SignRelationshipImpl> check;
  const SRInfo sign = HandedOut(check.Decode(record), &AttrSR::GetSRInfo).at(1);
  EXPECT_EQ(sign.id, 77u);
  EXPECT_EQ(sign.type, 3);
  EXPECT_EQ(TextsOf(sign), vTexts);
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(0x7FFFFFFF).Append(Bytes(10))));
}

TEST(NewSignRelationship, ReadsFiveCountedLists) {
  BitWriter record = BitWriter().Align().U8(2).U32(300).U8(2);
  record.U8(2).TerminatedText("Main").U8('T').TerminatedText("Elm").U8(0).U8(0);
  record.U8(1).TerminatedText("Airport:eng").U8('E').U8(1).TerminatedText("101B").U8('B');
  record.U8(2).TerminatedText("I-5").Text("WT").TerminatedText("I-5").U16(0);
  record.U32(9).U8(0).Append(Bytes(5));
  EncodingCheck<NewSignRelationshipImpl> check;
  ExpectSampleSignposts(check.Decode(record));
}

class CodedSigns : public testing::Test {
 protected:
  static constexpr uint32_t kMaskBits = 2;

  // Mask 0 has no entries; mask 1 has 2, 0, 1, 1 and 2, and its spare bits set.
  Bytes RelationshipData() const {
    BitWriter out = BitWriter().U32(8).U32(kMaskBits).Append(m_texts.Sizes());
    out.U32(0).Bits(2, 6).Bits(0, 6).Bits(1, 6).Bits(1, 6).Bits(2, 6).Bits(3, 2);
    return out.Append(m_texts.Tables()).Data();
  }
  Bytes SignpostData() const {
    return BitWriter().Append(m_texts.Sizes()).Append(m_texts.Tables()).Data();
  }

  static BitWriter Head(uint32_t nId, uint32_t nType) {
    BitWriter out;
    return WriteVarUInt32(out, nId).Bits(nType, 2);
  }

  const SignTextWriter m_texts{{"Main", "Elm", "Airport"}, {"101B", "I-5"}, {LangTag(":eng")}};
};

TEST_F(CodedSigns, RelationshipsJoinTheirEntriesWithKeysAndLengths) {
  BitWriter fields = Head(300, 2).Bits(1, kMaskBits);
  fields.Append(m_texts.Name("Main")).Append(m_texts.Name("Elm"));
  fields.Append(m_texts.Name("Airport", ":eng")).Append(m_texts.Number("101B"));
  fields.Flag(true).Bits(3, 2).Append(m_texts.Number("I-5", ":eng"));
  fields.Flag(false).Append(m_texts.Number("I-5"));
  const BitWriter record = SizedSignValue(fields.Append(Head(9, 0)).Bits(0, kMaskBits));

  EncodingCheck<SignpostRelaV1Impl> check(RelationshipData());
  const auto vSigns = HandedOut(check.Decode(record), &AttrSR::GetSRInfo);
  ASSERT_EQ(vSigns.size(), 2u);
  EXPECT_EQ(vSigns[0].id, 300u);
  EXPECT_EQ(vSigns[0].type, 2);
  EXPECT_THAT(TextsOf(vSigns[0]), ElementsAre("%ON=4,Main|%ON=3,Elm", "", "%OD=11,Airport:eng",
                                              "%@X=4,101B", "%&R=10,I-5//W:eng|%&R=3,I-5"));
  EXPECT_THAT(TextsOf(vSigns[1]), ElementsAre("", "", "", "", ""));
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_THAT(HandedOut(check.Decode(SizedSignValue({})), &AttrSR::GetSRInfo), IsEmpty());
}

TEST_F(CodedSigns, SignpostsTakeKindsAndDirectionsFromIndexes) {
  BitWriter fields = BitWriter().Bits(2, 4).Append(Head(300, 2));
  fields.Bits(2, 4).Append(m_texts.Name("Main")).Bits(1, 2).Append(m_texts.Name("Elm")).Bits(0, 2);
  fields.Bits(0, 4).Bits(1, 4).Append(m_texts.Name("Airport", ":eng")).Bits(3, 2);
  fields.Bits(1, 4).Append(m_texts.Number("101B")).Bits(2, 2);
  fields.Bits(2, 4).Append(m_texts.Number("I-5")).Bits(4, 3).Bits(1, 2);
  fields.Append(m_texts.Number("I-5")).Bits(5, 3).Bits(0, 2);
  fields.Append(Head(9, 0)).Bits(0, 5 * 4);

  EncodingCheck<NewSignpostRelaV1Impl> check(SignpostData());
  ExpectSampleSignposts(check.Decode(SizedSignValue(fields)));
  // The stored size holds when the fields do not fill it.
  EXPECT_THAT(HandedOut(check.Decode(SizedSignValue(BitWriter().U32(0))), &AttrSP::GetSPInfo),
              IsEmpty());
}

TEST_F(CodedSigns, SingleFieldsAreReadFromABuffer) {
  EncodingCheck<SignpostRelaV1Impl> relationships(RelationshipData());
  EncodingCheck<NewSignpostRelaV1Impl> signposts(SignpostData());
  const BitWriter name = m_texts.Name("Airport");
  const BitWriter route = BitWriter().Flag(true).Bits(0, 2).Append(m_texts.Number("I-5"));
  const BYTE* pRoute = route.Data().data();
  const auto nRouteBits = static_cast<int>(route.BitCount());

  std::string strText = "old";
  EXPECT_EQ(signposts.GetPlugin().GetName(name.Data().data(), 0, strText),
            static_cast<int>(name.BitCount()));
  EXPECT_EQ(strText, "Airport");
  EXPECT_EQ(relationships.GetPlugin().GetNumber(pRoute, 0, strText, SRNumberType::kRoute),
            nRouteBits);
  EXPECT_EQ(strText, "I-5//N");
  EXPECT_EQ(signposts.GetPlugin().GetNumber(pRoute, 3, strText), nRouteBits - 3);
  EXPECT_EQ(strText, "I-5");

  SRMaskItem mask;
  const BYTE nIndexOne = 0b0100;
  EXPECT_EQ(relationships.GetPlugin().GetMask(&nIndexOne, 2, mask), 2);
  EXPECT_EQ(mask.Get(SRMaskItem::kRouteNumbers), 2u);
  // The first field decides, although it has the lowest bits.
  EXPECT_TRUE(mask < SRMaskItem(3));
  EXPECT_FALSE(SRMaskItem(3) < mask);
}

TEST_F(CodedSigns, DamagedValuesAreRejected) {
  EncodingCheck<SignpostRelaV1Impl> check(RelationshipData());
  EXPECT_TRUE(check.Rejects(BitWriter().U16(15))) << "shorter than its own size field";
  EXPECT_TRUE(check.Rejects(BitWriter().U16(20).Append(Head(1, 0)).Bits(0, kMaskBits)))
      << "overrun";
  EXPECT_TRUE(check.RejectsAlone(SizedSignValue(Head(1, 0).Bits(2, kMaskBits)))) << "no such mask";
}

TEST_F(CodedSigns, ATextNeedsTablesAndAnEndingCell) {
  enum Codes { kBoth, kNoNames, kNoNumbers };
  // One cell of each kind, and index codes for nothing but `nOnlyIndex`.
  const auto commonData = [](int32_t nOnlyIndex, std::string_view cell, Codes eCodes = kBoth) {
    const Bytes languages = HuffmanWriter<LangTag>({LangTag("")}).Table();
    const Bytes codes = GroupWriter({nOnlyIndex}).Table();
    const Bytes nameCodes = eCodes == kNoNames ? Bytes() : codes;
    const Bytes numberCodes = eCodes == kNoNumbers ? Bytes() : codes;
    BitWriter out = BitWriter().U32(1).U32(1).Bits(languages.size(), 32);
    out.Bits(nameCodes.size(), 32).Bits(numberCodes.size(), 32).Text(cell).Text(cell.substr(1));
    return out.Append(languages).Append(nameCodes).Append(numberCodes).Data();
  };
  const std::string_view ending("\0\0\0\0", 4);
  // One signpost, with an official name or an exit number.
  const BitWriter name =
      SizedSignValue(BitWriter().Bits(1, 4).Append(Head(1, 0)).Bits(1, 4).U64(0));
  const BitWriter number =
      SizedSignValue(BitWriter().Bits(1, 4).Append(Head(1, 0)).Bits(0, 12).Bits(1, 4).U64(0));
  const BitWriter neither = SizedSignValue(BitWriter().Bits(1, 4).Append(Head(1, 0)).U32(0));
  using Check = EncodingCheck<NewSignpostRelaV1Impl>;
  EXPECT_FALSE(Check(commonData(0, ending)).Rejects(name));
  EXPECT_FALSE(Check(commonData(0, ending)).Rejects(number));
  EXPECT_TRUE(Check(commonData(0, "Main")).RejectsAlone(name)) << "the only cell is no ending";
  EXPECT_TRUE(Check(commonData(1, ending)).RejectsAlone(name)) << "no such cell";
  EXPECT_TRUE(Check(Bytes(20)).RejectsAlone(name)) << "no tables";

  Check noNames(commonData(0, ending, kNoNames));
  EXPECT_TRUE(noNames.RejectsAlone(name));
  EXPECT_FALSE(noNames.Rejects(number));
  EXPECT_FALSE(noNames.Rejects(neither));
  Check noNumbers(commonData(0, ending, kNoNumbers));
  EXPECT_FALSE(noNumbers.Rejects(name));
  EXPECT_TRUE(noNumbers.RejectsAlone(number));
  EXPECT_FALSE(noNumbers.Rejects(neither));
}

}  // namespace
}  // namespace test
