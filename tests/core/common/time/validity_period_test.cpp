/*
 * Tests recurring time periods stored as bytes: single spans with a start and either a length or
 * an end, and unions, differences and intersections of them. Helpers turn short texts such as "h7"
 * into the stored form, and a ValidityPeriod over those bytes is then printed or asked about
 * points and windows of time. The last tests feed it truncated, deeply nested and random bytes,
 * for which it must still give an answer.
 */
#include "common/time/validity_period.h"

#include <gtest/gtest.h>

#include <random>

#include "support/common/period_writer.h"

namespace test {
namespace {

TEST(ValidityPeriod, ReadsAnExpressionAssembledByHand) {
  const Bytes stored = {0x40, 6, 0x01, 0x00, 7, 0x01, 0x00, 2, 0x00, 0x20, 1, 0x00, 0x10, 1};
  EXPECT_EQ(ValidityPeriod(stored).ToString(), "[[(h7){h2}]+[(t1){d1}]]");
  EXPECT_EQ(ValidityPeriod::ByteSize(stored.data()), 14u);
  EXPECT_EQ(ValidityPeriod::ByteSize(nullptr), 0u);
  // The helpers must produce the same bytes as the handwritten ones, which ties the expressions
  // they build in the other tests to the stored form.
  EXPECT_EQ(Union(Lasting("h7", "h2"), Lasting("t1", "d1")), stored);
}

TEST(ValidityPeriod, WritesYearsSignsAndOperators) {
  const Bytes stored = Difference(Until("y2012M3", "y2013"),
                                  Intersection(Lasting("d1", "y1h-2m-30"), Lasting("s5", "")));
  // An end is printed in round brackets and a length in braces, even when it is empty. The minus
  // is printed once, ahead of the hours and minutes it applies to.
  EXPECT_EQ(ValidityPeriod(stored).ToString(), "[[(y2012M3)(y2013)]-[[(d1){y1-h2m30}]*[(s5){}]]]");
}

// 2024-01-01 is a Monday.
TEST(ValidityPeriod, ContainsWhatLiesStrictlyInside) {
  const Bytes mornings = Lasting("h7", "h2");
  const Bytes sundays = Lasting("t1", "d1");
  // Spans may cross midnight or a year's end, so 22:30 plus 8 hours covers 6:00 the next morning.
  // A negative length reaches back: h7 with h-2 is 5:00 to 7:00. A start that a month lacks is
  // skipped, so 2 May lies outside d31 plus a week. In f21 the 2 is the count and the 1 is Sunday,
  // while l16 is the last Friday. Dates that never occur contain nothing.
  const struct {
    Bytes stored;
    std::vector<TimePoint> vInside;
    std::vector<TimePoint> vOutside;
  } cases[] = {
      {Lasting("t2h7", "h2"),
       {{2024, 1, 1, 8}},
       {{2024, 1, 1, 7}, {2024, 1, 1, 9}, {2024, 1, 2, 8}}},
      {Lasting("h22m30", "h8"), {{2024, 1, 1, 6}, {2024, 1, 1, 22, 31}}, {{2024, 1, 1, 22, 29}}},
      {Lasting("m50", "m20"), {{2024, 1, 1, 0, 5}}, {{2024, 1, 1, 0, 15}}},
      {Lasting("h7", "h-2"), {{2024, 1, 1, 6}}, {{2024, 1, 1, 8}}},
      {Lasting("M11", "M3"), {{2024, 1, 31}, {2024, 11, 2}}, {{2024, 2, 2}, {2024, 10, 31}}},
      {Lasting("y2020", "y2"), {{2021, 12, 31}}, {{2019, 12, 31}, {2022, 1, 2}}},
      {Lasting("d31", "w1"), {{2024, 4, 6}}, {{2024, 5, 2}}},
      {Lasting("y2024W2", "d1"), {{2024, 1, 7, 1}}, {{2024, 1, 8, 1}, {2025, 1, 5, 1}}},
      {Lasting("W1t3", "d1"), {{2024, 1, 2, 1}, {2024, 12, 31, 1}}, {{2024, 1, 9, 1}}},
      {Lasting("M2t1", "d1"), {{2024, 2, 25, 1}}, {{2024, 3, 3, 1}}},
      {Lasting("y2024d15", "d1"), {{2024, 6, 15, 1}}, {{2025, 6, 15, 1}, {2023, 6, 15, 1}}},
      {Until("M3f21h2", "M11f11h2"),
       {{2024, 3, 10, 3}, {2024, 11, 3, 1}},
       {{2024, 3, 10, 1}, {2024, 11, 3, 3}}},
      {Lasting("l16", "d1"), {{2024, 1, 26, 1}}, {{2024, 1, 19, 1}}},
      {Until("h22", "h6"), {{2024, 1, 1, 5}, {2024, 1, 1, 23}}, {{2024, 1, 1, 12}}},
      {Until("y2024M4d1", "y2024M4d31"), {{2024, 4, 30, 23}}, {{2024, 5, 1}}},
      {Union(mornings, sundays), {{2024, 1, 1, 8}, {2024, 1, 7, 12}}, {{2024, 1, 1, 12}}},
      {Difference(mornings, sundays), {{2024, 1, 1, 8}}, {{2024, 1, 7, 8}, {2024, 1, 1, 12}}},
      {Intersection(mornings, sundays), {{2024, 1, 7, 8}}, {{2024, 1, 1, 8}, {2024, 1, 7, 12}}},
      {Lasting("M2d30", "y100"), {}, {{2024, 3, 1}}},
      {Lasting("y2020M13d1", "y100"), {}, {{2024, 3, 1}}},
      {Until("h1", "f69"), {}, {{2024, 3, 1, 2}}},
  };
  for (const auto& c : cases) {
    const ValidityPeriod period(c.stored);
    // Failures name only the day of the month, so the printed expression is needed to tell which
    // row they belong to.
    SCOPED_TRACE(period.ToString());
    for (const TimePoint& time : c.vInside) EXPECT_TRUE(period.IsContain(time)) << time.m_nDay;
    for (const TimePoint& time : c.vOutside) EXPECT_FALSE(period.IsContain(time)) << time.m_nDay;
  }
}

TEST(ValidityPeriod, MeetsAWindowThatReachesItsNextOccurrence) {
  for (const Bytes& stored : {Lasting("h7", "h2"), Until("h7", "h9")}) {
    // At 5:01 the period has not begun, so the next start at 7:00 must be looked up. A window that
    // ends at exactly 7:00 only touches the period and does not count.
    EXPECT_TRUE(ValidityPeriod(stored).IsContain({2024, 1, 1, 5, 1}, {2024, 1, 1, 7, 1}));
    EXPECT_FALSE(ValidityPeriod(stored).IsContain({2024, 1, 1, 5}, {2024, 1, 1, 7}));
  }
}

TEST(ValidityPeriod, GivesTheOccurrencesAroundAPointWithTheNextOneSwapped) {
  const Bytes stored = Lasting("M2d29h6", "d1");
  const ValidityPeriod period(stored);
  TimePoint starts[2];
  TimePoint ends[2];
  // The year 2100 is not a leap year, so the neighbours of 2099 are 2096 and 2104.
  ASSERT_TRUE(period.ExtractAbsoluteTimePeriod({2099, 5, 5}, stored.data(), starts, ends));
  EXPECT_EQ(starts[0] - (TimePoint{2096, 2, 29, 6}), 0);
  EXPECT_EQ(ends[0] - (TimePoint{2096, 3, 1, 6}), 0);
  // For the next occurrence the two arrays trade roles: ends[1] holds its start and starts[1] its
  // end. Callers that read index 1 depend on this order.
  EXPECT_EQ(ends[1] - (TimePoint{2104, 2, 29, 6}), 0);
  EXPECT_EQ(starts[1] - (TimePoint{2104, 3, 1, 6}), 0);
  EXPECT_FALSE(period.ExtractAbsoluteTimePeriod({2099, 5, 5}, nullptr, starts, ends));
}

TEST(ValidityPeriod, IsEmptyWhenCutShortOrNestedTooDeeply) {
  const Bytes always = Lasting("y2000", "y100");
  const Bytes stored = Union(always, always);
  // Every shorter prefix must make the whole expression empty, even one that still holds the
  // complete left operand.
  for (uint32_t nBytes = 0; nBytes <= stored.size(); ++nBytes) {
    const Bytes cut(stored.begin(), stored.begin() + nBytes);
    EXPECT_EQ(ValidityPeriod(cut).IsContain({2024, 1, 1}), cut == stored);
    EXPECT_EQ(ValidityPeriod(cut).ToString().empty(), cut != stored);
  }
  Bytes deep = always;
  // The left operand alone would contain the date, so a false answer shows that too deep an
  // expression is rejected as a whole.
  for (int i = 0; i < 600; ++i) deep = Union(always, deep);
  EXPECT_FALSE(ValidityPeriod(deep).IsContain({2024, 1, 1}));
}

TEST(ValidityPeriod, AnswersForAnyBytesAndAWindowMeetsWhatItsStartIsIn) {
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int i = 0; i < 5000; ++i) {
    Bytes stored(26);
    // Even rounds keep each byte below 24, so they always begin with a single span. Odd rounds use
    // the full range of byte values.
    for (BYTE& byte : stored) byte = static_cast<BYTE>(i % 2 ? random() : random() % 24);
    const ValidityPeriod period(stored);
    const TimePoint from = TimePoint::FromSeconds(i < 100 ? i : random());
    const bool bMeets = period.IsContain(from, {3000, 1, 1});
    // The window is queried for every input, but the answer is compared only for single spans. If
    // the start of the window lies in the span, the window must meet it.
    const bool bLeaf = stored[0] < 0x40;
    if (bLeaf && period.IsContain(from)) {
      EXPECT_TRUE(bMeets) << period.ToString();
    }
  }
}

}  // namespace
}  // namespace test
