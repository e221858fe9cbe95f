#include <gtest/gtest.h>

#include "common/stream/vesk_memory_file.h"
#include "plugin/common_attr/single_name_std_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "support/plugin/encoding_check.h"

namespace {

using namespace test;
using namespace std::string_view_literals;

BitWriter Stored(const char* szName, const char* szTag) {
  return BitWriter().TerminatedText(szName).TerminatedText(szTag);
}

TEST(PlainSingleName, DecodesAndWritesANameWithItsTag) {
  EncodingCheck<SingleNameV3Impl> check;
  const BitWriter record = Stored("King's Rd", "eng");
  const SingleNameV3& name = check.Decode(record);
  EXPECT_STREQ(name.GetName(), "King's Rd");
  EXPECT_STREQ(name.GetLangTag(), "eng");
  EXPECT_EQ(ToKivText(name), "King\\4s Rd:eng");
  EXPECT_EQ(ToVeskBytes(name), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());
}

TEST(PlainSingleName, GivesNullForEmptyTextsAndDoesNotWriteAnEmptyName) {
  EncodingCheck<SingleNameStdImpl> check;
  const SingleNameStd& name = check.Decode(Stored("", ""));
  EXPECT_EQ(name.GetName(), nullptr);
  EXPECT_EQ(name.GetLangTag(), nullptr);
  VeskMemoryFile out;
  EXPECT_EQ(name.ToVesk(&out), -1);
}

TEST(PlainSingleName, DoesNotWriteANameOrTagThatWouldNotReadBack) {
  SingleNameV3 name(nullptr);
  for (const std::string_view text : {"A\0B:eng"sv, "AB:e\0g"sv}) {
    ASSERT_TRUE(FromKivText(name, text));
    VeskMemoryFile out;
    EXPECT_EQ(name.ToVesk(&out), -1) << text.size();
  }
}

TEST(PlainSingleName, OnlyTheStandardEncodingUpperCasesItsText) {
  SingleNameStd upper(nullptr);
  ASSERT_TRUE(FromKivText(upper, "straße:é:ger"));
  EXPECT_STREQ(upper.GetName(), "STRAßE:É");
  EXPECT_STREQ(upper.GetLangTag(), "ger");

  SingleNameV3 kept(nullptr);
  ASSERT_TRUE(FromKivText(kept, "straße"));
  EXPECT_EQ(ToKivText(kept), "straße");
  EXPECT_FALSE(FromKivText(kept, ""));
}

}  // namespace
