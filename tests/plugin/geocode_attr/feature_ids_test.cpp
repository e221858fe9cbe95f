/*
 * Checks encodings of one feature id or a list of them, both plain and coded with tables shared by
 * the whole attribute. For the coded ones a writer makes the tables from sample ids and then the
 * records, which the plugin can decode once it has loaded those tables. A coded id also depends on
 * the feature that owns it. Coded values can be refilled from a feature that has the plain
 * encoding.
 */
#include <gtest/gtest.h>

#include "plugin/geocode_attr/feature_id_v1_impl.h"
#include "plugin/geocode_attr/multi_feature_ids_v2_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/feature_id_writers.h"
#include "support/plugin/one_attribute_map.h"

namespace test {
namespace {

using Ids = std::vector<FeatureId>;
using List = FeatureIdListV2Writer::List;

// The feature in which EncodingCheck stores a record.
constexpr FeatureId kOwner(0, 0);

// Reads until the list answers null for the index after its last id, then checks that the count
// agrees.
Ids IdsOf(const AttrMultiFeatureIds& list) {
  Ids vIds;
  while (const FeatureId* pId = list.GetFeatureId(vIds.size())) vIds.push_back(*pId);
  EXPECT_EQ(list.GetFeatureIdCount(), vIds.size());
  return vIds;
}

List RunOfIds(uint32_t nCount) {
  List list = {kOwner, {}};
  for (uint32_t i = 0; i < nCount; ++i) list.m_vTargets.emplace_back(3, 7 * i);
  return list;
}

TEST(PlainFeatureIdList, IsReadAndWrittenInBothForms) {
  EncodingCheck<VeskMultiFeatIdsImpl> check;
  // A 32-bit count of 2, then six bytes an id, low bytes first: 5, 0 is 5 and 1, 1, 0, 0 is 1 +
  // 256 = 257.
  const Bytes stored = {2, 0, 0, 0, 5, 0, 1, 1, 0, 0, 4, 0, 9, 0, 0, 0};
  const BitWriter record = BitWriter().Align().Append(stored);
  auto& list = check.Decode(record);
  EXPECT_EQ(IdsOf(list), (Ids{{5, 257}, {4, 9}}));
  EXPECT_EQ(ToKivText(list), "5,257!4,9");
  EXPECT_EQ(ToVeskBytes(list), stored);
  EXPECT_EQ(check.Copy(record), stored);
  EXPECT_EQ(FeatureIdListRecord(IdsOf(list)).Data(), stored);

  EXPECT_TRUE(FromKivText(list, "1,2"));
  // The second id lacks its comma. The good first one must not replace the list already held.
  EXPECT_FALSE(FromKivText(list, "3,4!5"));
  EXPECT_EQ(IdsOf(list), (Ids{{1, 2}}));
}

TEST(PlainFeatureIdList, MayBeEmptyButNotLongerThanItsRecord) {
  EncodingCheck<VeskMultiFeatIdsImpl> check;
  EXPECT_EQ(ToVeskBytes(check.Decode(FeatureIdListRecord({}))), Bytes(4));
  // The record holds one id, so a count of 2 is already too many. At 48 bits an id, 0x10000000 ids
  // need 0x300000000 bits, which is 0 when cut to 32 bits, and such a size would seem to fit.
  for (const uint32_t nCount : {2u, 0x10000000u, 0xFFFFFFFFu}) {
    EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(nCount).Id({1, 2}))) << nCount;
  }
}

TEST(CodedFeatureIdList, HoldsUpTo511Ids) {
  // The tables are made from all four lists, so the last one is refused for its 512 ids and not
  // for want of a code. The ids of the second list are out of order and must stay so.
  const std::vector<List> vLists = {
      {kOwner, {}}, {kOwner, {{3, 900}, {4, 2}, {3, 0}}}, RunOfIds(511), RunOfIds(512)};
  const FeatureIdListV2Writer writer(vLists);
  EncodingCheck<VeskMultiFeatIdsImplV2> check(writer.CommonData());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(IdsOf(check.Decode(writer.Record(vLists[i]))), vLists[i].m_vTargets);
  }
  EXPECT_TRUE(check.Rejects(writer.Record(vLists[3])));
}

