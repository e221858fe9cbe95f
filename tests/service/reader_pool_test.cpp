#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "service_fixture.h"

namespace {

using namespace quilo;

constexpr int kServiceVectorMap = 4;

class ReaderPoolThreads : public ServiceFixture {
 protected:
  static std::future<VeskReader*> BorrowLater(int nServiceId) {
    return std::async(std::launch::async, [=] { return Proxy().GetVeskReader(nServiceId); });
  }

  static constexpr int kBorrowers = 12;  // of the two services, in turn
  static constexpr int kCallsEach = 200;

  struct Loans {
    int m_nServed = 0;
    int m_nLentBehindGate = 0;
    std::map<int, int> m_mapMostHeld;  // at once, by service id
  };

  // Each reader is checked to be held by one borrower at a time. The update comes when half the
  // calls are done.
  static Loans BorrowAroundAnUpdate() {
    std::mutex mutex;
    Loans loans;
    std::set<VeskReader*> held;
    std::map<int, int> mapHeld;
    bool bGateClosed = false;
    std::atomic<int> nCalls{0};
    std::atomic<int> nServed{0};
    const auto borrow = [&](int nServiceId) {
      for (int i = 0; i < kCallsEach; ++i, ++nCalls) {
        VeskReader* pReader = Proxy().GetVeskReader(nServiceId);
        if (!pReader) continue;
        {
          const std::lock_guard<std::mutex> lock(mutex);
          EXPECT_TRUE(held.insert(pReader).second) << "lent twice";
          loans.m_nLentBehindGate += bGateClosed;
          int& nMost = loans.m_mapMostHeld[nServiceId];
          nMost = std::max(nMost, ++mapHeld[nServiceId]);
        }
        const auto* pName = pReader->GetAttribute<AttrSingleName>(kBase, "Name");
        EXPECT_STREQ(pName ? pName->GetName() : "", "base");
        {
          const std::lock_guard<std::mutex> lock(mutex);
          held.erase(pReader);
          --mapHeld[nServiceId];
        }
        Proxy().ReleaseVeskReader(nServiceId, pReader);
        ++nServed;
      }
    };
    const auto setGateClosed = [&](bool bClosed) {
      const std::lock_guard<std::mutex> lock(mutex);
      bGateClosed = bClosed;
    };

    std::vector<std::thread> vThreads;
    for (int i = 0; i < kBorrowers; ++i) {
      vThreads.emplace_back(borrow, i % 2 ? kServiceAC : kServiceRgc);
    }
    while (nCalls < kBorrowers * kCallsEach / 2) std::this_thread::yield();
    EXPECT_TRUE(Proxy().BeginUpdate(0));
    // Every reader lent before the gate closed is back, and logged as back, by now.
    setGateClosed(true);
    Proxy().DestroyDataSet();
    EXPECT_TRUE(Proxy().Reload());
    setGateClosed(false);
    Proxy().EndUpdate();

    for (std::thread& thread : vThreads) thread.join();
    loans.m_nServed = nServed;
    return loans;
  }

