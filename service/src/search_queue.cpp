#include "quilo/service/search_queue.h"

#include <algorithm>

#include "common/stream/read_faults.h"
#include "quilo/service/reader_guard.h"
#include "quilo/service/service_manager.h"

namespace quilo {
namespace {

// How many searches of others a holder runs at most. The more, the rarer a reader changes
// threads; its own caller waits for them all.
constexpr int kSearchesPerHold = 32;

}  // namespace

bool SearchQueue::Run(const std::function<void()>& search) {
  // A service that can have no reader still gets one holder, whose searches find none.
  const int nPlaces =
      std::max(ServiceManager::GetInstance()->m_pProxy->GetMaxReaders(m_nServiceId), 1);
  Search own(search);
  std::future<bool> turn;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nHolders < nPlaces) {
      ++m_nHolders;
    } else {
      turn = own.m_turn.get_future();
      m_line.push_back(&own);
    }
  }
  if (turn.valid() && !turn.get()) return own.m_bFault;
  return Hold(own);
}

bool SearchQueue::Hold(Search& own) {
  const ReaderGuard guard(m_nServiceId);
  RunWatched(own);
  for (int nRun = 0;; ++nRun) {
    Search* pNext = nullptr;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (m_line.empty()) {
        --m_nHolders;
        break;
      }
      pNext = m_line.front();
      m_line.pop_front();
    }
    if (nRun == kSearchesPerHold) {
      Tell(*pNext, true);
      break;
    }
    RunWatched(*pNext);
    Tell(*pNext, false);
  }
  return own.m_bFault;
}

void SearchQueue::RunWatched(Search& search) {
  const ReadFaultWatch watch;
  search.m_search();
  search.m_bFault = watch.SawFault();
}

void SearchQueue::Tell(Search& waiter, bool bHolds) {
  std::promise<bool> turn = std::move(waiter.m_turn);
  turn.set_value(bHolds);
}

}  // namespace quilo
