/*
 * Checks the helpers that read and write sized strings at a bit offset, and those that fetch a
 * phone number or a brand name straight from a feature. The lookups run against small maps from
 * MapOf(), in which feature i holds the i-th value and one more feature at the end holds none.
 */
#include "plugin/pf_attr/pf_attr_helper.h"

#include <gtest/gtest.h>

#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/pf_attr/brand_name_v1_impl.h"
#include "plugin/pf_attr/category_id_impl.h"
#include "plugin/pf_attr/phone_number_v1_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/one_attribute_map.h"

namespace {

using namespace test;

// The attribute's name and its plugin are chosen separately, so a test can file a value of the
// wrong type under a name that the helper looks for.
template <class Plugin>
OneAttributeMap MapOf(const char* szAttribute, const std::vector<FiledValue>& vValues) {
  return {&Plugin::_instance, AttributeOf<Plugin>(szAttribute), vValues};
}

TEST(PFAttrHelper, SizedStringsStandAtAnyBit) {
  for (const std::string& strText : {std::string(), std::string("Elm"), std::string(300, 'x')}) {
    // The length takes 8 bits, so a longer text is cut: of 300 characters 255 are kept, which
    // makes 8 + 8 * 255 = 2048 bits.
    const std::string strKept = strText.substr(0, 255);
    const auto nLength = static_cast<uint32_t>(strKept.size());
    const Bytes expected = BitWriter().Bits(0b101, 3).U8(nLength).Text(strKept).Data();
    Bytes buffer(expected.size());
    // These three bits belong to whatever precedes the string, and writing from bit 3 must leave
    // them as they are.
    buffer[0] = 0b101;
    const uint32_t nBits = 8 + 8 * nLength;
    EXPECT_EQ(PFAttrHelper::WriteSizedStringToBuffer(buffer.data(), 3, strText.c_str()), nBits);
    EXPECT_EQ(buffer, expected);

    std::string strRead = "stale";
    EXPECT_EQ(PFAttrHelper::ReadSizedStringFromBuffer(expected.data(), 3, strRead), nBits);
    EXPECT_EQ(strRead, strKept);
    EXPECT_EQ(PFAttrHelper::SizedStringLen(expected.data(), 3), nBits);
  }
}

TEST(PFAttrHelper, GivesTheFirstPhoneNumber) {
  // Two numbers: a text of three characters, then an empty one made of seven zero bits, two for
  // its form and five for its length.
  const BitWriter two = BitWriter().Bits(2, 3).Bits(0, 2).Bits(3, 5).Text("911").Bits(0, 7);
  OneAttributeMap phones =
      MapOf<PhoneNumberV1Impl>("Phone Number", {{two}, {BitWriter().Bits(0, 3)}});
  OneAttributeMap others = MapOf<PhoneNumberV1Impl>("Fax", {{two}});
  OneAttributeMap mistyped = MapOf<CategoryIdImpl>("Phone Number", {{BitWriter().U32(1)}});
  // Of the failing cases, only the map without an attribute of the wanted name leaves the text
  // untouched. An empty list, a missing value and a value of another type clear it.
  const struct {
    OneAttributeMap* pMap;
    size_t nFeature;
    bool bFound;
    const char* szNumber;
  } cases[] = {{&phones, 0, true, "911"},
               {&phones, 1, false, ""},
               {&phones, 2, false, ""},
               {&others, 0, false, "untouched"},
               {&mistyped, 0, false, ""}};
  for (const auto& c : cases) {
    VeskReader& reader = c.pMap->Reader();
    const FeatureId id = c.pMap->Id(c.nFeature);
    std::string strNumber = "untouched";
    EXPECT_EQ(PFAttrHelper::GetFeaturePhoneNumber(id, reader.GetFeatType(id), strNumber, &reader),
              c.bFound);
    EXPECT_EQ(strNumber, c.szNumber);
  }
}

TEST(PFAttrHelper, MakesABrandNameOfASingleNameUnlessThatIsEmpty) {
  OneAttributeMap map =
      MapOf<SingleNameV3Impl>("Name", {{BitWriter().TerminatedText("Deli").TerminatedText("eng")},
                                       {BitWriter().TerminatedText("").TerminatedText("eng")}});
  BrandNameV1 brand(&map.Reader());
  EXPECT_EQ(brand.FromFeature(map.Id(0)), VESK_OK);
  EXPECT_EQ(ToKivText(brand), "Deli:eng");

  // Both calls fail alike, but the output must hold one warning: feature 1 has an empty name,
  // while feature 2 has no value to drop.
  testing::internal::CaptureStdout();
  EXPECT_EQ(brand.FromFeature(map.Id(1)), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(brand.FromFeature(map.Id(2)), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\n[Warning]<PFAttrHelper::GetBrandName> drop a empty brand name. Its fid=<0,1>\n");
}

}  // namespace
