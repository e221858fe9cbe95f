// When a file cannot be read, a request has no answer or the right one, and nothing of the failure
// is left once the file is well again.
#include <gmock/gmock.h>

#include <optional>

#include "failing_io.h"
#include "sample_map.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;

// A read that fails is tried again on the reopened file, so it takes two calls to lose one.
constexpr uint32_t kOneRead = 2;

// Runs `attempt` with a fault at the first call, then at the second, and so on until the fault
// comes too late to strike, which `attempt` tells by giving false. Gives the number of faults.
template <class Attempt>
uint32_t FailEachCall(Attempt attempt) {
  uint32_t nGood = 0;
  while (!testing::Test::HasFailure() && attempt(nGood)) ++nGood;
  return nGood;
}

class IoFaults : public testing::TestWithParam<MapForm> {
 protected:
  uint32_t FailEachCallOf(const Question& question) const {
    SCOPED_TRACE(question.m_strText);
    const Answer right = m_map.AnswersTo({question}).front();
    EXPECT_NE(right, "");
    return FailEachCall([&](uint32_t nGood) {
      const RunningLibrary library(m_map);
      std::optional<FailingIo> io(std::in_place, nGood, kOneRead);
      EXPECT_THAT(Ask(question), AnyOf("", right)) << "at call " << nGood;
      const bool bStruck = io->HasStruck();
      io.reset();
      EXPECT_EQ(Ask(question), right) << "after a fault at call " << nGood;
      return bStruck;
    });
  }

  const SampleMap m_map{GetParam()};
  const Questions m_vTour = TourOfSampleTown();
};

TEST_P(IoFaults, AStartUpFailsOrIsWhole) {
  const Answers vRight = m_map.AnswersTo(m_vTour);
  const uint32_t nFaults = FailEachCall([&](uint32_t nGood) {
    std::optional<FailingIo> io(std::in_place, nGood, kOneRead);
    const RunningLibrary library(m_map);
    const bool bStruck = io->HasStruck();
    io.reset();
    EXPECT_TRUE(library.HasStarted() || bStruck);
    if (library.HasStarted()) {
      EXPECT_EQ(Ask(m_vTour), vRight) << "after a fault at call " << nGood;
    }
    return bStruck;
  });
  EXPECT_GT(nFaults, 0u);
}

TEST_P(IoFaults, ASearchFailsOrIsRightAndTheNextIsRight) {
  uint32_t nFaults = 0;
  for (const Question& question : m_vTour) nFaults += FailEachCallOf(question);
  EXPECT_GT(nFaults, 0u);
}

// Without caches the faults strike deep in a search, and not only at its first reads.
TEST_P(IoFaults, TheSameHoldsWithoutCachesAndForReservedReaders) {
  Configure(m_map, kNoCaches + R"(<MaxTotalResourceCount maxRes="3"/>
                                  <ServiceRgc reserverdRes="1"/><ServiceAC reserverdRes="1"/>)");
  for (const Question& question : {m_vTour.front(), m_vTour.back()}) {
    EXPECT_GT(FailEachCallOf(question), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, IoFaults, testing::Values(MapForm::kCompact, MapForm::kPlain),
                         FormName);

// A member of the compact map goes, or is cut short, and comes back.
class LostMember : public testing::TestWithParam<const char*> {
 protected:
  static constexpr size_t kRemoved = 0;

  // Loses the member once the first `nAsked` questions of the tour have been asked.
  void LoseAndRestore(size_t nBytesLeft, size_t nAsked, const Answers& vAlsoRight) const {
    SCOPED_TRACE(testing::Message() << nBytesLeft << " bytes after " << nAsked << " questions");
    const RunningLibrary library(m_map);
    Ask(Questions(m_vTour.begin(), m_vTour.begin() + nAsked));
    if (nBytesLeft == kRemoved) {
      fs::remove(m_strPath);
    } else {
      fs::resize_file(m_strPath, nBytesLeft);
    }
    for (size_t i = 0; i < m_vTour.size(); ++i) {
      EXPECT_THAT(Ask(m_vTour[i]), AnyOf("", m_vRight[i], vAlsoRight[i])) << m_vTour[i].m_strText;
    }
    WriteFile(m_strPath, m_file);
    EXPECT_EQ(Ask(m_vTour), m_vRight);
  }

  // A region that is lost before it was ever opened counts as not installed.
  Answers AnswersIfLostUnopened() const {
    if (GetParam() == std::string(kBaseFile)) return m_vRight;
    fs::remove(m_strPath);
    Answers vAnswers = m_map.AnswersTo(m_vTour);
    WriteFile(m_strPath, m_file);
    return vAnswers;
  }

  const SampleMap m_map{MapForm::kCompact};
  const std::string m_strPath = m_map.Path(GetParam());
  const Bytes m_file = ReadFile(m_strPath);
  const Questions m_vTour = TourOfSampleTown();
  const Answers m_vRight = m_map.AnswersTo(m_vTour);
};

TEST_P(LostMember, CostsOnlyTheSearchesThatAreMadeMeanwhile) {
  const Answers vUnopened = AnswersIfLostUnopened();
  for (const std::string& strSettings : {std::string(), kNoCaches}) {
    SCOPED_TRACE(strSettings);
    Configure(m_map, strSettings);
    for (const size_t nBytesLeft : {kRemoved, m_file.size() / 2, m_file.size() * 7 / 8}) {
      LoseAndRestore(nBytesLeft, 0, vUnopened);
      // Two addresses open both regions, but the reverse search has no stream on them yet.
      LoseAndRestore(nBytesLeft, 2, m_vRight);
      LoseAndRestore(nBytesLeft, m_vTour.size(), m_vRight);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Members, LostMember,
                         testing::Values(kBaseFile, kOregonFile, kWashingtonFile));

}  // namespace
}  // namespace test
