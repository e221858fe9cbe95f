/*
 * Runs the same eviction checks on both cache templates, each filled with keys 1 to 4. Tests reach
 * members through this-> because the base class depends on the template parameter.
 */
#include "engine/cache/lru_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class Cache>
class LruCacheTest : public testing::Test {
 protected:
  LruCacheTest() {
    for (int n = 1; n <= 4; ++n) m_cache.insert(n, n * 10);
  }

  std::vector<int> Drain() {
    std::vector<int> vValues;
    while (!m_cache.empty()) vValues.push_back(m_cache.pop_back());
    return vValues;
  }

  Cache m_cache;
};
using Caches = testing::Types<LruCache<uint64_t, int>, LruCacheEx<uint32_t, int>>;
TYPED_TEST_SUITE(LruCacheTest, Caches);

TYPED_TEST(LruCacheTest, EvictsWhatWasPromotedLongestAgo) {
  EXPECT_EQ(*this->m_cache.find(3, true), 30);
  EXPECT_EQ(*this->m_cache.find(1, true), 10);
  EXPECT_EQ(*this->m_cache.find(2, false), 20);
  EXPECT_EQ(*this->m_cache.find(3, false), 30);
  EXPECT_EQ(this->m_cache.find(5, true), nullptr);
  // Finding 3 and then 1 with true moves them to the front; finding with false moves nothing.
  EXPECT_EQ(this->Drain(), (std::vector<int>{20, 40, 30, 10}));
  EXPECT_EQ(this->m_cache.find(1, true), nullptr);
}

TYPED_TEST(LruCacheTest, KeepsTheNewerEntryOfAKeyWhenTheOlderIsEvicted) {
  this->m_cache.insert(1, 11);
  this->m_cache.insert(5, 50);
  this->m_cache.insert(6, 60);
  // Key 1 now has two entries. Evicting the older, 10, must leave the lookup of the newer, 11,
  // intact.
  EXPECT_EQ(this->m_cache.pop_back(), 10);
  ASSERT_NE(this->m_cache.find(1, false), nullptr);
  EXPECT_EQ(*this->m_cache.find(1, false), 11);
  this->m_cache.clear();
  EXPECT_EQ(this->m_cache.find(1, false), nullptr);
}

}  // namespace
