// The most compact encoding of road shapes. A value is the coded length in bits of its body, and
// the body:
//
//   the end flags
//   the offsets of the end points that are stored here, see end_point_offsets.h
//   the coded number of points
//   the inner points in blocks of 20, see point_blocks.h; deviations count steps of the grid
//
// Decoding a shape, and asking for its end points, overwrites the reader's own value of "RA".
#pragma once

#include <vector>

#include "plugin/geometry_attr/group_coded_encoding.h"
#include "plugin/geometry_attr/junction_polyline.h"
#include "plugin/geometry_attr/point_blocks.h"
#include "plugin/geometry_attr/road_end_reader.h"

class PolylineV5Impl;

class PolylineV5 final : public JunctionPolyline {
 public:
  PolylineV5(VeskReader* pReader, const PolylineV5Impl& plugin)
      : JunctionPolyline(pReader), m_plugin(plugin), m_endReader(pReader) {}

  // The point of the junction at the road's last or first point, from the road that stores it.
  // Unset when it cannot be found.
  BinPoint GetConnectedPoint(bool bLast) const {
    return m_endReader.FindJunctionPoint({m_id, bLast});
  }

 private:
  int Decode(RecordCursor& in) override;
  BitCursor KeepCopy(const BitCursor& body);
  void ReadStoredEnds(BitCursor& body);

  BinPoint FindJunctionPoint(bool bLast) const override { return GetConnectedPoint(bLast); }
  bool ReadBlocks(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const override;

  const PolylineV5Impl& m_plugin;
  mutable RoadEndReader m_endReader;
  std::vector<BYTE> m_vBody;
  BitCursor m_blocks;  // in m_vBody
};

class PolylineV5Impl final : public Encoding<PolylineV5Impl, PolylineV5, GroupCodedEncoding> {
 public:
  static constexpr EncodingId kId{"Polyline", 0x03030001};
  static constexpr uint32_t kPointsPerBlock = 20;

  // The range of the lengths of full blocks, and the width of an entry of the block table.
  uint32_t MinGroupBitSize() const { return m_nMinGroupBitSize; }
  uint32_t MaxGroupBitSize() const { return m_nMaxGroupBitSize; }
  uint32_t BitsForGroupBitSizeDelta() const {
    return SignificantBits((m_nMaxGroupBitSize - m_nMinGroupBitSize) | 1);
  }

  // Passes over a value, and gives a cursor that ends with its body.
  BitCursor ReadBody(BitCursor& in) const;
  // Gives 0 for a number that the rest of the body cannot hold.
  uint32_t ReadPointCount(BitCursor& body) const;
  PointBlocks BlocksOf(uint32_t nPoints) const;
  BinVector ReadDelta(BitCursor& body) const;

 private:
  enum Table { kCounts, kDeltas, kLengths, kTableCount };

  int Measure(RecordCursor& in) const override;
  void ParseCommonData(CommonDataReader& in) override;

  uint32_t m_nMinGroupBitSize = 0;
  uint32_t m_nMaxGroupBitSize = 0;
};
