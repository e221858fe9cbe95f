/*
 * Reads counted bytes through the cache and compares every window with the file's content, then
 * uses the stream's read counter to tell hits from misses. The last argument of GetRawData tells
 * files apart, and a returned pointer is used before the next request.
 */
#include "engine/cache/file_cache.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/common/watched_stream.h"

namespace test {
namespace {

constexpr uint32_t kBlock = 16;

// Starting at 1 and staying below 256 in these tests, the bytes are never zero, so file data
// cannot pass for padding.
Bytes Counting(size_t nSize, BYTE nFirst = 1) {
  Bytes bytes(nSize);
  std::iota(bytes.begin(), bytes.end(), nFirst);
  return bytes;
}

TEST(FileCache, ServesEveryWindowAndFillsItsEndWithZeros) {
  for (const uint32_t nFileSize : {3 * kBlock, 3 * kBlock + 5}) {
    WatchedStream in(Counting(nFileSize));
    Bytes padded = Counting(nFileSize);
    // The furthest window starts at nFileSize - 1 and is nFileSize + kBlock long: for 48 bytes it
    // ends at 111, within the 112 here.
    padded.resize(2 * nFileSize + kBlock);
    for (const uint32_t nCapacity : {0u, kBlock - 1, kBlock, 2 * kBlock, 100 * kBlock}) {
      FileCache cache(nCapacity, kBlock);
      for (uint32_t nLength = nFileSize + kBlock; nLength > 0; --nLength) {
        for (uint32_t nAt = 0; nAt < nFileSize; ++nAt) {
          const BYTE* pData = cache.GetRawData(&in, nAt, nLength, 0);
          ASSERT_TRUE(pData && std::equal(pData, pData + nLength, &padded[nAt]))
              << nCapacity << ": " << nLength << " at " << nAt;
        }
      }
      EXPECT_EQ(cache.GetRawData(&in, nFileSize, 1, 0), nullptr);
      // In 32 bits both this sum and the next wrap to 1, which would look like a place inside the
      // file.
      EXPECT_EQ(cache.GetRawData(&in, UINT32_MAX, 2, 0), nullptr);
      EXPECT_EQ(cache.GetRawData(&in, 2, UINT32_MAX, 0), nullptr);
    }
  }
}

TEST(FileCache, KeepsTheBlocksUsedLastWithinItsBudget) {
  WatchedStream in(Counting(6 * kBlock));
  // 63 bytes round down to three whole blocks, 48 bytes.
  FileCache cache(4 * kBlock - 1, kBlock);
  EXPECT_EQ(cache.GetCapacity(), 3 * kBlock);
  const auto readsFor = [&](std::initializer_list<uint32_t> blocks) {
    in.m_nReads = 0;
    for (const uint32_t nBlock : blocks) cache.GetRawData(&in, nBlock * kBlock, kBlock, 0);
    return in.m_nReads;
  };
  // Blocks 0, 1 and 2 are read, 0 is a hit, and 3 pushes out 1: four reads.
  EXPECT_EQ(readsFor({0, 1, 2, 0, 3}), 4);
  EXPECT_EQ(readsFor({2, 0, 3}), 0);
  // Block 2 was used longest ago, so it goes while 0 and 3 stay.
  cache.SetCacheSize(2 * kBlock);
  EXPECT_EQ(readsFor({0, 3}), 0);
  EXPECT_EQ(readsFor({2}), 1);
  cache.SetCacheSize(0);
  EXPECT_EQ(readsFor({2, 2}), 2);
}

TEST(FileCache, KeepsFilesApartAndNothingOfAFailedRead) {
  WatchedStream first(Counting(kBlock)), second(Counting(kBlock, 101));
  FileCache cache(kBlock, kBlock);
  EXPECT_EQ(*cache.GetRawData(&first, 0, 1, 0), 1);
  second.m_bBroken = true;
  // The failed read must not leave a block that the retry below would take for the second file's.
  EXPECT_EQ(cache.GetRawData(&second, 0, 1, 1), nullptr);
  second.m_bBroken = false;
  EXPECT_EQ(*cache.GetRawData(&second, 0, 1, 1), 101);
  EXPECT_EQ(*cache.GetRawData(&first, 0, 1, 0), 1);
}

}  // namespace
}  // namespace test
