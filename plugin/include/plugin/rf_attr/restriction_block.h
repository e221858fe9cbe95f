// The stored turn restrictions of roads and shortcuts. The list of the last end comes first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bits/bit_cursor.h"
#include "common/route/edge_restrictions.h"

class RecordWriter;

struct RestrictionCounts {
  uint32_t m_nToEnd;
  uint32_t m_nFromEnd;
};

// In plain and compressed records alike: the halves of one byte, or an escape and a byte for each.
RestrictionCounts ReadRestrictionCounts(BitCursor& in);

// The block of a plain record: the counts, the lists, a count of time rules and, when there are
// any, the time zone and the rules. `pRestrictions` must be clear; with null the block is passed
// over.
void ReadRestrictionBlock(BitCursor& in, EdgeRestrictions* pRestrictions);

// Whether a plain record that has `nOtherBytes` beside the block stays within the limits of the
// format: 255 restrictions at each end, and 4096 bytes.
bool FitsPlainRecord(const EdgeRestrictions& restrictions, size_t nOtherBytes);

// For restrictions that fit.
void WriteRestrictionBlock(RecordWriter& out, const EdgeRestrictions& restrictions);
