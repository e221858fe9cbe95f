// The loop of a parser that either fills a list or, given none, only passes over it.
#pragma once

#include <vector>

#include "common/bits/bit_cursor.h"

// Calls `read(in, pElement)` for each element, with null when there is no list. The elements of the
// last use are handed out again, with the memory that they own, so `read` sets all their members.
template <class T, class Read>
void ReadList(BitCursor& in, uint32_t nCount, std::vector<T>* pList, Read read) {
  if (!in.Ok()) return;
  if (pList) pList->resize(nCount);
  for (uint32_t i = 0; i < nCount && in.Ok(); ++i) read(in, pList ? &(*pList)[i] : nullptr);
}
