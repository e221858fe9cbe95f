// A group of neighbouring integers. A value is stored as the Huffman code of its group's row,
// followed by its distance from the base in the row's number of extra bits.
#pragma once

#include <cstdint>

struct GroupLookupTableRow {
  int32_t nBase = 0;
  uint8_t nExtraBits = 0;
  uint8_t padding[3] = {};

  friend bool operator<(const GroupLookupTableRow& a, const GroupLookupTableRow& b) {
    return a.nBase < b.nBase;
  }
  friend bool operator==(const GroupLookupTableRow& a, const GroupLookupTableRow& b) {
    return a.nBase == b.nBase && a.nExtraBits == b.nExtraBits;
  }
};
static_assert(sizeof(GroupLookupTableRow) == 8);

// Stands for no group at all.
constexpr GroupLookupTableRow kCatchAllGroupRow = {0, 128};
