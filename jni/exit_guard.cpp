#include "exit_guard.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/reader/vesk_dataset_pool.h"

namespace {

// Atomics have no destructors, so that these two outlast everything else.
std::atomic<int> g_nCalls{0};
std::atomic<bool> g_bExiting{false};

// Static objects are destroyed in the reverse order of their making. Those that a search needs are
// made when the library is loaded, but for the dataset pool, which is made on first use.
struct ExitBarrier {
  ExitBarrier() { VeskDatasetPool::GetInstance(); }

  ~ExitBarrier() {
    g_bExiting = true;
    while (g_nCalls > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

// The call is counted first, so that either it sees the exit or the exit sees it.
bool EnterCall() {
  static const ExitBarrier barrier;
  ++g_nCalls;
  return !g_bExiting;
}

}  // namespace

ExitGuard::ExitGuard() : m_bTooLate(!EnterCall()) {}

ExitGuard::~ExitGuard() { --g_nCalls; }
