/*
 * Holds the value of a polygon piece and converts it to and from text by way of KivPartialPolygon.
 * PolygonPiece::Of copies a piece out of an AttrPartialPolygon through its getters alone, so
 * values of different implementations can be compared field by field. The list getters hand out
 * the contents of m_piece.
 */
#include "plugin/partial_feature_attr/partial_polygon_value.h"

#include "plugin/base/hand_out.h"
#include "plugin/geometry_attr/shape_text.h"
#include "utility/kiv/kiv_partial_shapes.h"

// The vectors copy both ranges, so the piece stays valid when the source value is decoded again.
// An empty list that leaves its pointer null gives an empty range.
PolygonPiece PolygonPiece::Of(const AttrPartialPolygon& value) {
  const uint32_t* pHoles = nullptr;
  const EntryExitPair* pPairs = nullptr;
  const uint32_t nHoles = value.GetHoleIndexes(&pHoles);
  const uint32_t nPairs = value.GetEntryExitPairs(&pPairs);
  return {value.GetReferenceId(),
          value.GetQuadCellType(),
          {value.GetLowerBoundary(), value.GetUpperBoundary()},
          {pHoles, pHoles + nHoles},
          {pPairs, pPairs + nPairs}};
}

// The order within the lists counts: holes {1, 2} and {2, 1} make two pieces unequal.
bool PolygonPiece::operator==(const PolygonPiece& other) const {
  return m_nReference == other.m_nReference && m_nCellType == other.m_nCellType &&
         m_cell == other.m_cell && m_vHoles == other.m_vHoles && m_vPairs == other.m_vPairs;
}

uint32_t PartialPolygonValue::GetHoleIndexes(const uint32_t** ppHoles) const {
  return HandOut(m_piece.m_vHoles, ppHoles);
}

uint32_t PartialPolygonValue::GetEntryExitPairs(const EntryExitPair** ppPairs) const {
  return HandOut(m_piece.m_vPairs, ppPairs);
}

// Empties the lists alone; the reference, the cell type and the cell are left to derived classes
// or to whoever fills the piece next.
void PartialPolygonValue::Reset() {
  m_piece.m_vHoles.clear();
  m_piece.m_vPairs.clear();
}

bool PartialPolygonValue::FromKiv(const BYTE* pText, uint32_t nLength) {
  Reset();
  KivPartialPolygon text;
  // The lists are already empty here, so text that does not parse leaves none of the old holes or
  // pairs.
  if (!ParseKivText(pText, nLength, text)) return false;
  m_piece.m_nReference = text.GetReferenceIndex();
  m_piece.m_nCellType = text.GetQuadCellType();
  m_piece.m_cell = FromKivBox(text.GetBoundingBox());
  for (uint32_t i = 0; i < text.GetHoleIndexCount(); ++i) {
    m_piece.m_vHoles.push_back(text.GetHoleIndex(i));
  }
  for (uint32_t i = 0; i < text.GetEntryExitPairCount(); ++i) {
    m_piece.m_vPairs.push_back(*text.GetEntryExitPair(i));
  }
  return true;
}

bool PartialPolygonValue::ToKiv(OutputStream* pOut) const {
  KivPartialPolygon text;
  text.SetReferenceIdx(m_piece.m_nReference);
  text.SetCellType(m_piece.m_nCellType);
  text.SetBoundingBox(ToKivBox(m_piece.m_cell));
  for (const uint32_t nHole : m_piece.m_vHoles) text.AddHoleIndex(nHole);
  for (const EntryExitPair& pair : m_piece.m_vPairs) text.AddEntryExitPair(pair);
  return WriteKivText(pOut, text.ToString());
}
