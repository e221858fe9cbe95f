// Lets the threads that hold a service's readers answer for those that wait for one. A search that
// finds the service at its most readers waits in line, and a thread that holds a reader runs it
// after its own, on a reader whose memory is still in that processor's cache. Handed from thread
// to thread instead, a reader would meet a cold cache each time.
//
// A holder runs a bounded number of the searches in line and then gives its place to the first of
// those still waiting, so that its own caller waits for a bounded time too. It gives it up at once
// when a search fails to read, so that its reader goes and no cache keeps the failure. All members
// are thread-safe.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>

namespace quilo {

class SearchQueue {
 public:
  explicit SearchQueue(int nServiceId) : m_nServiceId(nServiceId) {}

  // Runs the search in this thread or in one that holds a reader of the service. Either way, the
  // watches of this thread see the search's read faults and no others, and what it throws comes
  // out here. The search's lookups share the reader through their guards. Throws std::logic_error
  // on a thread that is inside a reader guard of any service, even one that has no reader.
  void Run(const std::function<void()>& search);

 private:
  struct Search {
    explicit Search(const std::function<void()>& search) : m_search(search) {}

    const std::function<void()>& m_search;
    bool m_bFault = false;
    std::exception_ptr m_pError;
    // Made only for a search that waits. True when the waiter is to hold a place itself, false
    // when its search is done.
    std::optional<std::promise<bool>> m_turn;
  };

  void Hold(Search& own);
  // Runs the own search and then those in line.
  void Serve(Search& own);
  // Gives the place to the first in line, or frees it.
  void PassOn();
  // The caller of these holds the mutex.
  int Places() const;
  Search* TakeFirst();
  static void RunWatched(Search& search);
  // The waiter may be gone as soon as it is told.
  static void Tell(Search& waiter, bool bHolds);

  const int m_nServiceId;
  std::mutex m_mutex;
  std::deque<Search*> m_line;
  // Places taken: by holders, by one still waiting for its reader, and by one being handed on.
  int m_nHolders = 0;
};

}  // namespace quilo
