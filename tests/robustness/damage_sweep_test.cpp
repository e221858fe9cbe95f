// Whatever is wrong with a file, the library does not start or its searches return. What fails
// these tests is mostly a crash, a sanitizer or the deadline of RunningLibrary; the damaged map
// then stays behind in its temporary folder.
#include <sys/stat.h>

#include <random>

#include "common/hash/md5.h"
#include "sample_map.h"

namespace test {
namespace {

constexpr size_t kCutsPerFile = 16;
constexpr size_t kBytesPerChange = 31;

// Gives a damaged group file a digest that fits, so that the library goes on to read it. The
// digests of members are only compared with the group's list.
void Reseal(Bytes& group) {
  Md5Result digest;
  const size_t nContentBytes = group.size() - digest.size();
  MD5Encoder::Calculate(group.data(), nContentBytes, digest);
  std::copy(digest.begin(), digest.end(), group.begin() + nContentBytes);
}

// Flips a bit, or writes one to four bytes that make a count or an offset extreme or arbitrary.
void Change(Bytes& file, size_t nPos, std::mt19937& random) {
  if (random() % 2 == 0) {
    file[nPos] ^= 1 << random() % 8;
    return;
  }
  const BYTE fills[] = {0x00, 0xFF, 0x7F, 0x80, static_cast<BYTE>(random())};
  const size_t nLength = std::min<size_t>(1 + random() % 4, file.size() - nPos);
  std::fill_n(file.begin() + nPos, nLength, fills[random() % std::size(fills)]);
}

class DamageSweep : public testing::TestWithParam<MapForm> {
 protected:
  // Takes the tour with other bytes in the place of a file's.
  void RunWith(const std::string& strName, const Bytes& damaged) {
    const Bytes intact = ReadFile(m_map.Path(strName));
    m_map.Write(strName, damaged);
    if (const RunningLibrary library(m_map); !library.HasStarted()) {
      ++m_nRefused;
    } else if (Ask(m_vTour) != m_vRight) {
      ++m_nMisled;
    }
    m_map.Write(strName, intact);
  }

  void TearDown() override { EXPECT_EQ(m_map.AnswersTo(m_vTour), m_vRight); }

  const SampleMap m_map{GetParam()};
  const Questions m_vTour = TourOfSampleTown();
  const Answers m_vRight = m_map.AnswersTo(m_vTour);
  int m_nRefused = 0;
  int m_nMisled = 0;
};

TEST_P(DamageSweep, SurvivesFilesThatAreCutShort) {
  for (const std::string& strName : m_map.FileNames()) {
    const Bytes file = ReadFile(m_map.Path(strName));
    for (size_t i = 0; i <= kCutsPerFile; ++i) {
      const int nRefusedBefore = m_nRefused;
      RunWith(strName, {file.begin(), file.begin() + (file.size() - 1) * i / kCutsPerFile});
      if (strName == kBaseFile || strName == kGroupFileName) {
        EXPECT_GT(m_nRefused, nRefusedBefore) << strName << ", cut " << i;
      }
    }
  }
}

TEST_P(DamageSweep, SurvivesChangedBytes) {
  std::mt19937 random(1);
  for (const std::string& strName : m_map.FileNames()) {
    const Bytes file = ReadFile(m_map.Path(strName));
    for (size_t nFrom = 0; nFrom + kBytesPerChange <= file.size(); nFrom += kBytesPerChange) {
      Bytes damaged = file;
      Change(damaged, nFrom + random() % kBytesPerChange, random);
      if (strName == kGroupFileName) Reseal(damaged);
      RunWith(strName, damaged);
    }
  }
  // The damage reached both the start-up and the searches.
  EXPECT_GT(m_nRefused, 0);
  EXPECT_GT(m_nMisled, 0);
}

// Opening a named pipe would wait for a writer that never comes.
TEST_P(DamageSweep, SurvivesANamedPipeInThePlaceOfAFile) {
  for (const std::string& strName : m_map.FileNames()) {
    const std::string strPath = m_map.Path(strName);
    const Bytes intact = ReadFile(strPath);
    std::filesystem::remove(strPath);
    ASSERT_EQ(mkfifo(strPath.c_str(), 0600), 0) << strName;
    {
      const PipeDeadline deadline;
      if (const RunningLibrary library(m_map); library.HasStarted()) {
        EXPECT_NE(strName, kBaseFile);
        EXPECT_NE(strName, kGroupFileName);
        Ask(m_vTour);
      }
    }
    std::filesystem::remove(strPath);
    m_map.Write(strName, intact);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, DamageSweep, testing::Values(MapForm::kCompact, MapForm::kPlain),
                         FormName);

}  // namespace
}  // namespace test
