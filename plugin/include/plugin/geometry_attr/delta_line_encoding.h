// What the two older compressed encodings of a line share: a coded number of points, then blocks of
// ten (see point_blocks.h), all but the last of which are listed in the table. Deviations east and
// north have a code each.
#pragma once

#include "plugin/geometry_attr/group_coded_encoding.h"
#include "plugin/geometry_attr/point_blocks.h"

// The points of a line where they are stored.
struct StoredLine {
  uint32_t m_nPoints = 0;
  PointBlocks m_blocks;
  RecordPlace m_table;  // up to the end of the value
};

class DeltaLineEncoding : public GroupCodedEncoding {
 public:
  static constexpr uint32_t kPointsPerBlock = 10;

  enum class Ends { kInBlocks, kApart };

  // Passes over the count and the blocks. Gives a line without points on failure.
  StoredLine ParseLine(RecordCursor& in, Ends eEnds) const;

  BinVector ReadDelta(BitCursor& in) const {
    return {ReadCode(kDeltasX, in), ReadCode(kDeltasY, in)};
  }

 protected:
  enum Table { kCounts, kDeltasX, kDeltasY, kTableCount };
};
