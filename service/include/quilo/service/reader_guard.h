// Borrows a reader for a service, waiting if need be, and gives it back when it goes. A thread
// holds one at a time: with the default quotas it would wait for a second one for ever.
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

  // Null when the service can have none.
  VeskReader* const m_pReader;

 private:
  int m_nServiceId;
  ReadFaultWatch m_watch;
};

}  // namespace quilo
