// Searches from many threads at once give the answers of one thread.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <numeric>
#include <random>
#include <thread>

#include "quilo/service/region_manager.h"
#include "sample_map.h"

namespace test {
namespace {

constexpr unsigned kThreads = 8;

// Threads that begin together, each with its number, and are joined when the crowd goes.
class Crowd {
 public:
  Crowd(unsigned nThreads, const std::function<void(unsigned)>& work) {
    for (unsigned i = 0; i < nThreads; ++i) {
      // The work is copied into each thread, so the caller's function object may go. `this` is
      // captured too, so a Crowd has to stay where it was built until its threads are joined.
      m_vThreads.emplace_back([this, work, i] {
        while (!m_bGo) std::this_thread::yield();
        work(i);
      });
    }
    m_bGo = true;
  }
  // The join comes before the members are destroyed, so no thread can still be reading m_bGo when
  // it goes.
  ~Crowd() {
    for (std::thread& thread : m_vThreads) thread.join();
  }

 private:
  std::atomic<bool> m_bGo = false;
  std::vector<std::thread> m_vThreads;
};

void AskAtOnce(const Questions& vQuestions, const Answers& vRight, size_t nEach, unsigned nSeed) {
  // The work refers to the parameters of this function, which is sound because `crowd` joins its
  // threads before the function returns.
  const Crowd crowd(kThreads, [&](unsigned nThread) {
    // Run 1 and thread 3 give the seed 11. Threads of different runs never share a seed, and a run
    // repeats its choice of questions.
    std::mt19937 random(nSeed * kThreads + nThread);
    for (size_t nAsked = 0; nAsked < nEach; ++nAsked) {
      const size_t i = random() % vQuestions.size();
      ASSERT_EQ(Ask(vQuestions[i]), vRight[i]) << vQuestions[i].m_strText;
    }
  });
}

TEST(LoadThreads, AnswerAsOneThreadDoesFromAColdStart) {
  const SampleMap map(MapForm::kCompact);
  const Questions vQuestions = QuestionsAbout(ReadMapSource(SampleTownFolder()));
  const Answers vRight = map.AnswersTo(vQuestions);
  for (const std::string& strSettings :
       {std::string(), kGenerousQuotas, kGenerousQuotas + kSmallestCaches,
        kGenerousQuotas + kNoCaches}) {
    SCOPED_TRACE(strSettings);
    Configure(map, strSettings);
    // Members open and readers are made in the first moments, so several short runs try more than
    // a long one.
    for (unsigned nRun = 0; nRun < 4; ++nRun) {
      const RunningLibrary library(map);
      ASSERT_TRUE(library.HasStarted());
      AskAtOnce(vQuestions, vRight, 12, nRun);
    }
  }
}

TEST(LoadThreads, SeeARegionWhollyOrNotAtAllWhileItIsInstalledAndRemoved) {
  const SampleMap map(MapForm::kCompact, kGenerousQuotas);
  const Questions vTour = TourOfSampleTown();
  const Answers vWith = map.AnswersTo(vTour);
  const Bytes file = ReadFile(map.Path(kWashingtonFile));
  std::filesystem::remove(map.Path(kWashingtonFile));
  const Answers vWithout = map.AnswersTo(vTour);
  ASSERT_NE(vWithout, vWith);

  quilo::RegionInfo washington;
  washington.m_vFileNames = {kWashingtonFile};
  quilo::RegionManager& regions = *quilo::RegionManager::GetInstance();
  ASSERT_EQ(regions.Initialize(map.Path(), map.Path()), regions.kNoDefinition);
  const TempDir download;
  const RunningLibrary library(map);
  ASSERT_TRUE(library.HasStarted());

  // Declared before `crowd`, so that it outlives the threads that read it.
  std::atomic<bool> bDone = false;
  const Crowd crowd(kThreads / 2, [&](unsigned nThread) {
    for (size_t i = nThread; !bDone; i = (i + 1) % vTour.size()) {
      ASSERT_THAT(Ask(vTour[i]), testing::AnyOf(vWith[i], vWithout[i])) << vTour[i].m_strText;
    }
  });
  // The checks in this loop must not be fatal ones: a return before bDone is set would leave the
  // destructor of `crowd` waiting for ever.
  for (int nRound = 0; nRound < 10; ++nRound) {
    // Written anew in each round, because an install takes the file out of the download folder.
    download.Write(kWashingtonFile, file);
    EXPECT_EQ(regions.InstallRegion(washington, download.Path().c_str(), nullptr), regions.kOk);
    EXPECT_EQ(Ask(vTour), vWith);
    EXPECT_EQ(regions.UninstallRegion(washington, nullptr), regions.kOk);
    EXPECT_EQ(Ask(vTour), vWithout);
  }
  bDone = true;
}

}  // namespace
}  // namespace test
