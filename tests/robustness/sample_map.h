// The sample town's map in a folder of its own, and what the library answers while all is well.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/facade/questions.h"
#include "support/facade/running_library.h"
#include "support/map_builder/map_builder.h"

namespace test {

// The members of the compact form.
constexpr char kBaseFile[] = "base.vesk";
constexpr char kOregonFile[] = "region_1.vesk";
constexpr char kWashingtonFile[] = "region_2.vesk";

class SampleMap : public TempDir {
 public:
  explicit SampleMap(MapForm eForm, const std::string& strSettings = "") {
    BuildMap(ReadMapSource(SampleTownFolder()), Path(), {eForm});
    Configure(*this, strSettings);
  }

  std::vector<std::string> FileNames() const {
    std::vector<std::string> vNames;
    for (const auto& entry : std::filesystem::directory_iterator(Path())) {
      vNames.push_back(entry.path().filename());
    }
    std::sort(vNames.begin(), vNames.end());
    return vNames;
  }

  // Runs the library for the purpose.
  Answers AnswersTo(const Questions& vQuestions) const {
    const RunningLibrary library(*this);
    if (!library.HasStarted()) throw std::runtime_error("the library did not start");
    return Ask(vQuestions);
  }
};

inline std::string FormName(const testing::TestParamInfo<MapForm>& form) {
  return form.param == MapForm::kCompact ? "Compact" : "Plain";
}

}  // namespace test
