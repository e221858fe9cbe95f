/*
 * Checks place names that are stored as text. One encoding holds areas with a language each and
 * hands them out sorted by language, whatever their stored order. Two others keep a text as it is
 * and parse places out of it, skipping those that are malformed. The last tests fill such a text
 * from a raw string of length-marked fields and look at what may be written.
 */
#include <gtest/gtest.h>

#include "plugin/geocode_attr/admin_area_info_parsed_impl.h"
#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "plugin/geocode_attr/admin_area_std_impl.h"
#include "support/plugin/admin_text_records.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

using namespace std::string_view_literals;

TEST(AdminAreaStd, OrdersItsAreasByLanguage) {
  const AdminArea french("BEL", "", "LIEGE", "", "FRE");
  const AdminArea dutch("BEL", "WA", "LUIK", "OOST", "DUT");
  // 45 is the size of both texts with their terminators, 19 + 1 and 24 + 1. An empty field keeps
  // its separators, hence four signs in a row.
  const BitWriter record = BitWriter()
                               .Align()
                               .U16(45)
                               .TerminatedText("BEL>>>>LIEGE>>>>FRE")
                               .TerminatedText("BEL>>WA>>LUIK>>OOST>>DUT");
  EXPECT_EQ(AdminAreaRecord({french, dutch}).Data(), record.Data());

  EncodingCheck<AdminAreaStdImpl> check;
  auto& value = check.Decode(record);
  const LangTag* pTags = nullptr;
  ASSERT_EQ(value.GetLangTagList(&pTags), 2);
  // DUT comes first though stored second, while the copy below keeps the stored order.
  EXPECT_STREQ(pTags[0].GetTag(), "DUT");

  const AdminArea* pAreas = nullptr;
  // A null tag asks for the areas of every language.
  ASSERT_EQ(value.GetAdminArea(nullptr, &pAreas), 2);
  EXPECT_EQ(pAreas[0], dutch);
  ASSERT_EQ(value.GetAdminArea(&pTags[1], &pAreas), 1);
  EXPECT_EQ(pAreas[0], french);
  EXPECT_EQ(check.Copy(record), record.Data());
}

TEST(AdminAreaStd, RejectsDamagedRecords) {
  EncodingCheck<AdminAreaStdImpl> check;
  // A size of 0 is refused, and so are two fields where five are needed, and a size of 13 that
  // leaves the terminator of a 13-character text outside.
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U16(0).U32(0)));
  EXPECT_TRUE(check.RejectsAlone(BitWriter().Align().U16(5).TerminatedText("A>>B")));
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U16(13).TerminatedText("A>>B>>C>>D>>E")));
}

template <class Plugin>
void ExpectTextIsKeptAndParsed() {
  // The middle place has just two fields, so it is missing from the parsed places but not from the
  // kept text.
  constexpr char kText[] = "USA!San Jose!CA;USA!CA;USA!BOSTON:ENG!MA!BACK BAY";
  EncodingCheck<Plugin> check;
  auto& value = check.Decode(BitWriter().TerminatedText(kText));
  EXPECT_STREQ(value.GetValueString(), kText);
  ASSERT_EQ(value.GetAdminCount(), 2);
  EXPECT_EQ(value.GetAdmin(0), Admin("USA", "CA", "SAN JOSE", ""));
  std::string strParsed;
  EXPECT_TRUE(value.GetParsedString(strParsed));
  // Parsing turns names into capitals and adds the separator of an absent sub-city, but leaves the
  // language mark.
  EXPECT_EQ(strParsed, "USA!SAN JOSE!CA!;USA!BOSTON:ENG!MA!BACK BAY");

  EXPECT_EQ(check.Decode(AdminInfoRecord({})).GetAdminCount(), 0);
  EXPECT_TRUE(check.Rejects(BitWriter().Align().Text("USA!SAN JOSE!CA")));
}

TEST(AdminInfoText, KeepsTheTextAndSkipsMalformedPlaces) {
  ExpectTextIsKeptAndParsed<AdminAreaInfoStdImpl>();
  ExpectTextIsKeptAndParsed<AdminAreaInfoParsedImpl>();
}

TEST(AdminInfoText, IsMadeFromARawString) {
  AdminAreaInfoStd value(nullptr);
  EXPECT_FALSE(FromKivText(value, ""));
  // Each number is the length of the text after the comma. City and state change places on the way
  // to the stored text.
  ASSERT_TRUE(FromKivText(value, "%IC=3,USA%L2=2,CA%L3=8,San Jose%L4=6,ALVISO"));
  EXPECT_STREQ(value.GetValueString(), "USA!SAN JOSE!CA!ALVISO");
  EXPECT_TRUE(value.EqualToKiv(reinterpret_cast<const BYTE*>("USA!SAN JOSE!CA!ALVISO"), 22));
  EXPECT_EQ(ToVeskBytes(value), AdminInfoRecord({{"USA", "CA", "SAN JOSE", "ALVISO"}}).Data());
}

TEST(AdminInfoText, DoesNotWriteAnEmptyTextNorOneThatWouldNotReadBack) {
  AdminAreaInfoStd value(nullptr);
  EXPECT_EQ(BitsOfRefusedWrite(value), 5u);
  // The sv suffix keeps the null character in the literal. A terminated text would end there when
  // read back, so the write is refused.
  ASSERT_TRUE(FromKivText(value, "%IC=3,USA%L2=2,CA%L3=8,San\0Jose%L4=6,ALVISO"sv));
  EXPECT_EQ(BitsOfRefusedWrite(value), 5u);
}

}  // namespace
}  // namespace test
