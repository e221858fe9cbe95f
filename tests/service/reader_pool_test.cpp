#include <chrono>
#include <future>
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

}  // namespace
