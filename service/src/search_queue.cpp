#include "quilo/service/search_queue.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/stream/read_faults.h"
#include "quilo/service/reader_guard.h"
#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

// How many searches of others a holder runs at most. The more, the rarer a reader changes
// threads; its own caller waits for them all.
constexpr int kSearchesPerHold = 32;

}  // namespace

void SearchQueue::Run(const std::function<void()>& search) {
  // The line could wait for ever on this thread's readers: the holder may wait for one of them to
  // get its own, and it runs a search that waits where this thread's guards are not seen, so that
  // the search's guards wait for them too. A guard of a service without readers holds nothing;
  // refusing a thread inside one too is a precaution, which spares the caller knowing the quotas.
  if (ReaderGuard::IsInside()) {
    throw std::logic_error("a thread inside a reader guard cannot wait in a line of searches");
  }
  Search own(search);
  std::future<bool> turn;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nHolders < Places()) {
      ++m_nHolders;
    } else {
      turn = own.m_turn.emplace().get_future();
      m_line.push_back(&own);
    }
  }
  if (!turn.valid() || turn.get()) {
    Hold(own);
  } else if (own.m_bFault) {
    // It ran in another thread, and the watches of this one are to see its fault too.
    ReadFaultWatch::ReportFault();
  }
  if (own.m_pError) std::rethrow_exception(own.m_pError);
}

// A service that can have no reader still gets one holder, whose searches find none. The first
// needs no look at the quota, which takes the pool's mutex.
int SearchQueue::Places() const {
  if (m_nHolders == 0) return 1;
  return std::max(ServiceManager::GetInstance()->m_pProxy->GetMaxReaders(m_nServiceId), 1);
}

// Whatever happens, the place goes on, so that nobody stays in line without a holder.
void SearchQueue::Hold(Search& own) {
  try {
    Serve(own);
  } catch (...) {
    own.m_pError = std::current_exception();
  }
  PassOn();
}

void SearchQueue::Serve(Search& own) {
  std::optional<ReadFaultWatch> others;
  {
    // Discards the reader if any of the searches failed to read.
    const ReaderGuard guard(m_nServiceId);
    RunWatched(own);
    others.emplace();
    for (int nRun = 0; nRun < kSearchesPerHold && !own.m_bFault && !others->SawFault(); ++nRun) {
      Search* pNext = nullptr;
      {
        const std::lock_guard<std::mutex> lock(m_mutex);
        pNext = TakeFirst();
      }
      if (!pNext) break;
      RunWatched(*pNext);
      Tell(*pNext, false);
    }
  }
  others->Forget();
}

void SearchQueue::PassOn() {
  Search* pNext = nullptr;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    pNext = TakeFirst();
    if (!pNext) --m_nHolders;
  }
  if (pNext) Tell(*pNext, true);
}

SearchQueue::Search* SearchQueue::TakeFirst() {
  if (m_line.empty()) return nullptr;
  Search* pFirst = m_line.front();
  m_line.pop_front();
  return pFirst;
}

void SearchQueue::RunWatched(Search& search) {
  const ReadFaultWatch watch;
  try {
    search.m_search();
  } catch (...) {
    search.m_pError = std::current_exception();
  }
  search.m_bFault = watch.SawFault();
}

void SearchQueue::Tell(Search& waiter, bool bHolds) {
  std::promise<bool> turn = std::move(*waiter.m_turn);
  turn.set_value(bHolds);
}

}  // namespace quilo
