/*
 * Pins the stored form of a group file byte by byte, in both directions, and checks how damaged
 * files are refused. StoredGroup is the reference content, Changed alters bytes in a copy and
 * Sealed appends the digest; the order of the last two decides which check a damaged file reaches.
 * Smaller tests cover the member list and the attribute name list on their own.
 */
#include "engine/file/group_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/file/stored_data.h"
#include "support/common/temp_dir.h"
#include "support/engine/map_writer.h"

namespace test {
namespace {

FileRecord Record(std::string_view name) {
  FileRecord record;
  StoreText(record.m_szName, name);
  return record;
}

AttrNameList Names(std::initializer_list<const char*> names) {
  AttrNameList list;
  for (const char* szName : names) list.AddName(szName);
  return list;
}

// The content of a group of two members and one type.
Bytes StoredGroup() {
  BitWriter out;
  // Numbers are little-endian. The header is 16 bytes: the magic, then where the members start
  // (16), where the types start (314) and the content's size without the digest (400).
  out.Text("PRG").U8(0).U32(16).U32(314).U32(400).U16(2);
  // A member takes 64 + 16 + 2 + 2 + 64 = 148 bytes, so after the count at 16 the two start at 18
  // and 166 and end at 314.
  out.Append(PaddedText("a.dat", 64)).Append(Bytes(16, 0)).U16(0).U16(0).Append(Bytes(64, 0));
  out.Append(PaddedText("b.dat", 64)).Append(Bytes(16, 7)).U16(3).U16(1);
  out.Append(PaddedText("north", 64));
  // The type's entry ends at 335, which is the position it stores for its names: a count byte and
  // two fields of 32 bytes, up to 400.
  out.U16(1).Append(PaddedText("Road", 15)).U32(335);
  return out.U8(2).Append(PaddedText("Speed", 32)).Append(PaddedText("Name", 32)).Data();
}

Bytes Sealed(Bytes content) {
  AppendDigest(content);
  return content;
}

// Works on a copy; the bytes must fit inside the file, since nothing here extends it.
Bytes Changed(Bytes file, size_t nAt, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), file.begin() + nAt);
  return file;
}

TEST(GroupMgr, WritesAndReadsTheStoredForm) {
  GroupMgr group;
  FileRecord second = Record("b.dat");
  second.m_nFeatSetCount = 3;
  second.m_eKind = VeskFileKind::kTaggedMember;
  Md5Result digest;
  digest.fill(7);
  FileRecordList& records = group.GetFileRecords();
  ASSERT_TRUE(records.AddTail(Record("a.dat")) && records.AddTail(second));
  ASSERT_TRUE(records.UpdateMd5(1, digest) && records.UpdateFileTag(1, "north"));
  group.GetFeatAttrs().AddAttrNameList("Road", Names({"Speed"}));
  // Merges with the first list: Speed keeps position 0 and Name follows at 1, as in the stored
  // form.
  group.GetFeatAttrs().AddAttrNameList("Road", Names({"Name", "Speed"}));

  const TempDir dir;
  ASSERT_TRUE(group.WriteToFile(dir.Path("first")));
  EXPECT_EQ(ReadFile(dir.Path("first")), Sealed(StoredGroup()));

  GroupMgr read;
  ASSERT_EQ(read.OpenFile(dir.Path("first")), VESK_OK);
  EXPECT_EQ(read.GetFeatAttrs().GetAttrNameList("Road")->FindName("Name"), 1);
  EXPECT_EQ(read.GetFeatAttrs().GetAttrNameList("Rail"), nullptr);
  ASSERT_TRUE(read.WriteToFile(dir.Path("second")));
  EXPECT_EQ(ReadFile(dir.Path("second")), Sealed(StoredGroup()));
}

