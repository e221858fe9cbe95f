/*
 * Starts a group of threads for each service id, lets them take and give back readers until a
 * common end time, and reports how many loans there were and how badly a borrower fared. While
 * they run, the threads share only the loan counter, whose progress shows who was overtaken. Each
 * thread merges its own figures under the mutex once, as it stops.
 */
#include "borrowers.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "quilo/service/reader_guard.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each thread keeps its own figures and adds them in when it stops.
class Tally {
 public:
  int64_t StartWait() const { return m_nLoans.load(); }
  // Gives the loans made to others since the wait started.
  int64_t CountLoan(int64_t nAtStart) { return m_nLoans.fetch_add(1) - nAtStart; }

  void Add(const BorrowerFigures& figures) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_total.m_nMostOvertaken = std::max(m_total.m_nMostOvertaken, figures.m_nMostOvertaken);
    m_total.m_dLongestWaitMs = std::max(m_total.m_dLongestWaitMs, figures.m_dLongestWaitMs);
  }

  // Takes no lock, so call it only after the threads that add figures have been joined.
  BorrowerFigures Total() {
    m_total.m_nLoans = m_nLoans.load();
    return m_total;
  }

 private:
  std::atomic<int64_t> m_nLoans{0};
  std::mutex m_mutex;
  BorrowerFigures m_total;
};

void Spin(std::chrono::microseconds duration) {
  const Clock::time_point end = Clock::now() + duration;
  while (Clock::now() < end) {
  }
}

void BorrowUntil(int nServiceId, std::chrono::microseconds hold, Clock::time_point end,
                 Tally& tally) {
  BorrowerFigures own;
  while (Clock::now() < end) {
    const Clock::time_point asked = Clock::now();
    // Must come before the guard. If the counter stands at 10 here and at 13 when this loan is
    // counted, nOvertaken is 3.
    const int64_t nAtStart = tally.StartWait();
    const quilo::ReaderGuard guard(nServiceId);
    const int64_t nOvertaken = tally.CountLoan(nAtStart);
    const std::chrono::duration<double, std::milli> waited = Clock::now() - asked;
    own.m_nMostOvertaken = std::max(own.m_nMostOvertaken, nOvertaken);
    own.m_dLongestWaitMs = std::max(own.m_dLongestWaitMs, waited.count());
    // The guard lives until the end of the loop body, so the reader stays lent during the spin.
    Spin(hold);
  }
  tally.Add(own);
}

}  // namespace

BorrowerFigures Borrow(const std::vector<int>& vServiceIds, int nThreadsEach,
                       std::chrono::microseconds hold, std::chrono::milliseconds duration) {
  Tally tally;
  const Clock::time_point end = Clock::now() + duration;
  std::vector<std::thread> vThreads;
  for (const int nServiceId : vServiceIds) {
    for (int i = 0; i < nThreadsEach; ++i) {
      vThreads.emplace_back(BorrowUntil, nServiceId, hold, end, std::ref(tally));
    }
  }
  for (std::thread& thread : vThreads) thread.join();
  return tally.Total();
}
