// The result of the getters that hand out a list: its first element, or null, and its length.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
int HandOut(const T* pFirst, size_t nCount, const T** ppList) {
  if (ppList) *ppList = nCount == 0 ? nullptr : pFirst;
  return static_cast<int>(nCount);
}

template <class T>
int HandOut(const std::vector<T>& vElements, const T** ppList) {
  return HandOut(vElements.data(), vElements.size(), ppList);
}
