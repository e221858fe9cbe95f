#include "quilo/service/search_queue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/stream/read_faults.h"
#include "service_fixture.h"

namespace {

using namespace quilo;

class SearchQueueThreads : public ServiceFixture {
 protected:
  static constexpr int kCallers = 12;
  static constexpr int kSearchesEach = 150;

  struct Outcome {
    int m_nRun = 0;
    int m_nWrongFaults = 0;
    int m_nWithoutName = 0;
    int m_nMostAtOnce = 0;
  };

  // Every third search of each caller fails to read. Each looks a name up with a guard of its own,
  // which on the default quotas only finds a reader if it shares the holder's.
  static Outcome SearchFromManyThreads(SearchQueue& queue) {
    std::atomic<int> nRun{0};
    std::atomic<int> nWrongFaults{0};
    std::atomic<int> nWithoutName{0};
    std::atomic<int> nAtOnce{0};
    std::atomic<int> nMostAtOnce{0};
    const auto call = [&] {
      for (int i = 0; i < kSearchesEach; ++i) {
        const bool bFails = i % 3 == 0;
        const ReadFaultWatch watch;
        queue.Run([&] {
          const int nNow = ++nAtOnce;
          for (int nMost = nMostAtOnce; nNow > nMost;) {
            if (nMostAtOnce.compare_exchange_weak(nMost, nNow)) break;
          }
          nWithoutName += NameOf(kBase) != "base";
          if (bFails) ReadFaultWatch::ReportFault();
          ++nRun;
          --nAtOnce;
        });
        nWrongFaults += watch.SawFault() != bFails;
      }
    };
    std::vector<std::thread> vThreads;
    for (int i = 0; i < kCallers; ++i) vThreads.emplace_back(call);
    for (std::thread& thread : vThreads) thread.join();
    return {nRun, nWrongFaults, nWithoutName, nMostAtOnce};
  }
};

TEST_F(SearchQueueThreads, RunsEverySearchOnceWithAReaderAndTellsItsCallerOfItsFaults) {
  const struct {
    const char* szSettings;
    int nMostAtOnce;
  } cases[] = {
      {"", 1},
      {"<MaxTotalResourceCount maxRes='9'/><ServiceAC reserverdRes='0' maxRes='3'/>", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.szSettings);
    ASSERT_EQ(Start(c.szSettings), kStartUpOk);
    SearchQueue queue(kServiceAC);
    const Outcome outcome = SearchFromManyThreads(queue);
    EXPECT_EQ(outcome.m_nRun, kCallers * kSearchesEach);
    EXPECT_EQ(outcome.m_nWrongFaults, 0);
    EXPECT_EQ(outcome.m_nWithoutName, 0);
    EXPECT_LE(outcome.m_nMostAtOnce, c.nMostAtOnce);
    Manager().Clear();
  }
}

TEST_F(SearchQueueThreads, RunsTheSearchesOfAServiceWithoutReadersInTurn) {
  ASSERT_EQ(Start("<ServiceAC reserverdRes='0' maxRes='0'/>"), kStartUpOk);
  SearchQueue queue(kServiceAC);
  const Outcome outcome = SearchFromManyThreads(queue);
  EXPECT_EQ(outcome.m_nRun, kCallers * kSearchesEach);
  EXPECT_EQ(outcome.m_nWrongFaults, 0);
  EXPECT_EQ(outcome.m_nWithoutName, kCallers * kSearchesEach);
  EXPECT_EQ(outcome.m_nMostAtOnce, 1);
}

// The holder's own search lasts until three others wait behind it, and in one row it fails to read
// itself. A slow machine can only keep the others out of line, which the checks allow.
TEST_F(SearchQueueThreads, GivesUpAHoldAtAFaultAndLeavesFaultsAndErrorsWithTheirCallers) {
  const auto isWaiting = [](const auto& call) {
    return call.wait_for(std::chrono::milliseconds(30)) == std::future_status::timeout;
  };
  for (const bool bOwnFails : {false, true}) {
    SCOPED_TRACE(bOwnFails);
    ASSERT_EQ(Start(), kStartUpOk);
    SearchQueue queue(kServiceAC);
    std::mutex mutex;
    std::thread::id holder;
    std::vector<std::string> vRanByHolder;
    const auto note = [&](const char* szSearch) {
      const std::lock_guard<std::mutex> lock(mutex);
      if (std::this_thread::get_id() == holder) vRanByHolder.push_back(szSearch);
    };
    const auto faultOf = [&](const std::function<void()>& search) {
      const ReadFaultWatch watch;
      queue.Run(search);
      return watch.SawFault();
    };

    std::promise<void> started;
    std::promise<void> othersInLine;
    auto own = std::async(std::launch::async, faultOf, [&] {
      {
        const std::lock_guard<std::mutex> lock(mutex);
        holder = std::this_thread::get_id();
      }
      note("own");
      started.set_value();
      othersInLine.get_future().wait();
      if (bOwnFails) ReadFaultWatch::ReportFault();
    });
    started.get_future().wait();
    auto throws = std::async(std::launch::async, [&] {
      queue.Run([&] {
        note("throws");
        throw std::runtime_error("search");
      });
    });
    EXPECT_TRUE(isWaiting(throws));
    auto fails = std::async(std::launch::async, faultOf, [&] {
      note("fails");
      ReadFaultWatch::ReportFault();
    });
    EXPECT_TRUE(isWaiting(fails));
    auto after = std::async(std::launch::async, faultOf, [&] { note("after"); });
    EXPECT_TRUE(isWaiting(after));
    othersInLine.set_value();

    EXPECT_EQ(own.get(), bOwnFails);
    EXPECT_THROW(throws.get(), std::runtime_error);
    EXPECT_TRUE(fails.get());
    EXPECT_FALSE(after.get());
    const auto itFault =
        std::find(vRanByHolder.begin(), vRanByHolder.end(), bOwnFails ? "own" : "fails");
    EXPECT_TRUE(itFault == vRanByHolder.end() || itFault + 1 == vRanByHolder.end());
    Manager().Clear();
  }
}

// On the default quotas each service has one reader. A search that waits runs on the holder's
// thread, where the guards of its caller are not seen: a search of this caller, who holds the only
// reverse reader, would wait for that reader there for ever, and the caller for its search. The
// holder's own search lasts until the caller is back, or long enough for it to be in line.
TEST_F(SearchQueueThreads, RefusesToLineUpAThreadInsideAGuardOfAnotherService) {
  ASSERT_EQ(Start(), kStartUpOk);
  SearchQueue queue(kServiceAC);
  std::promise<void> holding;
  std::promise<void> callerBack;
  std::future<void> back = callerBack.get_future();
  auto holder = std::async(std::launch::async, [&] {
    queue.Run([&] {
      holding.set_value();
      back.wait_for(std::chrono::milliseconds(200));
    });
  });
  holding.get_future().wait();
  std::string strName = "not run";
  const auto lookUp = [&] { strName = NameOf(kBase, kServiceRgc); };
  {
    const ReaderGuard reverse(kServiceRgc);
    EXPECT_THROW(queue.Run(lookUp), std::logic_error);
    callerBack.set_value();
  }
  holder.get();
  EXPECT_EQ(strName, "not run");
  queue.Run(lookUp);
  EXPECT_EQ(strName, "base");
}

using SearchQueueCalls = ServiceFixture;

// A search that waits runs on another thread, which sees none of this thread's guards. A guard of
// the service that can have no reader counts too.
TEST_F(SearchQueueCalls, RefusesToLineUpAThreadInsideAGuardOfAnyService) {
  constexpr int kServiceWithoutReaders = 32;
  ASSERT_EQ(Start(), kStartUpOk);
  SearchQueue queue(kServiceAC);
  int nRun = 0;
  const auto search = [&] { ++nRun; };
  for (const int nGuarded : {kServiceAC, kServiceRgc, kServiceWithoutReaders}) {
    const ReaderGuard guard(nGuarded);
    EXPECT_THROW(queue.Run(search), std::logic_error) << nGuarded;
  }
  queue.Run(search);
  EXPECT_EQ(nRun, 1);
}

}  // namespace
