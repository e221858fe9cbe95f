/*
 * Exercises a growable memory file with a byte and bit cursor, and the memory block that grows in
 * steps. Writes at the cursor, writes at a given offset and cursor moves are mixed, and the
 * resulting bytes are then compared as a whole. Saving to disk is tested with failures at several
 * points, which must leave the old file as it was.
 */
#include "common/stream/vesk_memory_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/common/temp_dir.h"

namespace {

using test::Bytes;
namespace fs = std::filesystem;

Bytes Content(const VeskMemoryFile& file) {
  return {file.GetData(), file.GetData() + file.GetDataLength()};
}

TEST(VeskMemoryFile, MixesBitAndByteFields) {
  VeskMemoryFile file;
  EXPECT_EQ(file.GetEOF(), 0u);
  // Only the low three bits of 0xFD count, giving 5. They do not show in the content until the
  // byte is completed, here by five bits of padding.
  ASSERT_TRUE(file.WriteBitsData(0xFD, 3));
  EXPECT_EQ(Content(file), Bytes{});
  EXPECT_EQ(file.ByteAlign(), 5u);
  // Fields fill a byte from its low end: 01 followed by six ones is 0xFD, and the three ones left
  // over start the next byte.
  ASSERT_TRUE(file.WriteBitsData(1, 2) && file.WriteBitsData(0x1FF, 9));
  EXPECT_EQ(file.GetCursorBitPos(), 3u);
  // Writing text first closes the open byte as 0x07. The result 2 includes the terminator.
  EXPECT_EQ(file.WriteString("a"), 2);
  ASSERT_TRUE(file.WriteData(0x04030201));
  // The call returns the previous mode. A mode of 7 is taken as 4, as the next call shows, so
  // three zeros bring the length from 9 to 12.
  EXPECT_EQ(file.SetAlignMode(7), 1u);
  file.Align();
  EXPECT_EQ(file.SetAlignMode(0), 4u);
  EXPECT_EQ(Content(file), (Bytes{0x05, 0xFD, 0x07, 'a', 0, 1, 2, 3, 4, 0, 0, 0}));
  EXPECT_EQ(file.GetEOF(), 13u);

  EXPECT_EQ(file.WriteString(nullptr), -1);
  EXPECT_EQ(file.WriteBytes("a", 0), 0u);
  EXPECT_FALSE(file.WriteBitsData(0, 33));
}

TEST(VeskMemoryFile, PatchesWithoutLosingWhatFollows) {
  VeskMemoryFile file;
  ASSERT_TRUE(file.WriteBytes("abcdef", 6));
  // A write at an offset leaves the cursor at the end, where it was.
  ASSERT_TRUE(file.WriteData(1, "B", 1));
  EXPECT_EQ(file.GetCursorPos(), 6u);
  // Without a size the text is written with its terminator. It covers offsets 5 to 7 and lengthens
  // the content from 6 to 8 bytes.
  ASSERT_TRUE(file.WriteData(5, "FG"));
  EXPECT_EQ(file.GetPrevCursorPos(), 6u);
  // Six back from 8 is offset 2. Writing there replaces one byte and does not cut off what
  // follows.
  ASSERT_TRUE(file.MoveCursor(6, VeskMemoryFile::kBackward) && file.WriteBytes("C", 1));
  ASSERT_TRUE(file.MoveCursor(1, VeskMemoryFile::kForward));
  EXPECT_EQ(*file.GetCursorPtr(), 'e');
  ASSERT_TRUE(file.SetCursor(file.GetData() + 3) && file.WriteBytes("D", 1));
  file.ResetCursor();
  ASSERT_TRUE(file.WriteBytes("A", 1));
  EXPECT_EQ(Content(file), (Bytes{'A', 'B', 'C', 'D', 'e', 'F', 'G', 0}));
}

TEST(VeskMemoryFile, StaysInsideTheReservedBytes) {
  VeskMemoryFile file;
  ASSERT_TRUE(file.WriteBytes("abcd", 4));
  // Offsets beyond the reserved bytes are refused, including one so large that adding a size would
  // wrap around.
  for (const uint32_t nFar : {100u, ByteMemoryBlock::DEFAULT_MEM_INCREMENT, UINT32_MAX}) {
    EXPECT_FALSE(file.WriteBitsData(nFar, 1, "ab", 9));
    EXPECT_FALSE(file.WriteData(nFar, "ab", 2));
    EXPECT_FALSE(file.SetCursor(nFar, 0));
    EXPECT_FALSE(file.MoveCursor(nFar, VeskMemoryFile::kForward));
    EXPECT_FALSE(file.MoveCursor(nFar, VeskMemoryFile::kBackward));
  }
  EXPECT_FALSE(file.SetCursor(0, 8));
  EXPECT_FALSE(file.Reserve(UINT32_MAX));
  EXPECT_EQ(file.GetCursorPos(), 4u);

  // After Init the same offset 100 is accepted, and the four bytes written earlier survive. The
  // gaps around the patched byte read as zero.
  ASSERT_TRUE(file.Init(0) && file.WriteData(5, "z", 1) && file.SetCursor(100, 0));
  EXPECT_EQ(file.GetDataLength(), 100u);
  EXPECT_EQ(Bytes(file.GetData(), file.GetData() + 7), (Bytes{'a', 'b', 'c', 'd', 0, 'z', 0}));
}

TEST(VeskMemoryFile, ReplacesAFileWhollyOrNotAtAll) {
  const test::TempDir dir;
  const std::string strPath = dir.WriteText("f", "old and longer");
  VeskMemoryFile file;
  ASSERT_TRUE(file.WriteBytes("new", 3));

  // Data goes to a neighbouring file with the ending .tmp first. The link sends it to a device
  // that is always full, so writing fails while the target still holds its old text.
  fs::create_symlink("/dev/full", strPath + ".tmp");
  EXPECT_FALSE(file.WriteToFile(strPath));
  EXPECT_EQ(test::ReadFile(strPath), test::ToBytes("old and longer"));
  EXPECT_FALSE(file.WriteToFile(dir.Path("no/folder")));
  EXPECT_FALSE(file.WriteToFile(""));

  ASSERT_TRUE(file.WriteToFile(strPath));
  EXPECT_EQ(test::ReadFile(strPath), test::ToBytes("new"));
  EXPECT_FALSE(fs::exists(strPath + ".tmp"));
  ASSERT_TRUE(VeskMemoryFile().WriteToFile(strPath));
  EXPECT_EQ(test::ReadFile(strPath), Bytes{});
}

TEST(ByteMemoryBlock, GrowsInStepsAndKeepsWhatWasHandedOut) {
  ByteMemoryBlock block(10);
  uint32_t nOffset = 99;
  // A request for 0 bytes still takes one, which is why the next offset is 1.
  ASSERT_TRUE(block.Allocate(0, nOffset));
  block.GetData()[nOffset] = 7;
  ASSERT_TRUE(block.Allocate(19, nOffset));
  EXPECT_EQ(nOffset, 1u);
  // Twenty bytes are in use, but capacity grows in multiples of the step 10 and stands at 30 here.
  EXPECT_EQ(block.GetCapacity(), 30u);
  // 20 + (UINT32_MAX - 5) wraps to 14, which would seem to fit the block.
  EXPECT_FALSE(block.Allocate(UINT32_MAX - 5, nOffset));
  EXPECT_FALSE(block.BufferGrow(UINT32_MAX - 5));
  EXPECT_EQ(block.Resize(2), 2u);
  EXPECT_EQ(Bytes(block.GetData(), block.GetData() + block.GetReservedSize()), (Bytes{7, 0}));
}

}  // namespace