  // A slow machine can only make this true, so it fails no correct pool.
  template <class T>
  static bool IsWaiting(const std::future<T>& call) {
    return call.wait_for(std::chrono::milliseconds(30)) == std::future_status::timeout;
  }
};

TEST_F(ReaderPoolThreads, MakesAServiceWaitAtItsMaximumWhileOthersGoOn) {
  ASSERT_EQ(Start(), kStartUpOk);
  VeskReader* pFirst = Proxy().GetVeskReader(kServiceAC);
  auto second = BorrowLater(kServiceAC);
  EXPECT_EQ(NameOf(kBase, kServiceRgc), "base");
  EXPECT_TRUE(IsWaiting(second));

  Proxy().ReleaseVeskReader(kServiceAC, pFirst);
  EXPECT_EQ(second.get(), pFirst);
  Proxy().ReleaseVeskReader(kServiceAC, pFirst);
}

TEST_F(ReaderPoolThreads, WakesABorrowerWhenAReservedReaderComesBackToAnExhaustedPool) {
  ASSERT_EQ(Start("<MaxTotalResourceCount maxRes='2'/>"), kStartUpOk);
  const ReaderGuard wholePool(kServiceAC);
  VeskReader* pReserved = Proxy().GetVeskReader(kServiceVectorMap);
  auto second = BorrowLater(kServiceVectorMap);
  EXPECT_TRUE(IsWaiting(second));

  Proxy().ReleaseVeskReader(kServiceVectorMap, pReserved);
  EXPECT_EQ(second.get(), pReserved);
  Proxy().ReleaseVeskReader(kServiceVectorMap, pReserved);
}

TEST_F(ReaderPoolThreads, LendsAThreadTheReaderThatItHadLast) {
  ASSERT_EQ(Start("<MaxTotalResourceCount maxRes='9'/><ServiceAC reserverdRes='0' maxRes='2'/>"),
            kStartUpOk);
  VeskReader* pOwn = Proxy().GetVeskReader(kServiceAC);
  VeskReader* pOther = BorrowLater(kServiceAC).get();
  Proxy().ReleaseVeskReader(kServiceAC, pOwn);
  std::thread([&] { Proxy().ReleaseVeskReader(kServiceAC, pOther); }).join();
  EXPECT_EQ(ReaderGuard(kServiceAC).m_pReader, pOwn);
}

// With the default quotas each service has one reader, so a second loan of its own would wait for
// ever.
TEST_F(ReaderPoolThreads, LetsTheGuardsOfOneThreadAndServiceShareTheirReader) {
  ASSERT_EQ(Start(), kStartUpOk);
  std::future<VeskReader*> other;
  {
    const ReaderGuard search(kServiceAC);
    ASSERT_NE(search.m_pReader, nullptr);
    {
      const ReaderGuard lookup(kServiceAC);
      EXPECT_EQ(lookup.m_pReader, search.m_pReader);
      EXPECT_TRUE(ReaderGuard::IsInside());
      EXPECT_EQ(NameOf(kBase), "base");
      const ReaderGuard reverse(kServiceRgc);
      EXPECT_NE(reverse.m_pReader, nullptr);
      EXPECT_NE(reverse.m_pReader, search.m_pReader);
      // Under a guard of another service, the thread still holds its address reader.
      const ReaderGuard within(kServiceAC);
      EXPECT_EQ(within.m_pReader, search.m_pReader);
    }
    other = BorrowLater(kServiceAC);
    EXPECT_TRUE(IsWaiting(other));
  }
  VeskReader* pOther = other.get();
  EXPECT_NE(pOther, nullptr);
  Proxy().ReleaseVeskReader(kServiceAC, pOther);
}

using ReaderGuardDeathTest = ServiceFixture;

// Ending last, the inner guard would leave the thread's chain of guards on the freed outer one; a
// lender that ended first would also give back the reader that its sharer still reads.
TEST_F(ReaderGuardDeathTest, StopsWhenAGuardEndsBeforeOneMadeInsideIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(Start(), kStartUpOk);
  for (const int nInner : {kServiceRgc, kServiceAC}) {
    EXPECT_DEATH(
        {
          std::optional<ReaderGuard> search(std::in_place, kServiceAC);
          const ReaderGuard inner(nInner);
          search.reset();
        },
        "~ReaderGuard.*: assertion \"t_pHolder == this\" failed")
        << "inner guard of service " << nInner;
  }
}

TEST_F(ReaderPoolThreads, GivesNullToAServiceThatCanNeverBeServed) {
  ASSERT_EQ(Start("<MaxTotalResourceCount maxRes='2'/><ServiceVectorMap reserverdRes='3'/>"),
            kStartUpOk);
  for (const int nServiceId : {kServiceAC, 32, 256, 3}) EXPECT_EQ(NameOf(kBase, nServiceId), "");
  EXPECT_EQ(NameOf(kBase, kServiceVectorMap), "base");
}

TEST_F(ReaderPoolThreads, KeepsTheGateClosedUntilItsOwnUpdateEnds) {
  ASSERT_EQ(Start(), kStartUpOk);
  VeskReader* pLent = Proxy().GetVeskReader(kServiceAC);
  auto update = std::async(std::launch::async, [] { return Proxy().BeginUpdate(0); });
  EXPECT_TRUE(IsWaiting(update));
  Proxy().ReleaseVeskReader(kServiceAC, pLent);
  EXPECT_TRUE(update.get());

  auto release = std::async(std::launch::async, [] { Manager().FreeMemory(kFreeAllMemory); });
  auto search = std::async(std::launch::async, [] { return NameOf(kBase); });
  EXPECT_TRUE(IsWaiting(release));
  EXPECT_TRUE(IsWaiting(search));
  Proxy().EndUpdate();
  EXPECT_EQ(search.get(), "base");
}

TEST_F(ReaderPoolThreads, ServesManyBorrowersAcrossUpdates) {
  ASSERT_EQ(Start("<ServiceAC reserverdRes='1' maxRes='3'/><ServiceRgc maxRes='2'/>"), kStartUpOk);
  std::vector<std::thread> vThreads;
  for (const int nServiceId : {kServiceAC, kServiceRgc, kServiceVectorMap, kServiceAC, kServiceRgc,
                               kServiceAC, kServiceAC}) {
    vThreads.emplace_back([=] {
      for (int i = 0; i < 300; ++i) ASSERT_EQ(NameOf(kRegional, nServiceId), "regional");
    });
  }
  vThreads.emplace_back([] {
    for (int i = 0; i < 40; ++i) Manager().FreeMemory(i % 2 ? kFreeAllMemory : kFreeIdleMemory);
  });
  for (int i = 0; i < 20; ++i) {
    Proxy().BeginUpdate(0);
    Proxy().DestroyDataSet();
    EXPECT_TRUE(Proxy().Reload());
    Proxy().EndUpdate();
  }
  for (std::thread& thread : vThreads) thread.join();
}

// Many more borrowers than readers, most of them asleep when the gate closes: a wake-up that is
// lost leaves one asleep for ever.
TEST_F(ReaderPoolThreads, ServesEveryWaitingBorrowerOfTwoServicesAroundAnUpdate) {
  const struct {
    const char* szSettings;
    int nMostAC;
    int nMostRgc;
  } cases[] = {
      {"<ServiceAC reserverdRes='0' maxRes='1'/><ServiceRgc reserverdRes='0' maxRes='2'/>", 1, 2},
      // The shared pool has one reader and then two for both.
      {"<MaxTotalResourceCount maxRes='2'/><ServiceAC reserverdRes='0' maxRes='2'/>"
       "<ServiceRgc reserverdRes='0' maxRes='2'/>",
       1, 1},
      {"<MaxTotalResourceCount maxRes='3'/><ServiceAC reserverdRes='0' maxRes='1'/>"
       "<ServiceRgc reserverdRes='0' maxRes='2'/>",
       1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.szSettings);
    ASSERT_EQ(Start(c.szSettings), kStartUpOk);
    const Loans loans = BorrowAroundAnUpdate();
    EXPECT_EQ(loans.m_nServed, kBorrowers * kCallsEach);
    EXPECT_EQ(loans.m_nLentBehindGate, 0);
    EXPECT_LE(loans.m_mapMostHeld.at(kServiceAC), c.nMostAC);
    EXPECT_LE(loans.m_mapMostHeld.at(kServiceRgc), c.nMostRgc);
    Manager().Clear();
  }
}

}  // namespace
