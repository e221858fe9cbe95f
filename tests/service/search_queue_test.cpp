#include "quilo/service/search_queue.h"

#include <algorithm>
#include <atomic>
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
        const bool bFault = queue.Run([&] {
          const int nNow = ++nAtOnce;
          for (int nMost = nMostAtOnce; nNow > nMost;) {
            if (nMostAtOnce.compare_exchange_weak(nMost, nNow)) break;
          }
          nWithoutName += NameOf(kBase) != "base";
          if (bFails) ReadFaultWatch::ReportFault();
          ++nRun;
          --nAtOnce;
        });
        nWrongFaults += bFault != bFails;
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

}  // namespace
