// Reads the fixed-size structures of the indexes, none of which may leave the file.
#pragma once

#include <vector>

#include "common/stream/input_stream.h"
#include "engine/index/block_bytes.h"

// The offset may be a sum that no longer fits in a file position.
template <class Item>
bool ReadItem(InputStream* pStream, uint64_t nOffset, Item& item) {
  return LiesInFile(pStream, nOffset, sizeof item) &&
         pStream->ReadExact(&item, sizeof item, static_cast<FilePosition>(nOffset));
}

// All of the items, or none.
template <class Item>
std::vector<Item> ReadItems(InputStream* pStream, uint64_t nOffset, uint64_t nCount) {
  const uint64_t nSize = nCount * sizeof(Item);
  if (nCount == 0 || !LiesInFile(pStream, nOffset, nSize)) return {};
  std::vector<Item> vItems(static_cast<size_t>(nCount));
  if (!pStream->ReadExact(vItems.data(), static_cast<uint32_t>(nSize),
                          static_cast<FilePosition>(nOffset))) {
    return {};
  }
  return vItems;
}
