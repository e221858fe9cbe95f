// A compressed area, at any bit position:
//
//   the lower corner of the boundary in full, and the offset of its upper corner
//   the coded number of rings, and the coded number of points of each
//   the points in blocks of 100, all of them listed in the table; see point_blocks.h
//
// A key point is an offset from the lower corner. An offset is two variable-length numbers.
#pragma once

#include <optional>

#include "plugin/geometry_attr/group_coded_encoding.h"
#include "plugin/geometry_attr/lazy_polygon.h"
#include "plugin/geometry_attr/point_blocks.h"

class PolygonV4Impl;

class PolygonV4 final : public LazyPolygon {
 public:
  PolygonV4(VeskReader* pReader, const PolygonV4Impl& plugin)
      : LazyPolygon(pReader), m_plugin(plugin) {}

  void PreCheck(const BinRectangle& query) override { m_query = query; }

  // Takes over the feature's own outline.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;
  bool ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const override;

  const PolygonV4Impl& m_plugin;
  std::optional<BinRectangle> m_query;
  PointBlocks m_blocks;
  RecordPlace m_table;  // up to the end of the value
};

class PolygonV4Impl final : public Encoding<PolygonV4Impl, PolygonV4, GroupCodedEncoding> {
 public:
  static constexpr EncodingId kId{"Polygon", 0x03010000};
  static constexpr uint32_t kPointsPerBlock = 100;

  // Reads the rings, and appends their ends to `pRingEnds` unless that is null. Only then does it
  // refuse more points than a value holds.
  PointBlocks ReadRings(BitCursor& in, std::vector<uint32_t>* pRingEnds) const;

  BinVector ReadDelta(BitCursor& in) const {
    return {ReadCode(kDeltasX, in), ReadCode(kDeltasY, in)};
  }

 private:
  enum Table { kRingCounts, kRingSizes, kDeltasX, kDeltasY, kTableCount };

  int Measure(RecordCursor& in) const override;
  void ParseCommonData(CommonDataReader& in) override { LoadTables(in, kTableCount); }
};
