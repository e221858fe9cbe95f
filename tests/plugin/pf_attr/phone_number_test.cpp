/*
 * Decodes three encodings of phone numbers into the same list of texts, which NumbersOf() reads
 * through the shared interface. The first holds one number in whole bytes; V1 and V2 hold several
 * at any bit. V2 also depends on common data, the width of its count, which is gathered from the
 * values added before writing.
 */
#include <gtest/gtest.h>

#include "common/stream/vesk_memory_file.h"
#include "plugin/pf_attr/phone_number_impl.h"
#include "plugin/pf_attr/phone_number_v1_impl.h"
#include "plugin/pf_attr/phone_number_v2_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/utility/code_writers.h"

namespace {

using namespace test;
using Numbers = std::vector<std::string>;

// Copies the texts out. The pointer must be null exactly when there are no numbers, and the empty
// range then gives an empty list.
Numbers NumbersOf(const AttrPhoneNumber& value) {
  const char* const* pNumbers = nullptr;
  const int nNumbers = value.GetPhoneNumber(&pNumbers);
  EXPECT_EQ(pNumbers == nullptr, nNumbers == 0);
  return {pNumbers, pNumbers + nNumbers};
}

Bytes Width(int32_t nBits) { return BitWriter().I32(nBits).Data(); }

TEST(PhoneNumber, IsPackedDigitsOrAShortText) {
  // Digits take four bits each, and 0xF ends them before the five bytes are used up. A first byte
  // such as 0xC4 starts a text and counts the bytes with itself included: 4 means three
  // characters, 1 none, and 0 is refused.
  const std::pair<Bytes, std::string> cases[] = {{{0x12, 0x34, 0xF0, 0x00, 0x00}, "1234"},
                                                 {{0x90, 0x85, 0x55, 0x01, 0x23}, "9085550123"},
                                                 {{0xC4, '1', '2', '3'}, "123"},
                                                 {{0xC4, '1', 0, '3'}, "1"},
                                                 {{0xC1}, ""}};
  EncodingCheck<PhoneNumberImpl> check;
  for (const auto& [stored, strNumber] : cases) {
    const BitWriter record = BitWriter().Align().Append(stored);
    EXPECT_EQ(NumbersOf(check.Decode(record)), Numbers{strNumber});
    EXPECT_EQ(check.Copy(record), stored);
  }
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U8(0xC0).U32(0)));
}

TEST(PhoneNumber, V1MixesTextsAndInternationalNumbersAtAnyBit) {
  BitWriter record = BitWriter().Bits(5, 3);
  const auto international = [&](uint32_t nForm, const std::vector<uint32_t>& vFields) {
    record.Bits(nForm, 2);
    for (const uint32_t nField : vFields) WriteVarUInt32(record, nField);
  };
  // Each field behind the country carries a leading 1 that is dropped, which keeps zeros in front:
  // 155 gives "55", 107 gives "07", 100 gives "00" and 1 gives nothing.
  international(2, {1, 155, 123});
  record.Bits(1, 2).Bits(3, 5).Text("911");
  international(3, {86, 107, 18, 19});
  international(2, {49, 100, 1});
  record.Bits(0, 2).Bits(0, 5);

  EncodingCheck<PhoneNumberV1Impl> check;
  EXPECT_EQ(NumbersOf(check.Decode(record)),
            (Numbers{"+(1)-5523", "911", "+(86)-(07)-89", "+(49)-00", ""}));
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_EQ(NumbersOf(check.Decode(BitWriter().Bits(0, 3))), Numbers());
}

TEST(PhoneNumber, V2TakesTheWidthOfItsCountFromTheCommonData) {
  const Bytes digits = {0x40, 0x85, 0x5F, 0xFF, 0xFF};
  // Four bits of 15 announce a written text in place of packed digits.
  BitWriter two = BitWriter().Bits(2, 2).Append(digits).Bits(15, 4);
  WriteVString(two, "+1 800");
  EXPECT_EQ(NumbersOf(EncodingCheck<PhoneNumberV2Impl>(Width(2)).Decode(two)),
            (Numbers{"40855", "+1 800"}));
  // With a width of 0 no count is stored and the record is a single number.
  EXPECT_EQ(
      NumbersOf(EncodingCheck<PhoneNumberV2Impl>(Width(0)).Decode(BitWriter().Append(digits))),
      Numbers{"40855"});
  EXPECT_TRUE(EncodingCheck<PhoneNumberV2Impl>(Width(32)).Rejects(BitWriter().I32(-1)));

  // A width of -1 loads, but then no record can be read or measured. A width of 33 does not even
  // load.
  EncodingCheck<PhoneNumberV2Impl> none(Width(-1));
  EXPECT_TRUE(none.Rejects(BitWriter().Append(digits)));
  EXPECT_EQ(none.GetPlugin().BitSize(nullptr, FeatureId(), digits.data(), 0, 0), -1);
  EXPECT_EQ(LoadCommonData(none.GetPlugin(), Width(33)), -1);
}

TEST(PhoneNumber, V2WritesTheWidthOfTheLargestCount) {
  // The plugin outlives the loop and keeps the largest count so far, so the order matters: the
  // last case adds only 2 numbers but still gets the 3 bits that 4 needed.
  const std::pair<uint32_t, int32_t> cases[] = {{0, -1}, {1, 0}, {3, 2}, {4, 3}, {2, 3}};
  EncodingCheck<PhoneNumberV1Impl> source;
  PhoneNumberV2Impl plugin;
  for (const auto& [nCount, nWidth] : cases) {
    const BitWriter emptyTexts = BitWriter().Bits(nCount, 3).Bits(0, 7 * nCount);
    EXPECT_TRUE(plugin.AddToCommonData(nullptr, FeatureId(), &source.Decode(emptyTexts)));
    VeskMemoryFile out;
    EXPECT_EQ(plugin.WriteCommonData(&out), 4);
    EXPECT_EQ(Bytes(out.GetData(), out.GetData() + out.GetDataLength()), Width(nWidth)) << nCount;
  }
  EXPECT_EQ(plugin.WriteCommonData(nullptr), 0);
}

// A caller that needs at least one digit has to test for an empty text itself.
TEST(PhoneNumber, AnEmptyTextIsNumericButNullIsNot) {
  EXPECT_TRUE(IsUnsignedNumeric(""));
  EXPECT_TRUE(IsUnsignedNumeric("0123456789"));
  EXPECT_FALSE(IsUnsignedNumeric("-1"));
  EXPECT_FALSE(IsUnsignedNumeric(nullptr));
}

}  // namespace