TEST(CodedFeatureIdList, SpendsNoBitsOnTheOnlyCount) {
  const List list = RunOfIds(4);
  // The writer sees lists of four ids and no others, so the tables alone tell the count.
  const FeatureIdListV2Writer writer({list});
  EncodingCheck<VeskMultiFeatIdsImplV2> check(writer.CommonData());
  EXPECT_EQ(ToKivText(check.Decode(writer.Record(list))), "3,0!3,7!3,14!3,21");
}

TEST(CodedFeatureId, IsRelativeToItsOwner) {
  const std::vector<FeatIdWriter::Link> vLinks = {
      {kOwner, {2, 5}}, {{0, 1000}, {2, 480}}, {{0, 2000}, {2, 1000}}};
  const FeatureIdV1Writer writer(vLinks);
  EncodingCheck<VeskFeatIdV1Impl> check(writer.CommonData());
  EXPECT_EQ(ToKivText(check.Decode(writer.Record(kOwner, {2, 5}))), "2,5");

  const BitWriter record = writer.Record({0, 1000}, {2, 480});
  // Decode works on a record stored in kOwner. This one belongs to {0, 1000}, so FromVesk is
  // called with that owner directly.
  auto& value = check.NewValue();
  EXPECT_EQ(value.FromVesk({0, 1000}, record.Data().data(), 0, 0), int(record.BitCount()));
  EXPECT_EQ(value.GetFeatureId(), FeatureId(2, 480));
  // The same bits under another owner must not give the same target.
  value.FromVesk({0, 2000}, record.Data().data(), 0, 0);
  EXPECT_NE(value.GetFeatureId(), FeatureId(2, 480));
}

TEST(CodedFeatureId, RefusesDamagedAndOversizedTables) {
  const Bytes table = FeatIdWriter({{kOwner, {2, 5}}}).Table();
  // Resizing fills up with zero bytes or cuts the table short, and Sized puts the new length in
  // front.
  const auto padded = [&](size_t nSize) {
    Bytes bytes = table;
    bytes.resize(nSize);
    return BitWriter().Sized(bytes).Data();
  };
  VeskFeatIdV1Impl plugin;
  // A successful load returns the bytes it used, the 4 of the length included. One byte more in
  // the table is refused.
  EXPECT_EQ(LoadCommonData(plugin, padded(0x3BFFF)), 0x3BFFF + 4);
  EXPECT_EQ(LoadCommonData(plugin, padded(0x3C000)), -1);
  EXPECT_EQ(LoadCommonData(plugin, padded(3)), -1);

  const Bytes record(32);
  // The last load failed, so there is no table to size a record with.
  EXPECT_EQ(plugin.BitSize(nullptr, kOwner, record.data(), 0, 0), -1);
}

TEST(CodedFeatureIds, AreRebuiltFromThePlainEncodings) {
  OneAttributeMap areas(&VeskFeatIdImpl::_instance, AttributeOf<VeskFeatIdImpl>("Ad Id"),
                        {{BitWriter().Id({4, 9})}});
  // No tables are loaded: the id is taken over from the plain value without any decoding by this
  // plugin.
  const VeskFeatIdV1Impl singlePlugin;
  VeskFeatIdV1 single(&areas.Reader(), singlePlugin);
  EXPECT_EQ(single.FromFeature(areas.Id(0)), VESK_OK);
  EXPECT_EQ(single.GetFeatureId(), FeatureId(4, 9));
  EXPECT_EQ(single.FromFeature(areas.Id(1)), VESK_INTERNAL_ERROR);

  const Ids vRoads = {{1, 2}, {3, 4}};
  OneAttributeMap roads(&VeskMultiFeatIdsImpl::_instance,
                        AttributeOf<VeskMultiFeatIdsImpl>("Rd Ids"),
                        {{FeatureIdListRecord(vRoads)}});
  const VeskMultiFeatIdsImplV2 listPlugin;
  VeskMultiFeatIdsV2 list(&roads.Reader(), listPlugin);
  EXPECT_EQ(list.FromFeature(roads.Id(0)), VESK_OK);
  EXPECT_EQ(IdsOf(list), vRoads);
  // The map was given a single list, so there is none to take over here.
  EXPECT_EQ(list.FromFeature(roads.Id(1)), VESK_INTERNAL_ERROR);
}

}  // namespace
}  // namespace test
