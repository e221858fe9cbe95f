// A compressed road shape that shares its end points with other roads: the end flags, the end
// points that are stored here in full, then the count and the blocks.
//
// Looking for an end point overwrites the reader's own value of "RA".
#pragma once

#include "plugin/geometry_attr/delta_line_encoding.h"
#include "plugin/geometry_attr/junction_polyline.h"
#include "plugin/geometry_attr/road_records.h"

class PolylineV2Impl;

class PolylineV2 final : public JunctionPolyline {
 public:
  PolylineV2(VeskReader* pReader, const DeltaLineEncoding& plugin)
      : JunctionPolyline(pReader), m_plugin(plugin) {}

  // The point of the junction at the road's first or last point, from the first road round it that
  // stores it; unset when none does. Mind that PolylineV5 takes the opposite flag.
  BinPoint GetConnectedPoint(bool bFirst) const { return EndPoint(!bFirst); }

 private:
  int Decode(RecordCursor& in) override;
  BinPoint FindJunctionPoint(bool bLast) const override;
  bool ReadBlocks(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const override;

  const DeltaLineEncoding& m_plugin;
  mutable RoadRecords<PolylineV2Impl> m_roads;
  StoredLine m_line;
};

class PolylineV2Impl final : public Encoding<PolylineV2Impl, PolylineV2, DeltaLineEncoding> {
 public:
  static constexpr EncodingId kId{"Polyline", 0x03010000};

  // Once loaded, the plugin refuses other common data until it is initialised again.
  VESK_RESULT_CODE Initialize() override;

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;
  void ParseCommonData(CommonDataReader& in) override;

  bool m_bLoaded = false;
};
