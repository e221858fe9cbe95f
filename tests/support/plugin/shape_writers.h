// Writers for the geometry encodings that need no common data. They throw std::invalid_argument
// for what they cannot code.
#pragma once

#include "support/engine/map_writer.h"
#include "support/engine/shape_encodings.h"

namespace test {

BitWriter EncodePolylineStd(const Points& vPoints);
BitWriter EncodePolygonStd(const Rings& vRings);
BitWriter EncodeBoundingBox(const BinRectangle& box);
BitWriter EncodePointStd(BinPoint point);

// These store the nearest point that they can, given the cell of a feature of the set: up to 10 and
// up to 1 unit away. PointV1 reaches no farther than 5100 units into the cell.
BitWriter EncodePointV1(const SetWriter& set, uint32_t nFeature, BinPoint point);
BitWriter EncodePointV2(const SetWriter& set, uint32_t nFeature, BinPoint point);

BitWriter EncodePartialPolylineStd(uint32_t nReference, uint32_t nBegin, uint32_t nEnd);
BitWriter EncodePartialPolygonStd(uint32_t nReference, const AreaPiece& piece);

// A feature's quad cell as a reader finds it; the unset box when it has none.
BinRectangle QuadCellOf(const SetWriter& set, uint32_t nFeature, bool bExactBox = false,
                        int nLevelLimit = INT32_MAX);

// The records of a compressed encoding, and the common data that they need.
struct EncodedShapes {
  Bytes m_commonData;
  std::vector<BitWriter> m_vRecords;
};

}  // namespace test
