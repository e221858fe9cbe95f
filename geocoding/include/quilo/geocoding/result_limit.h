// The limits that queries and settings put on the number of results. A negative limit is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quilo {

constexpr size_t AsLimit(int32_t nLimit) { return static_cast<uint32_t>(nLimit); }

template <class Results>
bool IsFull(const Results& results, int32_t nLimit) {
  return results.size() >= AsLimit(nLimit);
}

template <class Item>
void KeepFirst(std::vector<Item>& vItems, int32_t nLimit) {
  if (vItems.size() > AsLimit(nLimit)) vItems.resize(AsLimit(nLimit));
}

}  // namespace quilo
