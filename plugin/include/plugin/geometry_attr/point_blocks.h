// The layout that the compressed lines and outlines share: a table of bit lengths, then the points
// in blocks. A block starts with a key point, so it decodes on its own. Each further point is
// stored as its deviation from where the step before it would lead.
#pragma once

#include <cstdint>

#include "plugin/geometry_attr/stored_points.h"

// The operations take a cursor that stands at the table and ends with the value, so that a block
// that runs past the value fails to read.
struct PointBlocks {
  static constexpr uint32_t kUsualLengthBits = 16;

  // Moves to the start of a block. The number of table entries leads to the end of the last block
  // that is listed.
  bool SeekBlock(BitCursor& in, uint32_t nBlock) const {
    uint64_t nPosition = in.Position() + uint64_t{m_nTableEntries} * m_nLengthBits;
    for (uint32_t i = 0; i < nBlock; ++i) {
      nPosition += uint64_t{m_nMinLength} + in.Bits(m_nLengthBits);
    }
    return in.Seek(nPosition);
  }

  // Decodes the points nFirst to nLast. `readKey` takes the index of a key point and gives that
  // point; `readDelta` gives the next deviation.
  template <class ReadKey, class ReadDelta>
  bool Read(BitCursor& in, uint32_t nFirst, uint32_t nLast, BinPoint* pOut, ReadKey readKey,
            ReadDelta readDelta) const {
    const uint32_t nFirstBlock = nFirst / m_nPointsPerBlock;
    SeekBlock(in, nFirstBlock);
    for (uint32_t i = nFirstBlock * m_nPointsPerBlock; i <= nLast && in.Ok();) {
      const uint32_t nEnd = std::min(i + m_nPointsPerBlock, nLast + 1);
      BinPoint point = readKey(i);
      BinVector step{0, 0};
      if (i >= nFirst) *pOut++ = point;
      while (++i < nEnd) {
        const BinVector delta = readDelta();
        step = {step.m_nX + delta.m_nX, step.m_nY + delta.m_nY};
        point = Moved(point, step);
        if (i >= nFirst) *pOut++ = point;
      }
    }
    return in.Ok();
  }

  uint32_t m_nPointsPerBlock = 1;
  uint32_t m_nTableEntries = 0;
  // A block's length is its table entry plus the minimum.
  uint32_t m_nLengthBits = kUsualLengthBits;
  uint32_t m_nMinLength = 0;
};
