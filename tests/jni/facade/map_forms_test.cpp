/*
 * Builds the sample town in the compact and the plain form, puts the same questions to the library
 * running on each, and expects equal answers.
 */
#include <gtest/gtest.h>

#include "support/facade/questions.h"
#include "support/facade/running_library.h"
#include "support/map_builder/map_builder.h"

namespace test {
namespace {

TEST(MapForms, CompactAndPlainGiveTheSameAnswers) {
  const MapSource town = ReadMapSource(SampleTownFolder());
  const Questions vQuestions = QuestionsAbout(town);
  const auto answersOf = [&](MapForm eForm) {
    const TempDir map;
    BuildMap(town, map.Path(), {eForm});
    const RunningLibrary library(map);
    // A library that fails to start yields one empty answer per question, which keeps the indexes
    // below valid; the check for non-empty plain answers then fails, even if both forms failed
    // alike.
    return library.HasStarted() ? Ask(vQuestions) : Answers(vQuestions.size());
  };
  const Answers vCompact = answersOf(MapForm::kCompact);
  const Answers vPlain = answersOf(MapForm::kPlain);
  for (size_t i = 0; i < vQuestions.size(); ++i) {
    EXPECT_NE(vPlain[i], "") << vQuestions[i].m_strText;
    EXPECT_EQ(vCompact[i], vPlain[i]) << vQuestions[i].m_strText;
  }
}

}  // namespace
}  // namespace test
