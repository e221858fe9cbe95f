// A compressed piece of an area, at any bit position:
//
//   the coded index of the complete feature, and two bits for the cell's type
//   the coded number of pairs, and two variable-length numbers for each
//   the coded number of holes, and 32 bits for each
//   one bit, set when the piece is the western part of a cell across the 180th meridian
//
// The cell itself is the one under which the piece is indexed.
#pragma once

#include "plugin/geometry_attr/group_coded_encoding.h"
#include "plugin/partial_feature_attr/partial_polygon_value.h"

class PartialPolygonV2Impl;

class PartialPolygonV2 final : public PartialPolygonValue {
 public:
  // Which part of its cell a piece covers. Only a cell across the 180th meridian has two.
  enum class CellPart { kWhole, kWestern, kEastern };

  PartialPolygonV2(VeskReader* pReader, const PartialPolygonV2Impl& plugin)
      : PartialPolygonValue(pReader), m_plugin(plugin) {}

  CellPart GetCellPart() const { return m_eCellPart; }

  void Reset() override;
  // Takes over the feature's own piece, all but its corners.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;
  bool EqualTo(VeskReader* pReader, FeatureId id) const override;

 private:
  int Decode(RecordCursor& in) override;
  // False when the feature has no cell.
  bool FindCell(FeatureId id, BinRectangle& cell) const;

  const PartialPolygonV2Impl& m_plugin;
  CellPart m_eCellPart = CellPart::kWhole;
};

class PartialPolygonV2Impl final
    : public Encoding<PartialPolygonV2Impl, PartialPolygonV2, GroupCodedEncoding> {
 public:
  static constexpr EncodingId kId{"PartialPolygon", 0x03010101};

  // Reads a value, into an empty piece unless that is null. Gives its last bit.
  bool Parse(BitCursor& in, PolygonPiece* pPiece) const;

 private:
  enum Table { kReferences, kHoleCounts, kPairCounts };

  int Measure(RecordCursor& in) const override;
  void ParseCommonData(CommonDataReader& in) override;
};
