// Finds when a recurring pattern of calendar fields comes round.
#pragma once

#include <optional>

#include "common/time/time_fields.h"

// The occurrences of a pattern on both sides of a point. Where a side has none, both are equal.
struct Occurrences {
  TimePoint m_latest;
  TimePoint m_next;
};

// A pattern with a date is placed by that date alone, so its latest occurrence may come later on
// the reference's own day. Nothing for a date that never comes.
std::optional<Occurrences> FindOccurrences(const TimeFields& pattern, const TimePoint& reference);
