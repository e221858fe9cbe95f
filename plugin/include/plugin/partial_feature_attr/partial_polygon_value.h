// What the two encodings of an area's piece share: the decoded fields and their text form.
#pragma once

#include <vector>

#include "common/attr/shape/attr_partial_polygon.h"
#include "common/geometry/bin_rectangle.h"
#include "plugin/base/encoded_value.h"

struct PolygonPiece {
  static constexpr uint32_t kHoleBits = 32;

  static PolygonPiece Of(const AttrPartialPolygon& value);
  bool operator==(const PolygonPiece& other) const;

  uint32_t m_nReference = 0;
  uint8_t m_nCellType = 0;
  BinRectangle m_cell;
  std::vector<uint32_t> m_vHoles;
  std::vector<EntryExitPair> m_vPairs;
};

class PartialPolygonValue : public EncodedValue<AttrPartialPolygon> {
 public:
  using EncodedValue::EncodedValue;

  uint32_t GetReferenceId() const final { return m_piece.m_nReference; }
  uint8_t GetQuadCellType() const final { return m_piece.m_nCellType; }
  BinPoint GetLowerBoundary() const final { return m_piece.m_cell.m_ptMin; }
  BinPoint GetUpperBoundary() const final { return m_piece.m_cell.m_ptMax; }
  uint32_t GetHoleIndexes(const uint32_t** ppHoles) const final;
  uint32_t GetEntryExitPairs(const EntryExitPair** ppPairs) const final;

  // Leaves a piece without holes and pairs.
  virtual void Reset();

  // A text that does not parse leaves the value reset.
  bool FromKiv(const BYTE* pText, uint32_t nLength) final;
  bool ToKiv(OutputStream* pOut) const final;

 protected:
  PolygonPiece m_piece;
};
