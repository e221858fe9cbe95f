/*
 * Runs the same reading tests over a stream that works from the file and one that caches it whole,
 * and expects equal answers from both. The fixture writes a file with a computable pattern and
 * opens it, so any expected range can be produced from its position alone. Further tests cover a
 * file that shrinks while open and the layer that hands out streams by file id.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/stream/cached_input_stream.h"
#include "common/stream/file_input_stream.h"
#include "common/stream/io_layer.h"
#include "support/common/temp_dir.h"

namespace {

using test::Bytes;

constexpr uint32_t kSize = 1000;

// Its NULs are at 0, 251, 502 and 753.
Bytes Slice(uint32_t nPos, uint32_t nBytes) {
  Bytes bytes(nBytes);
  // The pattern repeats every 251 bytes, not every 256, so data taken from a wrong block of 256
  // bytes does not look right by chance.
  for (uint32_t i = 0; i < nBytes; ++i) bytes[i] = (nPos + i) % 251;
  return bytes;
}

Bytes Borrowed(InputStream& in, uint32_t nPos, uint32_t nBytes) {
  const BYTE* pBytes = in.ReadBuf(nPos, nBytes);
  // A null result becomes an empty vector, so a refused read shows up as a failed comparison and
  // not as a crash.
  return pBytes != nullptr ? Bytes(pBytes, pBytes + nBytes) : Bytes();
}

// The directory is declared before the stream, so it is destroyed after it and the file outlasts
// the stream reading it.
template <class Stream>
class InputStreamTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_in.Open(m_dir.Write("f", Slice(0, kSize))), VESK_OK); }

  test::TempDir m_dir;
  Stream m_in;
};

using Streams = testing::Types<FileInputStream, FullCacheInputStream>;
TYPED_TEST_SUITE(InputStreamTest, Streams);

TYPED_TEST(InputStreamTest, GivesTheSameBytesWhateverIsHeldInMemory) {
  InputStream& in = this->m_in;
  // The window covers bytes 100 to 149. The reads below fall before it, inside it, after it and
  // across both its edges, and their sizes rise and fall so that a buffer used before must serve
  // larger and smaller requests.
  ASSERT_TRUE(in.Cache(100, 50));
  for (const uint32_t nPos : {0, 90, 100, 120, 149, 150, 160, 900}) {
    for (const uint32_t nBytes : {1, 50, 10, 100, 30}) {
      Bytes copied(nBytes);
      ASSERT_TRUE(in.ReadExact(copied.data(), nBytes, nPos));
      EXPECT_EQ(copied, Slice(nPos, nBytes));
      EXPECT_EQ(Borrowed(in, nPos, nBytes), Slice(nPos, nBytes));
    }
  }
}

TYPED_TEST(InputStreamTest, OnlyThePlainReadRunsPastTheEnd) {
  InputStream& in = this->m_in;
  // The filler makes it visible that the plain read writes zeros past the end. Position 998 holds
  // 998 - 753 = 245, the next byte 246, and the other four come out as 0.
  Bytes bytes(6, 0xEE);
  ASSERT_TRUE(in.Read(bytes.data(), 6, kSize - 2));
  EXPECT_EQ(bytes, (Bytes{245, 246, 0, 0, 0, 0}));
  EXPECT_FALSE(in.Read(bytes.data(), 6, kSize + 1));
  // The end itself is a valid position for reading nothing, but one byte further is not.
  EXPECT_TRUE(in.ReadExact(nullptr, 0, kSize));
  EXPECT_NE(in.ReadBuf(kSize, 0), nullptr);

  // Position and size may wrap when added: 2 + UINT32_MAX gives 1 in 32 bits, which would seem to
  // lie within the file.
  const struct {
    uint32_t nPos, nBytes;
  } outside[] = {{kSize - 2, 3},  {kSize, 1},      {kSize + 1, 0},
                 {2, UINT32_MAX}, {UINT32_MAX, 2}, {0, 0xAAAAAAAB}};
  for (const auto& c : outside) {
    EXPECT_FALSE(in.ReadExact(bytes.data(), c.nBytes, c.nPos)) << c.nPos;
    EXPECT_EQ(in.ReadBuf(c.nPos, c.nBytes), nullptr) << c.nPos;
  }
  // Eight bits from bit 1 of the last byte need one bit beyond the file.
  EXPECT_FALSE(in.ReadBits(bytes.data(), 8, kSize - 1, 1));
  EXPECT_FALSE(in.ReadBits(bytes.data(), 16, 0, UINT32_MAX));
}

TYPED_TEST(InputStreamTest, ReadsBitFieldsLeastSignificantFirst) {
  const Bytes file = Slice(0, kSize);
  for (const uint32_t nOffset : {0, 3, 21}) {
    for (const uint32_t nBits : {1, 13, 64, 2048, 5001}) {
      // The field is prefilled with ones because unused high bits of its last byte must come back
      // as 0: 13 bits fill two bytes and leave three such bits.
      Bytes expected((nBits + 7) / 8), field(expected.size(), 0xFF);
      // The position counts bits from the start of the file. With offset 21 it begins at 56 + 21 =
      // 77, which is bit 5 of byte 9.
      for (uint32_t i = 0, nAt = 7 * 8 + nOffset; i < nBits; ++i, ++nAt) {
        expected[i / 8] |= (file[nAt / 8] >> nAt % 8 & 1) << i % 8;
      }
      ASSERT_TRUE(this->m_in.ReadBits(field.data(), nBits, 7, nOffset));
      EXPECT_EQ(field, expected) << nOffset << ' ' << nBits;
    }
  }
}

TYPED_TEST(InputStreamTest, ReadsOnlyTerminatedTexts) {
  InputStream& in = this->m_in;
  EXPECT_STREQ(in.ReadString(0), "");
  EXPECT_EQ(test::ToBytes(in.ReadString(1)), Slice(1, 250));
  // The last NUL is at 753, so text from 754 on would run into the end of the file without a
  // terminator.
  EXPECT_EQ(in.ReadString(754), nullptr);
  EXPECT_EQ(in.ReadString(kSize), nullptr);

  ASSERT_EQ(in.Open(this->m_dir.Write("last", {'a', 'b', 0})), VESK_OK);
  EXPECT_STREQ(in.ReadString(1), "b");
  // An empty file opens normally but has no terminator to find, so even position 0 yields no text.
  ASSERT_EQ(in.Open(this->m_dir.Write("empty", {})), VESK_OK);
  EXPECT_TRUE(in.IsOpen());
  EXPECT_EQ(in.ReadString(0), nullptr);
}

TYPED_TEST(InputStreamTest, HoldsNothingAfterAFailedOpen) {
  InputStream& in = this->m_in;
  EXPECT_EQ(in.GetFilePath(), this->m_dir.Path("f"));
  // This read comes first so that bytes may already be held in memory when the open fails. They
  // must not be served afterwards.
  EXPECT_EQ(Borrowed(in, 0, 4), Slice(0, 4));
  EXPECT_EQ(in.Open(this->m_dir.Path("missing")), VESK_CANNOT_OPEN_FILE);
  EXPECT_FALSE(in.IsOpen());
  EXPECT_EQ(in.GetFileSize(), 0u);
  EXPECT_EQ(in.ReadBuf(0, 4), nullptr);
}

using FileInputStreamTest = InputStreamTest<FileInputStream>;

TEST_F(FileInputStreamTest, KeepsItsWindowButNoHalfFilledBufferWhenTheFileShrinks) {
  ASSERT_TRUE(m_in.Cache(900, 50));
  ASSERT_EQ(Borrowed(m_in, 0, 100), Slice(0, 100));
  std::filesystem::resize_file(m_dir.Path("f"), 500);

  // Only 50 of the 100 bytes still exist. The failed read may have overwritten the buffer, so the
  // next line checks that bytes 0 to 99 still come back right.
  EXPECT_EQ(m_in.ReadBuf(450, 100), nullptr);
  EXPECT_EQ(Borrowed(m_in, 0, 100), Slice(0, 100));
  // These bytes are gone from the file and can only come from the window. The failed Cache call
  // then drops that window, and the same read finds nothing.
  EXPECT_EQ(Borrowed(m_in, 910, 40), Slice(910, 40));
  EXPECT_FALSE(m_in.Cache(1, UINT32_MAX));
  EXPECT_EQ(m_in.ReadBuf(910, 40), nullptr);
}

TEST(IoLayer, GivesEachHandleItsOwnStreamsByFileId) {
  const test::TempDir dir;
  IoLayer layer;
  EXPECT_EQ(layer.GenHandle()->GetIStream(0), nullptr);

  std::unique_ptr<InputStream> pStream;
  EXPECT_EQ(layer.OpenStream(pStream, dir.Write("a", {1}), kOpenModeFileStream, false), VESK_OK);
  // An unsupported mode leaves the caller's earlier stream in place, whereas the failed open that
  // follows leaves the pointer null.
  EXPECT_EQ(layer.OpenStream(pStream, dir.Path("a"), kOpenModeInitial, true), VESK_NOT_SUPPORTED);
  EXPECT_NE(pStream, nullptr);
  EXPECT_EQ(layer.OpenStream(pStream, dir.Path("gone"), kOpenModeFileStream, true),
            VESK_CANNOT_OPEN_FILE);
  EXPECT_EQ(pStream, nullptr);
  // Ids follow the order of registration and start at 1, so 0 never names a file. The first file
  // gives each handle a stream of its own, while the second hands out the stream registered with
  // it.
  layer.RegisterFile(kOpenModeFileStream, dir.Path("a"));
  const auto pShared = std::make_shared<FullCacheInputStream>();
  layer.RegisterFile(kOpenModeFileStream, dir.Path("a"), pShared);

  const auto pFirst = layer.GenHandle();
  const auto pSecond = layer.GenHandle();
  EXPECT_EQ(pFirst->GetIStream(0), nullptr);
  EXPECT_EQ(Borrowed(*pFirst->GetIStream(1), 0, 1), Bytes{1});
  EXPECT_NE(pFirst->GetIStream(1), pSecond->GetIStream(1));
  EXPECT_EQ(pSecond->GetIStream(2), pShared.get());
  EXPECT_EQ(pFirst->GetIStream(3), nullptr);

  // Registering reports no error for an unsupported mode. It shows only when a handle is
  // requested, and then no handle is made at all, despite the two good files.
  layer.RegisterFile(kOpenModeInitial, dir.Path("a"));
  EXPECT_EQ(layer.GenHandle(), nullptr);
}

}  // namespace
