// One run of a polygon's outline through a quad cell. The indexes count the points of all rings in
// order; a run whose entry is not below its exit wraps round its ring.
#pragma once

#include <cstdint>

struct EntryExitPair {
  friend constexpr bool operator==(EntryExitPair a, EntryExitPair b) {
    return a.m_nEntry == b.m_nEntry && a.m_nExit == b.m_nExit;
  }
  friend constexpr bool operator!=(EntryExitPair a, EntryExitPair b) { return !(a == b); }

  uint32_t m_nEntry = 0;
  uint32_t m_nExit = 0;
};
