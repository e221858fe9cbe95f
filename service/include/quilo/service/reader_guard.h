// Borrows a reader for a service, waiting if need be, and gives it back when it goes.
//
// A guard made while the thread holds a reader of the same service shares that reader, however many
// guards of other services were made since, so that a search can hold one reader throughout its
// lookups rather than borrow one for each.
//
// The guards of a thread end innermost first, those that share a reader as well as those that
// borrowed one: a guard that ends while one made after it on the thread lives stops the process. A
// guard that shares gives nothing back. A reader that could not read a file is not lent again, so
// that no cache keeps the failure.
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

  // Whether this thread is inside a guard of any service, with a reader or without.
  static bool IsInside();

  // Null when the service can have none.
  VeskReader* const m_pReader;

 private:
  // Whether the reader is that of an outer guard of the thread.
  const bool m_bShared;
  // The guard this thread made last before this one, or null.
  const ReaderGuard* const m_pOuter;
  const int m_nServiceId;
  ReadFaultWatch m_watch;

  // Shares the reader of the lender, if there is one.
  ReaderGuard(int nServiceId, const ReaderGuard* pLender);

  // The innermost guard of the service on this thread, or null. It holds the reader that the
  // thread has of the service, borrowed or shared.
  static const ReaderGuard* HolderOf(int nServiceId);
};

}  // namespace quilo
