/*
 * Finds where the parts of a delta-coded line lie without keeping its points.
 */
#include "plugin/geometry_attr/delta_line_encoding.h"

StoredLine DeltaLineEncoding::ParseLine(RecordCursor& in, Ends eEnds) const {
  const bool bEndsInBlocks = eEnds == Ends::kInBlocks;
  const uint32_t nFewest = bEndsInBlocks ? 1 : 2;
  const uint32_t nPoints = ReadCount(kCounts, in);
  if (nPoints < nFewest) {
    in.Fail();
    return {};
  }
  // Points outside the blocks are taken off: of 10 points, 9 count when the ends are in blocks and
  // 8 otherwise.
  const uint32_t nLastInBlocks = nPoints - nFewest;
  // A deviation may take no bits, but a key point follows every full block.
  const uint32_t nFullBlocks = in.Fit(nLastInBlocks / kPointsPerBlock,
                                      PointBlocks::kUsualLengthBits + BinPoint::kStoredBits);
  StoredLine line{nPoints, {kPointsPerBlock, nFullBlocks}, in.Place()};

  line.m_blocks.SeekBlock(in, nFullBlocks);
  if (bEndsInBlocks || nFullBlocks > 0) in.Skip(BinPoint::kStoredBits);
  // The deltas are read just to move the cursor to the end of the line.
  for (uint32_t i = 0; i < nLastInBlocks % kPointsPerBlock; ++i) ReadDelta(in);
  line.m_table.m_nEnd = in.Position();
  return in.Ok() ? line : StoredLine();
}
