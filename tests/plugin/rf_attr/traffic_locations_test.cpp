/*
 * Tests four attributes of traffic locations: a raw text, a single 32-bit id, and two packed
 * records with a forward and a backward list. The packed values are decoded from bits set by hand
 * and also built from the raw text with FromFeature, and both ways have to agree on the same
 * record. FromFeature checks only the outline of the text, while packing checks the numbers, so a
 * value may be built and still refuse to be written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/stream/vesk_memory_file.h"
#include "plugin/rf_attr/tmc_id_raw_std_impl.h"
#include "plugin/rf_attr/tmc_id_tf_std_impl.h"
#include "plugin/rf_attr/tmc_id_v1_impl.h"
#include "plugin/rf_attr/ttl_v1_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/handed_out.h"
#include "support/plugin/one_attribute_map.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

template <class Text>
std::vector<std::string> Strings(const std::vector<Text>& vTexts) {
  std::vector<std::string> vStrings;
  for (const Text& text : vTexts) vStrings.emplace_back(text.m_szText);
  return vStrings;
}

template <class Packed>
bool Packs(std::string_view source) {
  typename Packed::Text text;
  // The copy stops at kLength characters and adds no zero byte. A shorter source fills only the
  // start of the text.
  source.copy(text.m_szText, Packed::Text::kLength);
  return Packed().FromString(text);
}

OneAttributeMap RawMap(std::string_view text) {
  return {&TmcIdRawStdImpl::_instance,
          AttributeOf<TmcIdRawStdImpl>("TMC ID"),
          {{BitWriter().TerminatedText(text)}}};
}

TEST(TmcIdRaw, IsAnAlignedTextThatIsEscapedOnItsWayOut) {
  EncodingCheck<TmcIdRawStdImpl> check;
  const BitWriter record = BitWriter().TerminatedText("+106P04567|-106N04566");
  auto& value = check.Decode(record);
  EXPECT_STREQ(value.GetString(), "+106P04567|-106N04566");
  EXPECT_EQ(ToVeskBytes(value), record.Data());
  EXPECT_EQ(ToKivText(value), "+106P04567\\3-106N04566");
  EXPECT_TRUE(FromKivText(value, ""));
  EXPECT_STREQ(value.GetString(), "");
  // An empty text is accepted as a value but cannot be written. The same holds below for a text
  // with a zero byte inside, where the length 3 keeps that byte in the view.
  EXPECT_EQ(BitsOfRefusedWrite(value), 0u);
  EXPECT_TRUE(FromKivText(value, {"+1\0", 3}));
  EXPECT_EQ(BitsOfRefusedWrite(value), 0u);
}

TEST(TmcReferenceId, ConvertsBetweenNumberAndText) {
  // The top byte is the first character with its high bit set, so F (0x46) gives 0xC6. Six bits
  // hold the next two digits, two the direction (- 0, + 1, N 2, P 3) and 16 the location. For
  // 106P04567 that is 0xB1, then 6 * 4 + 3 = 0x1B, then 0x11D7.
  const struct {
    const char* szText;
    uint32_t nId;
  } cases[] = {{"106P04567", 0xB11B11D7},
               {"F63-65535", 0xC6FCFFFF},
               {"100+00000", 0xB1010000},
               {"101N00001", 0xB1060001}};
  EncodingCheck<TmcIdTFStdImpl> check;
  for (const auto& c : cases) {
    EXPECT_EQ(ToKivText(check.Decode(BitWriter().U32(c.nId))), c.szText);
    auto& value = check.NewValue();
    EXPECT_TRUE(FromKivText(value, c.szText));
    EXPECT_EQ(ToVeskBytes(value), BitWriter().U32(c.nId).Data()) << c.szText;
  }
  VeskMemoryFile out;
  EXPECT_EQ(check.NewValue().ToVesk(&out), -1);
}

TEST(TmcReferenceId, ReportsABadTextAndKeepsItsId) {
  AttrTmcIdTFStd value(nullptr);
  ASSERT_TRUE(value.ParseTMCID("106P04567"));
  // The first text has ten characters and fails on its length. The others have nine and fail on a
  // part: an unknown direction, 70000 beyond 16 bits, 64 beyond 6 bits, and a sign among the
  // digits.
  for (const std::string strText :
       {"106P045678", "106X04567", "106P70000", "164P04567", "106P-0001"}) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(value.ParseTMCID(strText));
    const std::string strFault = strText.size() == 9 ? "sequence: " : "length: ";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Incorrect TMC ID " + strFault + strText + "\n");
  }
  EXPECT_EQ(value.GetTMCID(), 0xB11B11D7);
}

BitWriter TmcRecord() {
  // Two flags tell which lists are present, forward first. An entry takes 4 + 6 + 2 + 16 bits and
  // a flag that is set on the last of its list, 29 in all, so the record has 2 + 3 * 29 = 89 bits.
  // The direction codes differ from those of the 32-bit id: + is 0, - is 1 and P is 2.
  BitWriter record = BitWriter().Flag(true).Flag(true);
  record.Bits(1, 4).Bits(6, 6).Bits(2, 2).U16(4567).Flag(true);
  record.Bits(15, 4).Bits(63, 6).Bits(1, 2).U16(65535).Flag(false);
  return record.Bits(10, 4).Bits(1, 6).Bits(0, 2).U16(1).Flag(true);
}

TEST(TmcIdV1, ReadsEachListUpToItsMarkedEntry) {
  EncodingCheck<TmcIdV1Impl> check(BitWriter().U32(89).Data());
  auto& value = check.Decode(TmcRecord());
  EXPECT_THAT(Strings(HandedOut(value, &AttrTmcId::GetFwdTmcIds)), ElementsAre("106P04567"));
  EXPECT_THAT(Strings(HandedOut(value, &AttrTmcId::GetBkdTmcIds)),
              ElementsAre("F63-65535", "A01+00001"));

  const BYTE nNoLists = 0;
  // Two clear flags are a whole record of 2 bits. Reading it has to drop the entries of the record
  // before.
  EXPECT_EQ(value.FromVesk({}, &nNoLists, 0, 0), 2);
  EXPECT_THAT(HandedOut(value, &AttrTmcId::GetBkdTmcIds), IsEmpty());
  VeskMemoryFile out;
  EXPECT_EQ(value.ToVesk(&out), -1);
  // No entry in these zero bytes is marked as the last, so the list would never end.
  EXPECT_TRUE(check.Rejects(BitWriter().Flag(true).Append(Bytes(100))));
}

TEST(TmcIdV1, IsBuiltFromTheRawText) {
  // The leading sign picks the list, + for forward and - for backward, and is not part of the
  // location. Order is kept within a list, but the forward one is stored first wherever its piece
  // stands.
  OneAttributeMap map = RawMap("-F63-65535|+106P04567|-A01+00001");
  AttrTmcIdV1 value(&map.Reader());
  EXPECT_EQ(value.FromFeature(map.Id(0)), VESK_OK);
  EXPECT_EQ(ToVeskBytes(value), TmcRecord().Data());

  TmcIdV1Impl plugin;
  EXPECT_TRUE(plugin.AddToCommonData(nullptr, {}, &value));
  EXPECT_EQ(value.FromFeature(map.Id(1)), VESK_NO_ATTRIBUTE);
  EXPECT_THAT(value.Forward(), IsEmpty());
  EXPECT_TRUE(plugin.AddToCommonData(nullptr, {}, &value));
  EXPECT_FALSE(plugin.AddToCommonData(nullptr, {}, nullptr));
  // One forward entry, two backward ones, three together and 89 bits. The empty value added in
  // between lowers none of them.
  EXPECT_THAT(plugin.Maxima(), FieldsAre(1, 2, 3, 89));
}

TEST(TmcIdV1, RefusesWhatItCannotPack) {
  // Unlike the 32-bit id, this form has no room for zeros: the first character is 1 to F, the next
  // two digits are 01 to 63 and the location is 1 to 65535.
  for (const char* szText : {"006P04567", "G06P04567", "100P04567", "165P04567", "106X04567",
                             "106P00000", "106P70000", "1"}) {
    EXPECT_FALSE(Packs<BinTmcId>(szText)) << szText;
  }

  // Nothing is written, even when the location that cannot be packed follows one that can.
  for (const char* szText : {"+106P70000", "+106P04567|-106P70000"}) {
    OneAttributeMap map = RawMap(szText);
    AttrTmcIdV1 value(&map.Reader());
    EXPECT_EQ(value.FromFeature(map.Id(0)), VESK_OK) << szText;
    VeskMemoryFile out;
    EXPECT_EQ(value.ToVesk(&out), -1) << szText;
    EXPECT_EQ(out.GetEOF(), 0u) << szText;
  }
}

TEST(LocationLists, NeedARawTextOfSignedPiecesOfTheRightLength) {
  // A bar at the end leaves an empty last piece, which fails like one that is too short.
  for (const char* szText : {"", "+106P04567|", "+106P0456", "*106P04567"}) {
    OneAttributeMap map = RawMap(szText);
    EXPECT_EQ(AttrTmcIdV1(&map.Reader()).FromFeature(map.Id(0)), VESK_BAD_CONTENT) << szText;
  }
  EncodingCheck<TmcIdV1Impl> check(Bytes(4));
  auto& value = check.Decode(TmcRecord());
  EXPECT_EQ(value.FromFeature(check.Feature()), VESK_SOURCE_ATTRIBUTE_MISSING);
}

TEST(TtlV1, ReadsWhatIsBuiltFromTheRawText) {
  BitWriter record = BitWriter().Flag(false).Flag(true);
  // The 16 digits split into 1, 6, 6 and 3, and the first is stored less 1. So 4 000012 180000 007
  // becomes 3, 12, 180000 and 7. With its end flag an entry takes 48 bits, and the record 2 + 2 *
  // 48 = 98.
  record.Bits(3, 2).Bits(12, 17).Bits(180000, 18).Bits(7, 10).Flag(false);
  record.Bits(0, 2).Bits(90000, 17).Bits(0, 18).Bits(999, 10).Flag(true);
  EncodingCheck<TTLV1Impl> check(BitWriter().U32(98).Data());
  auto& stored = check.Decode(record);
  EXPECT_THAT(HandedOut(stored, &AttrTTL::GetFwdTTLs), IsEmpty());
  EXPECT_THAT(Strings(HandedOut(stored, &AttrTTL::GetBkdTTLs)),
              ElementsAre("4000012180000007", "1090000000000999"));

  OneAttributeMap map = RawMap("-4000012180000007|-1090000000000999");
  AttrTTLV1 built(&map.Reader());
  EXPECT_EQ(built.FromFeature(map.Id(0)), VESK_OK);
  EXPECT_EQ(ToVeskBytes(built), record.Data());
}

TEST(TtlV1, ShowsAnyBitsButPacksOnlyNumbersInRange) {
  EncodingCheck<TTLV1Impl> check(Bytes(4));
  auto& value = check.Decode(BitWriter().Flag(true).Flag(false).Bits(UINT64_MAX, 48));
  // With all bits set the fields are 3, 131071, 262143 and 1023. The last one has three digits of
  // text, so 1023 shows as 023.
  EXPECT_THAT(Strings(value.Forward()), ElementsAre("4131071262143023"));

  EXPECT_TRUE(Packs<BinTTL>("1090000180000999"));
  // The numbers just inside the limits pass above: 90000, 180000 and 999. Here one part at a time
  // goes past its limit, holds a letter or is short of a digit.
  for (const char* szText : {"0090000180000999", "5090000180000999", "1090001180000999",
                             "1090000180001999", "10900001800009x9", "109000018000099"}) {
    EXPECT_FALSE(Packs<BinTTL>(szText)) << szText;
  }
}

}  // namespace
}  // namespace test
