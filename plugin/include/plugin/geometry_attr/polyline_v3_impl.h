// A compressed line that stands on its own: all its points are in its blocks.
#pragma once

#include "plugin/geometry_attr/delta_line_encoding.h"
#include "plugin/geometry_attr/lazy_polyline.h"

class PolylineV3 final : public LazyPolyline {
 public:
  PolylineV3(VeskReader* pReader, const DeltaLineEncoding& plugin)
      : LazyPolyline(pReader), m_plugin(plugin) {}

  VESK_RESULT_CODE FromFeature(FeatureId id) override { return CopyShapeOf(id); }

 private:
  int Decode(RecordCursor& in) override;
  bool ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const override;

  const DeltaLineEncoding& m_plugin;
  StoredLine m_line;
};

class PolylineV3Impl final : public Encoding<PolylineV3Impl, PolylineV3, DeltaLineEncoding> {
 public:
  static constexpr EncodingId kId{"Polyline", 0x03020000};

 private:
  int Measure(RecordCursor& in) const override;
  void ParseCommonData(CommonDataReader& in) override { LoadTables(in, kTableCount); }
};
