/*
 * Damages a valid map one word at a time and searches whatever still opens by box, by box with
 * codes, and by nearest distance. Each search must end with fewer hits than the file has bytes.
 */
#include <gtest/gtest.h>

#include "common/bits/little_endian.h"
#include "engine/query/result_set.h"
#include "support/engine/point_map.h"

namespace test {
namespace {

size_t CountHits(ResultSet& results) {
  size_t nHits = 0;
  while (results.Next(true)) ++nHits;
  return nHits;
}

// The sanitizers watch the reads; a search that ran in a circle would yield too much or never end.
TEST(DamagedIndexes, EndEverySearch) {
  const BinRectangle coverage(0, 0, 1000000, 1000000);
  const PointMap map({"PF", kGeometryPoint, coverage, SpatialIndex::kTwoLevel, {28, 9}}, {3, 20},
                     40);
  const CacheSizes aCaches[] = {kNoCaches, kTinyCaches, kLargeCaches};
  std::mt19937 random(7);
  size_t nOpened = 0;
  // Steps of three under a four-byte write overlap and reach every alignment.
  for (size_t nAt = 0; nAt + sizeof(uint32_t) <= map.File().size(); nAt += 3) {
    Bytes file = map.File();
    // The word becomes zero, all ones, random, or itself with one bit flipped.
    const uint32_t anValues[] = {0, UINT32_MAX, static_cast<uint32_t>(random()),
                                 LoadLittleEndian<uint32_t>(&file[nAt]) ^ 1u << random() % 32};
    StoreLittleEndian(&file[nAt], anValues[random() % 4]);

    TestDataset data(aCaches[random() % 3]);
    RegisterShapeEncodings(data);
    if (data.Open(file) != VESK_OK) continue;
    ++nOpened;
    ResultSet results;
    data.Reader().Query(results, "PF", map.RandomBox(random), nullptr, nullptr, "");
    EXPECT_LT(CountHits(results), file.size()) << nAt;
    data.Reader().Query(results, "PF", map.RandomBox(random), "Code", "1,2,3,4", "");
    EXPECT_LT(CountHits(results), file.size()) << nAt;
    data.Reader().Query(results, "PF", map.RandomPoint(random), 0, false, 1e9, 2, "Code", "1,2",
                        "");
    EXPECT_LT(CountHits(results), file.size()) << nAt;
  }
  // About a third as many files are tried as there are bytes, so over half must open; otherwise
  // the searches would hardly be tested.
  EXPECT_GT(nOpened, map.File().size() / 6);
}

}  // namespace
}  // namespace test
