/*
 * Checks four small encodings from stored record to value and, where they have such forms, back to
 * the record and to text. A link list and a single link have both forms, while the other two are a
 * bare 32-bit word and a record of no bits. Refusals are checked as closely as successes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/stream/vesk_memory_file.h"
#include "plugin/fcshortcut_attr/down_links_impl.h"
#include "plugin/fcshortcut_attr/drive_side_impl.h"
#include "plugin/fcshortcut_attr/existance_type_impl.h"
#include "plugin/fcshortcut_attr/up_links_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/handed_out.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(DownLinks, ReadsAndWritesBothForms) {
  const DirectedEdgeId first({12, 3456}, 1);
  const DirectedEdgeId second({12, 99}, 0);
  const BitWriter record = BitWriter().Align().U32(2).EdgeId(first).EdgeId(second);
  EncodingCheck<DownLinksImpl> check;
  auto& value = check.Decode(record);
  EXPECT_THAT(HandedOut(value, &AttrDownLinks::GetDownLinks), ElementsAre(first, second));
  EXPECT_EQ(ToVeskBytes(value), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_EQ(ToKivText(value), "12,3456:1^12,99:0");

  EXPECT_TRUE(FromKivText(value, "12,99:0"));
  // The first link of this text is good, but a failed parse must not leave part of its result: the
  // list from the call before stays.
  EXPECT_FALSE(FromKivText(value, "1,2:1^bad"));
  EXPECT_EQ(value.GetEdgeCount(), 1u);
  EXPECT_THAT(HandedOut(value, &AttrDownLinks::GetDownLinks), ElementsAre(second));
}

TEST(DownLinks, ReadsAnEmptyListButWritesNone) {
  EncodingCheck<DownLinksImpl> check;
  auto& value = check.Decode(BitWriter().Align().U32(0));
  EXPECT_THAT(HandedOut(value, &AttrDownLinks::GetDownLinks), IsEmpty());
  VeskMemoryFile out;
  // An empty list can be read but has no written form, so both writers report failure.
  EXPECT_EQ(value.ToVesk(&out), -1);
  EXPECT_FALSE(value.ToKiv(&out));
  // Seven times this count wraps round to 3 in 32 bits.
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(0x24924925).U64(0)));
}

TEST(UpLinks, ReadsAndWritesBothForms) {
  // A 16-bit 1, a 32-bit 5 and the status byte 2, low bytes first and with no alignment before
  // them.
  const Bytes stored = {1, 0, 5, 0, 0, 0, 2};
  EncodingCheck<UpLinksImpl> check;
  auto& value = check.Decode(BitWriter().Append(stored));
  EXPECT_EQ(value.GetEdgeId(), FeatureId(1, 5));
  EXPECT_EQ(value.GetStatus(), 2);
  EXPECT_EQ(ToKivText(value), "1,5:2");

  auto& parsed = check.NewValue();
  // The status is not optional in the text form.
  EXPECT_FALSE(FromKivText(parsed, "1,5"));
  EXPECT_TRUE(FromKivText(parsed, "1,5:2"));
  EXPECT_EQ(ToVeskBytes(parsed), stored);
}

TEST(DriveSide, IsOneWord) {
  EncodingCheck<DriveSideImpl> check;
  // The top bit is set because a narrower reading would lose it.
  EXPECT_EQ(check.Decode(BitWriter().U32(0x80000002)).GetDriveSideFlag(), 0x80000002);
  // Without data there is no word to measure, which is reported as -1.
  EXPECT_EQ(check.GetPlugin().BitSize(nullptr, {}, nullptr, 0, 0), -1);
}

TEST(ExistanceType, TakesNoBits) {
  EncodingCheck<ExistanceTypeImpl> check;
  // Nothing is read, so the presence of the record is all it has to tell.
  EXPECT_TRUE(check.Decode({}).Exist());
  EXPECT_THAT(check.Copy({}), IsEmpty());
}

}  // namespace
}  // namespace test