TEST(GroupMgr, AGroupWithoutMembersHasNoListOfThem) {
  GroupMgr group;
  group.GetFeatAttrs().AddAttrNameList("Road", Names({"Speed"}));
  const TempDir dir;
  ASSERT_TRUE(group.WriteToFile(dir.Path("group")));
  // The low byte of the types' position: they follow the header directly, without even a member
  // count.
  EXPECT_EQ(ReadFile(dir.Path("group"))[8], 16);
  ASSERT_EQ(group.OpenFile(dir.Path("group")), VESK_OK);
  EXPECT_TRUE(group.GetFileRecords().GetRecords().empty());
}

TEST(GroupMgr, StaysClosedOnADamagedFile) {
  // Sets the size word to 0x1000 and pads with zeros, so the content is exactly 4096 bytes and
  // still valid.
  Bytes wholeChunk = Changed(StoredGroup(), 12, {0, 0x10});
  wholeChunk.resize(4096);
  const struct {
    const char* szWhat;
    Bytes file;
    VESK_RESULT_CODE nResult;
  } cases[] = {
      {"one whole chunk", Sealed(wholeChunk), VESK_OK},
      {"half a header", ToBytes("PRG"), VESK_INTERNAL_ERROR},
      {"magic", Sealed(Changed(StoredGroup(), 3, {1})), VESK_BAD_CONTENT},
      {"no digest", StoredGroup(), VESK_SIZE_MISMATCH},
      {"digest", Changed(Sealed(StoredGroup()), 20, {0}), VESK_BAD_CONTENT},
      {"record count", Sealed(Changed(StoredGroup(), 17, {0xFF})), VESK_BAD_GROUP_FILE},
      {"repeated member", Sealed(Changed(StoredGroup(), 166, {'a'})), VESK_BAD_GROUP_FILE},
      {"no names", Sealed(Changed(StoredGroup(), 331, {0, 0})), VESK_BAD_GROUP_FILE},
      {"name count", Sealed(Changed(StoredGroup(), 335, {3})), VESK_BAD_GROUP_FILE},
  };
  const TempDir dir;
  GroupMgr group;
  testing::internal::CaptureStdout();
  for (const auto& c : cases) {
    EXPECT_EQ(group.OpenFile(dir.Write("group", c.file)), c.nResult) << c.szWhat;
    EXPECT_EQ(group.IsOpen(), c.nResult == VESK_OK) << c.szWhat;
    // The first case leaves members behind, so the next one also shows that a failed open clears
    // them.
    EXPECT_EQ(group.GetFileRecords().GetRecords().empty(), !group.IsOpen()) << c.szWhat;
  }
  // Only the repeated member prints a message, and just once.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Existing file: a.dat \n");
  EXPECT_EQ(group.OpenFile(dir.Path("none")), VESK_CANNOT_OPEN_FILE);
}

TEST(FileRecordList, RefusesRepeatedNamesLongTagsAndUnknownPositions) {
  FileRecordList records;
  EXPECT_TRUE(records.AddTail(Record("a")));
  EXPECT_FALSE(records.AddTail(Record("a")));
  // The 64-byte field holds 63 characters and the terminator.
  EXPECT_TRUE(records.UpdateFileTag(0, std::string(63, 't')));
  EXPECT_FALSE(records.UpdateFileTag(0, std::string(64, 't')));
  EXPECT_FALSE(records.UpdateFileTag(1, "t"));
  EXPECT_FALSE(records.UpdateMd5(1, {}));
}

TEST(AttrNameList, ClosesUpAfterARemovalAndCounts31Characters) {
  AttrNameList names = Names({"a", "b", "c"});
  names.RemoveName("a");
  names.RemoveName("x");
  EXPECT_EQ(names.FindName("a"), -1);
  EXPECT_EQ(names.FindName("c"), 1);
  EXPECT_STREQ(names.GetName(0), "b");
  EXPECT_EQ(names.GetName(2), nullptr);
  EXPECT_EQ(names.AddName(std::string(31, 'n') + "1"), 2);
  // Only the first 31 characters count, so this name equals the one before and gets its position.
  EXPECT_EQ(names.AddName(std::string(31, 'n') + "2"), 2);
}

}  // namespace
}  // namespace test
