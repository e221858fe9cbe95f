/*
 * Decodes calendar fields from a bit stream, prints them and adds them to a time. The mask fixed
 * by the constructor says which units took a byte, and the text methods visit those units in the
 * same order.
 */
#include "common/time/time_fields.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr char kUnitLetters[] = "yMWwdtflhms";

}  // namespace

TimeFields::TimeFields(uint32_t nHeader, BitCursor& in) : m_nMask(nHeader & kMaskBits) {
  for (int i = 0; i < kUnitCount; ++i) {
    if (Has(Unit(i))) m_anValues[i] = static_cast<int8_t>(in.SignedBits(kBitsPerByte));
  }
}

std::string TimeFields::PatternText() const {
  std::string strText = "(";
  for (int i = 0; i < kUnitCount; ++i) {
    if (!Has(Unit(i))) continue;
    strText += kUnitLetters[i] + std::to_string(m_anValues[i] + (i == kYear ? kBaseYear : 0));
  }
  return strText + ')';
}

std::string TimeFields::DurationText() const {
  std::string strText = "{";
  bool bSignWritten = false;
  for (int i = 0; i < kUnitCount; ++i) {
    if (!Has(Unit(i))) continue;
    // Only the first negative value writes a sign, so -1 hour and -30 minutes give {-h1m30}.
    if (m_anValues[i] < 0 && !std::exchange(bSignWritten, true)) strText += '-';
    strText += kUnitLetters[i] + std::to_string(std::abs(m_anValues[i]));
  }
  return strText + '}';
}

// Larger units go first: January 31 plus a month and a day passes through February 31 and, in a
// common year, ends on March 4.
TimePoint TimeFields::AddedTo(TimePoint time) const {
  time.m_nYear += Get(kYear);
  if (Has(kMonth)) time.AddMonths(Get(kMonth));
  if (Has(kWeeks)) time.AddDays(Get(kWeeks) * TimePoint::kDaysPerWeek);
  if (Has(kDay)) time.AddDays(Get(kDay));
  if (Has(kHour)) time.AddHours(Get(kHour));
  if (Has(kMinute)) time.AddMinutes(Get(kMinute));
  return time;
}
