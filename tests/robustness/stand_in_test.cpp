// Something other than a file stands where a region's file should be. The region is left out, as
// when its file is cut short, and the other regions answer as they do then.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "sample_map.h"
#include "support/common/deadline.h"

namespace test {
namespace {

namespace fs = std::filesystem;

TEST(StandIn, ForARegionFileLeavesOutTheRegionAsTheFileCutShortDoes) {
  const SampleMap map(MapForm::kCompact);
  const Questions vTour = TourOfSampleTown();
  const Answers vRight = map.AnswersTo(vTour);
  const std::string strPath = map.Path(kOregonFile);
  const Bytes file = ReadFile(strPath);
  WriteFile(strPath, Bytes(file.begin(), file.begin() + file.size() / 2));
  const Answers vCutShort = map.AnswersTo(vTour);
  ASSERT_NE(vCutShort, vRight);
  // At the state line, a street of Washington.
  ASSERT_NE(vCutShort.back(), "");

  const struct {
    const char* szStandIn;
    void (*make)(const std::string& strPath);
  } cases[] = {
      {"a named pipe",
       [](const std::string& strPath) { ASSERT_EQ(mkfifo(strPath.c_str(), 0600), 0); }},
      {"a folder", [](const std::string& strPath) { fs::create_directory(strPath); }},
      {"a link to /dev/null",
       [](const std::string& strPath) { fs::create_symlink("/dev/null", strPath); }},
  };
  const PipeDeadline deadline;
  for (const auto& c : cases) {
    fs::remove(strPath);
    c.make(strPath);
    EXPECT_EQ(map.AnswersTo(vTour), vCutShort) << c.szStandIn;
  }
  fs::remove(strPath);
  WriteFile(strPath, file);
  EXPECT_EQ(map.AnswersTo(vTour), vRight);
}

}  // namespace
}  // namespace test
