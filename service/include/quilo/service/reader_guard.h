// Borrows a reader for a service, waiting if need be, and gives it back when it goes.
//
// A guard made while the thread holds a reader of the same service shares that reader, so that a
// search can hold one reader throughout its lookups rather than borrow one for each. A thread
// borrows for one service at a time: with the default quotas it would wait for a second one for
// ever.
//
// A reader that could not read a file is not lent again, so that no cache keeps the failure.
#pragma once

#include "common/stream/read_faults.h"

class VeskReader;

namespace quilo {

class ReaderGuard {
 public:
  explicit ReaderGuard(int nServiceId);
  ~ReaderGuard();
  ReaderGuard(const ReaderGuard&) = delete;
  ReaderGuard& operator=(const ReaderGuard&) = delete;

  // Whether this thread holds a reader of the service through a guard.
  static bool IsHeld(int nServiceId);

  // Null when the service can have none.
  VeskReader* const m_pReader;

 private:
  // The guard of the reader this thread held when this one was made, or null.
  const ReaderGuard* const m_pOuter;
  const int m_nServiceId;
  ReadFaultWatch m_watch;

  static bool IsFor(const ReaderGuard* pGuard, int nServiceId) {
    return pGuard && pGuard->m_nServiceId == nServiceId;
  }
  bool SharesOuter() const { return IsFor(m_pOuter, m_nServiceId); }
};

}  // namespace quilo
