/*
 * Checks that IteratorManager lends an iterator for any geometry code and reuses those handed
 * back, in the order of their return.
 */
#include "engine/iterator/iterator_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/iterator/iterator.h"

namespace {

TEST(IteratorManager, LendsAnIteratorForEveryGeometryCode) {
  // Unknown codes get type 255. 256 must not be cut to a byte, which would make it 0.
  const struct {
    unsigned nAsked;
    unsigned nGiven;
  } cases[] = {{0, 0},     {1, 1},   {2, 2},     {3, 3},    {4, 4},
               {254, 254}, {5, 255}, {253, 255}, {256, 255}};
  IteratorManager manager;
  for (const auto& c : cases) {
    const PooledIterator pIterator = manager.GetIterator(c.nAsked);
    FeatureId id;
    EXPECT_EQ(pIterator->GetGeometryType(), c.nGiven);
    EXPECT_FALSE(pIterator->Bind(nullptr, nullptr, QueryParam()));
    EXPECT_FALSE(pIterator->Next(id, true));
    EXPECT_FALSE(pIterator->NextScan(id, true));
  }
}

TEST(IteratorManager, KeepsFiveIdleIteratorsAndLendsTheOldestFirst) {
  IteratorManager manager;
  std::vector<PooledIterator> vLent;
  std::vector<IIterator*> vReturned;
  for (int i = 0; i < 6; ++i) vLent.push_back(manager.GetIterator(kGeometryPolyline));
  for (PooledIterator& pIterator : vLent) {
    vReturned.push_back(pIterator.get());
    // Resetting the pointer hands the iterator back. The pool keeps five, so the sixth is not seen
    // again.
    pIterator.reset();
  }
  manager.FreeIterator(nullptr);

  for (size_t i = 0; i < 12; ++i) {
    // The borrowed iterator goes back at the end of the statement and queues up last, so the five
    // take turns. Addresses alone are compared.
    EXPECT_EQ(manager.GetIterator(kGeometryPolyline).get(), vReturned[i % 5]) << i;
  }
}

}  // namespace
