// The stored turn restrictions of roads and shortcuts. The list of the last end comes first.
#pragma once

#include <cstdint>
#include <functional>

#include "common/bits/bit_cursor.h"
#include "common/route/edge_restrictions.h"

class OutputStream;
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

// Fails the writer for more than 255 restrictions at an end.
void WriteRestrictionBlock(RecordWriter& out, const EdgeRestrictions& restrictions);

// Has `write` lay out a plain record, and stores it from the next byte boundary unless it fails or
// outgrows the 4096 bytes of the format. Gives the bits written, or -1.
int WritePlainRecord(OutputStream* pOut, const std::function<void(RecordWriter&)>& write);
