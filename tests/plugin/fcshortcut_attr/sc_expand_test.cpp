/*
 * Decodes hand-written bit records that list directed edges, followed by items that name an edge
 * by its index. The edges and summaries handed out are compared with what the bits call for. An
 * item whose edge cannot be used is still read past, but gives no summary.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/fcshortcut_attr/sc_expand_std_impl.h"
#include "support/plugin/edge_map.h"
#include "support/plugin/handed_out.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

TEST(ScExpand, ListsEdgesAndSummarisesThoseThatItemsName) {
  EncodingCheck<ScExpandStdImpl> check;
  // The direction bits stand before the ids, lowest first: 0b01 gives edge 0 direction 1 and edge
  // 1 direction 0.
  const BitWriter edges = BitWriter().U8(2).Bits(0b01, 2).Id({7, 70}).Id({8, 80});
  // Numbers take seven bits a byte, high part first, so 0x81 and 0 make 1 << 7 | 0 = 128.
  auto& value = check.Decode(BitWriter(edges).U8(1).U8(0x81).U8(0).Flag(true).U8(0).U8(9));
  EXPECT_THAT(HandedOut(value, &AttrScExpand::GetExpandShortcuts),
              ElementsAre(DirectedEdgeId({7, 70}, 1), DirectedEdgeId({8, 80}, 0)));
  EXPECT_THAT(HandedOut(value, &AttrScExpand::GetEdgeSummarys),
              ElementsAre(FieldsAre("", 128), FieldsAre("", 9)));

  const Bytes beyond = BitWriter(edges).U8(2).U8(5).Flag(false).Data();
  // Index 2 is past both edges, yet its item counts 8 + 8 + 1 = 17 bits. An edge takes 49, a
  // direction bit and a 48-bit id.
  EXPECT_EQ(value.FromVesk({}, beyond.data(), 0, 0), 8 + 2 * 49 + 17);
  EXPECT_THAT(HandedOut(value, &AttrScExpand::GetEdgeSummarys), IsEmpty());
  EXPECT_EQ(ToKivText(value), "");
}

TEST(ScExpand, MayBeEmptyButNotClaimMoreEdgesThanFit) {
  EncodingCheck<ScExpandStdImpl> check;
  auto& value = check.Decode(BitWriter().U8(0).U8(0).U8(5).Flag(false));
  EXPECT_THAT(HandedOut(value, &AttrScExpand::GetExpandShortcuts), IsEmpty());
  EXPECT_THAT(HandedOut(value, &AttrScExpand::GetEdgeSummarys), IsEmpty());
  EXPECT_TRUE(check.Rejects(BitWriter().U32(0xFFFFFF8F).U8(0x7F).Append(Bytes(20))));
}

TEST(ScExpand, SurvivesBeingTheAddressOfItsOwnRoad) {
  EdgeMap map;
  const FeatureId first = map.Add("RF"), second = map.Add("RF");
  // Edge 1 is first itself, whose Address is the very value being decoded. The item for second
  // alone gives a summary, so the lookup does not circle.
  map.Put<ScExpandStdImpl>(
      first, "Address",
      BitWriter().U8(2).Bits(0, 2).Id(second).Id(first).U8(0).U8(4).Flag(true).U8(1).U8(5));
  map.Put<ScExpandStdImpl>(second, "Address", BitWriter().U8(0).U16(0).Flag(false));
  const auto& value = *map.Open().GetAttribute<AttrScExpand>(first, "Address");
  EXPECT_THAT(HandedOut(value, &AttrScExpand::GetEdgeSummarys), ElementsAre(FieldsAre("", 4)));
}

}  // namespace
}  // namespace test
