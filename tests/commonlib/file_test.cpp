/*
 * Tests VkFileReader and VkFileWriter on real files in a temporary directory. The reader tests
 * follow one position through seeks, positional reads and the replacement of the file under its
 * path; the writer tests follow the content through truncating, overwriting and appending.
 * Failures come back as values such as -1, 0, false or nullptr, and closed objects have to give
 * them too.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdio>

#include "io/file_reader.h"
#include "io/file_writer.h"
#include "support/common/deadline.h"
#include "support/common/temp_dir.h"

namespace {

using test::ToBytes;

TEST(VkFileReader, OpensOnlyFiles) {
  const test::TempDir dir;
  VkFileReader reader;
  EXPECT_FALSE(reader.Open(dir.Path("missing").c_str()));
  EXPECT_FALSE(reader.Open(dir.Path().c_str()));
  ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer arrives, and none does here, so the
  // deadline is in place before the call.
  const test::PipeDeadline deadline;
  EXPECT_FALSE(reader.Open(dir.Path("pipe").c_str()));
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_EQ(reader.ReadByte(), -1);
  EXPECT_EQ(reader.Seek(0, SEEK_SET), -1);
  EXPECT_EQ(reader.Close(), 0);
}

TEST(VkFileReader, KeepsItsPositionAcrossReopeningAndPositionalReads) {
  const test::TempDir dir;
  VkFileReader reader;
  ASSERT_TRUE(reader.Open(dir.WriteText("f", "01234567\xFF").c_str()));
  EXPECT_EQ(reader.GetFileSize(), 9u);
  // Position 9 - 7 = 2; reading '2' gives 3, the relative seek gives 4, and the refused seek
  // leaves it there.
  ASSERT_EQ(reader.Seek(-7, SEEK_END), 0);
  EXPECT_EQ(reader.ReadByte(), '2');
  ASSERT_EQ(reader.Seek(1, SEEK_CUR), 0);
  EXPECT_EQ(reader.Seek(-1, SEEK_SET), -1);

  char szText[10] = {};
  // 7 + 3 = 10 runs past the 9 bytes, and a partial read counts as failure.
  EXPECT_FALSE(reader.ReadAt(szText, 3, 7));
  ASSERT_TRUE(reader.ReadAt(szText, 2, 0));
  EXPECT_STREQ(szText, "01");
  ASSERT_TRUE(reader.Back2Origin());
  EXPECT_EQ(reader.Read(szText, 4), 4u);
  EXPECT_STREQ(szText, "4567");
  // The byte comes back as 255, so it can't be confused with the -1 for the end.
  EXPECT_EQ(reader.ReadByte(), 0xFF);
  EXPECT_EQ(reader.Read(szText, 4), 0u);
  EXPECT_TRUE(reader.IsEof());
}

TEST(VkFileReader, CarriesOnInTheReopenedFileAndClosesWhenItIsGone) {
  const test::TempDir dir;
  const std::string strPath = dir.WriteText("f", "a");
  VkFileReader reader;
  ASSERT_TRUE(reader.Open(strPath.c_str()));
  EXPECT_EQ(reader.ReadByte(), 'a');
  ASSERT_EQ(std::rename(dir.WriteText("longer", "ab").c_str(), strPath.c_str()), 0);
  // The path now leads to another file. An ordinary open stream would still read the old one-byte
  // file and find its end; the reader goes on at position 1 of the new one.
  EXPECT_EQ(reader.ReadByte(), 'b');
  ASSERT_EQ(std::remove(strPath.c_str()), 0);
  EXPECT_EQ(reader.ReadByte(), -1);
  EXPECT_FALSE(reader.IsOpen());
}

TEST(VkFileReader, ReadsLinesUpToTheBufferSize) {
  const test::TempDir dir;
  VkFileReader reader;
  ASSERT_TRUE(reader.Open(dir.WriteText("f", "ab\r\n\ncd").c_str()));
  char szLine[10];
  EXPECT_STREQ(reader.GetLine(szLine, 2), "a");
  EXPECT_STREQ(reader.GetLine(szLine, 10), "b\r");
  // A blank line gives nullptr just as the end does, yet it is consumed: the next call returns
  // "cd".
  EXPECT_STREQ(reader.GetLine(szLine, 10), nullptr);
  EXPECT_STREQ(reader.ReadLine(szLine, 10), "cd");
  EXPECT_STREQ(reader.GetLine(szLine, 10), nullptr);
}

TEST(VkFileWriter, TruncatesOrAppends) {
  const test::TempDir dir;
  for (const bool bBinary : {true, false}) {
    const std::string strPath = dir.WriteText("f", "old content");
    VkFileWriter writer;
    ASSERT_TRUE(writer.Open(strPath.c_str(), bBinary, false));
    writer << "ab"
           << "c";
    EXPECT_EQ(writer.Tell(), 3);
    ASSERT_EQ(writer.Seek(1, SEEK_SET), 0);
    EXPECT_EQ(writer.WriteByte('B'), 'B');
    // Reopening without a close must not lose what is still buffered: "abc" has become "aBc", and
    // appending gives "aBcde".
    ASSERT_TRUE(writer.Open(strPath.c_str(), bBinary, true));
    EXPECT_EQ(writer.Write("de", 2), 2u);
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(test::ReadFile(strPath), ToBytes("aBcde"));
  }
}

TEST(VkFileWriter, FailsWhileClosed) {
  VkFileWriter writer;
  EXPECT_EQ(writer.Write("a", 1), 0u);
  EXPECT_EQ(writer.WriteByte('a'), -1);
  EXPECT_FALSE(writer.Flush());
  EXPECT_EQ(writer.Tell(), -1);
  testing::internal::CaptureStderr();
  // Chained output has no result to check, so the loss is reported on stderr.
  writer << "lost";
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::StartsWith("[ERROR] commonlib/src/io/file_writer:"));
}

}  // namespace
