/*
 * Covers the forms in which a feature's categories are stored: one plain id, up to three coded
 * ids, and lists of 16-bit codes or variable-length ids. The writers at the top build the records,
 * and IdsOf gives the results one shape for comparison. The searchable forms use the numbers
 * themselves as index keys, so a query is a list of numbers, of which one match is enough.
 */
#include <gtest/gtest.h>

#include "plugin/pf_attr/category_composition_impl.h"
#include "plugin/pf_attr/category_id_impl.h"
#include "plugin/pf_attr/category_string_v1_impl.h"
#include "plugin/pf_attr/category_string_v2_impl.h"
#include "self_filed_map.h"
#include "support/utility/code_writers.h"

namespace {

using namespace test;
using Ids = std::vector<int>;

Ids IdsOf(const AttrCategoryString& value) {
  const int* pIds = nullptr;
  const int nIds = value.GetCategories32(&pIds);
  return {pIds, pIds + nIds};
}

Ids IdsOf(const AttrCategoryComposition& value) {
  return {value.GetCategoryId(), value.GetCategoryId2(), value.GetCategoryId3()};
}

BitWriter ListV1(const Ids& vCodes) {
  BitWriter record;
  record.Align().U8(static_cast<uint32_t>(vCodes.size()));
  for (const int nCode : vCodes) record.U16(nCode);
  return record;
}

BitWriter ListV2(const Ids& vIds) {
  BitWriter record;
  WriteVInt32(record, static_cast<int32_t>(vIds.size()));
  for (const int nId : vIds) WriteVInt32(record, nId);
  return record;
}

// The table follows its size in bytes, which takes two.
Bytes SizedTable(const GroupWriter& groups) {
  return BitWriter()
      .U16(static_cast<uint32_t>(groups.Table().size()))
      .Append(groups.Table())
      .Data();
}

TEST(CategoryId, TakesThirtyTwoBits) {
  EncodingCheck<CategoryIdImpl> check;
  // The top bit is set, so the id comes back as a negative int with the same 32 bits.
  const BitWriter record = BitWriter().U32(0x81234567);
  EXPECT_EQ(check.Decode(record).GetCategoryId(), static_cast<int>(0x81234567));
  EXPECT_EQ(check.Copy(record), record.Data());
}

TEST(CategoryComposition, HoldsTheIdsThatAreFlaggedAndCopiesThem) {
  const GroupWriter groups({12, 12, 40, 7000});
  EncodingCheck<CategoryCompositionImpl> check(SizedTable(groups));
  // There is one flag bit per id, and a code only for the set ones, so the middle id is absent.
  // The inner Write runs first and puts 7000 before 12.
  BitWriter record = BitWriter().Bits(0b101, 3);
  groups.Write(groups.Write(record, 7000), 12);
  EXPECT_EQ(IdsOf(check.Decode(record)), (Ids{7000, kNoCategory, 12}));
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_EQ(IdsOf(check.Decode(BitWriter().Bits(0, 3))), Ids(3, kNoCategory));
  // A table of four zero bytes has the size it claims but does not load.
  EXPECT_EQ(LoadCommonData(check.GetPlugin(), BitWriter().U16(4).U32(0).Data()), -1);

  OneAttributeMap map(&CategoryCompositionImpl::_instance,
                      AttributeOf<CategoryCompositionImpl>("Category_Comp", SizedTable(groups)),
                      {{record, {7000, 12}}});
  EXPECT_EQ(map.Find("40,12"), Features{0});
}

TEST(CategoryComposition, IsGatheredFromTheSingleCategories) {
  MapWriter map;
  SetWriter& set = map.AddSet({"PF"});
  const int nFirst = set.AddAttribute(AttributeOf<CategoryIdImpl>("Category_ID"));
  const int nThird = set.AddAttribute(AttributeOf<CategoryIdImpl>("Category_ID3"));
  const uint32_t nWhole = set.AddFeature(BinPoint(0, 0));
  const uint32_t nHeadless = set.AddFeature(BinPoint(0, 0));
  set.Put(nWhole, nFirst, BitWriter().U32(5));
  set.Put(nWhole, nThird, BitWriter().U32(6));
  set.Put(nHeadless, nThird, BitWriter().U32(7));
  TestDataset data;
  data.Register<CategoryIdImpl>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  const CategoryCompositionImpl plugin;
  CategoryComposition value(&data.Reader(), plugin);
  EXPECT_EQ(value.FromFeature(set.Id(nWhole)), VESK_OK);
  EXPECT_EQ(IdsOf(value), (Ids{5, kNoCategory, 6}));
  // Without a first id the call ends early: the first is cleared, the 7 of this feature is not
  // taken, and the 6 of the earlier one stays.
  EXPECT_EQ(value.FromFeature(set.Id(nHeadless)), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(IdsOf(value), (Ids{kNoCategory, kNoCategory, 6}));
}

TEST(CategoryString, V1HasItsCodesInTwoWidths) {
  EncodingCheck<CategoryStringV1Impl> check;
  const BitWriter record = ListV1({40000, 0xFFFF});
  const CategoryStringV1& value = check.Decode(record);
  const uint16_t* pCodes = nullptr;
  ASSERT_EQ(value.GetCategories(&pCodes), 2);
  EXPECT_EQ(pCodes[1], 0xFFFF);
  // The 16-bit codes are unsigned, so 40000 stays positive, but 0xFFFF widens to -100.
  EXPECT_EQ(IdsOf(value), (Ids{40000, -100}));
  EXPECT_STREQ(value.TypeName(), "Category String");
  EXPECT_STREQ(check.GetPlugin().TypeName(), "category string");
  EXPECT_EQ(ToVeskBytes(value), record.Data());
  EXPECT_EQ(value.ToVesk(nullptr), -1);
  EXPECT_EQ(check.Copy(record), record.Data());
}

TEST(CategoryString, V1IsFoundByItsCodesAndRebuiltEvenFromItself) {
  SelfFiledMap<CategoryStringV1Impl> map("Category String", {}, {ListV1({3, 0xFFFF}), ListV1({4})});
  // Keys are the stored 16-bit codes, so 0xFFFF does not turn into -100 here.
  EXPECT_EQ(map.KeysOf(0), (Keys{3, 0xFFFF}));
  EXPECT_EQ(map.KeysOf(2), Keys());
  EXPECT_EQ(map.Find("9,4"), Features{1});

  OneAttributeMap& stored = map.Map();
  // The reader supplied this value, and FromFeature replaces its code 4 with the codes of another
  // feature.
  auto* pValue = stored.Reader().GetAttribute<CategoryStringV1>(stored.Id(1), "Category String");
  EXPECT_EQ(pValue->FromFeature(stored.Id(0)), VESK_OK);
  EXPECT_EQ(IdsOf(*pValue), (Ids{3, -100}));
  EXPECT_EQ(pValue->FromFeature(stored.Id(2)), VESK_NO_ATTRIBUTE);
}

TEST(CategoryString, V2HoldsSignedIdsAndIsFoundByThem) {
  EncodingCheck<CategoryStringV2Impl> check;
  for (const Ids& vIds : {Ids{}, Ids{1, -100, INT32_MAX}}) {
    const CategoryStringV2& value = check.Decode(ListV2(vIds));
    EXPECT_EQ(IdsOf(value), vIds);
    EXPECT_EQ(ToVeskBytes(value), ListV2(vIds).Data());
  }
  // A count must be neither negative nor more than the record can hold.
  for (const int32_t nCount : {-1, INT32_MAX}) {
    BitWriter record;
    EXPECT_TRUE(check.Rejects(WriteVInt32(record, nCount))) << nCount;
  }

  SelfFiledMap<CategoryStringV2Impl> map(
      "Category String", {}, {ListV2({70000}), ListV2({-100}), ListV2(Ids(kMaxIndexKeys + 1, 5))});
  EXPECT_EQ(map.Find("70000"), Features{0});
  EXPECT_EQ(map.Find("-100"), Features{1});
  // Equal ids are not merged, so one id more than kMaxIndexKeys fails, although all of them are 5.
  EXPECT_EQ(map.KeysOf(2), std::nullopt);
}

TEST(CategoryString, AQueryIsAListOfNumbers) {
  // Empty parts are skipped, except that a final comma gives a 0. A query with too many numbers
  // keeps the first kMaxIndexKeys and does not fail.
  const std::pair<std::string, Keys> cases[] = {
      {"", {}},
      {"12,,34", {12, 34}},
      {"5,", {5, 0}},
      {",5", {5}},
      {Repeated("7,", 2 * kMaxIndexKeys), Keys(kMaxIndexKeys, 7)}};
  CategoryStringV1Impl plugin;
  for (const auto& [strQuery, vKeys] : cases) {
    EXPECT_EQ(KeysOfQuery(plugin, strQuery.c_str()), vKeys) << strQuery;
  }
  EXPECT_EQ(KeysOfQuery(plugin, nullptr), Keys());
}

}  // namespace
