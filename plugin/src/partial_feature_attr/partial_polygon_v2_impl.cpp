/*
 * Reads a compact form of a polygon piece, in which the reference and the counts are coded through
 * loaded tables and the cell is not stored but found from the feature id. When that cell crosses
 * the 180 degree meridian, the flag at the record's end chooses its western or eastern part.
 * FromFeature makes the same choice from a source piece by comparing boundaries. Measure runs the
 * same Parse without a piece to fill, so it passes over the bits that Decode reads.
 */
#include "plugin/partial_feature_attr/partial_polygon_v2_impl.h"

#include "common/attr/vesk_symbol.h"
#include "engine/key/spatial_key_generator.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"
#include "plugin/base/source_value.h"
#include "utility/codec/var_int.h"

namespace {

constexpr uint32_t kCellTypeBits = 2;
constexpr uint32_t kMinPairBits = 2 * kBitsPerByte;

// A cell across the meridian starts at a large positive x and ends at a negative one, so its
// maximum lies below its minimum.
bool CrossesMeridian(const BinRectangle& cell) { return cell.m_ptMax.m_nX < cell.m_ptMin.m_nX; }

const AttrPartialPolygon* StoredPieceOf(VeskReader* pReader, FeatureId id) {
  return SourceValue<AttrPartialPolygon>(pReader, id, VeskSymbol::PARTIAL_POLYGON);
}

}  // namespace

// The sizes stand in another order than their tables.
void PartialPolygonV2Impl::ParseCommonData(CommonDataReader& in) {
  const uint32_t nSize = in.U32();
  if (nSize == 0) return;
  const FilePosition nStart = in.Position();
  const uint32_t nReferenceBytes = in.U32();
  const uint32_t nHoleBytes = in.U32();
  const uint32_t nPairBytes = in.U32();
  LoadTable(in, kHoleCounts, nHoleBytes);
  LoadTable(in, kPairCounts, nPairBytes);
  LoadTable(in, kReferences, nReferenceBytes);
  // nUsed includes the three size fields, as nStart lies before them. If the block declares 40
  // bytes and 36 are used, the last 4 are skipped.
  const uint32_t nUsed = in.Position() - nStart;
  if (nUsed > nSize) in.Fail();
  in.Skip(nSize - nUsed);
}

// With a null pPiece the values are read and dropped. The lists are appended to, so a given piece
// must come with empty ones.
bool PartialPolygonV2Impl::Parse(BitCursor& in, PolygonPiece* pPiece) const {
  const auto nReference = static_cast<uint32_t>(ReadCode(kReferences, in));
  const auto nCellType = static_cast<uint8_t>(in.Bits(kCellTypeBits));
  if (pPiece) {
    pPiece->m_nReference = nReference;
    pPiece->m_nCellType = nCellType;
  }
  // kMinPairBits is the least a pair can take, as each of its two variable-length numbers needs at
  // least a byte.
  for (uint32_t n = in.Fit(ReadCount(kPairCounts, in), kMinPairBits); n > 0; --n) {
    const EntryExitPair pair{VarUInt32::Read(in), VarUInt32::Read(in)};
    if (pPiece) pPiece->m_vPairs.push_back(pair);
  }
  for (uint32_t n = in.Fit(ReadCount(kHoleCounts, in), PolygonPiece::kHoleBits); n > 0; --n) {
    const uint32_t nHole = in.U32();
    if (pPiece) pPiece->m_vHoles.push_back(nHole);
  }
  return in.Flag();
}

int PartialPolygonV2Impl::Measure(RecordCursor& in) const {
  Parse(in, nullptr);
  return in.BitsRead();
}

void PartialPolygonV2::Reset() {
  PartialPolygonValue::Reset();
  m_piece.m_nReference = 0;
  m_piece.m_nCellType = 0;
  m_piece.m_cell = {};
  m_eCellPart = CellPart::kWhole;
}

bool PartialPolygonV2::FindCell(FeatureId id, BinRectangle& cell) const {
  unsigned nLevel = 0;
  return Reader() &&
         Reader()->Impl().QuadCell(id, cell.m_ptMin, cell.m_ptMax, nLevel,
                                   /*bExactBox=*/true, SpatialKeyGenerator::kNoLevelLimit);
}

int PartialPolygonV2::Decode(RecordCursor& in) {
  Reset();
  const bool bWestern = m_plugin.Parse(in, &m_piece);
  BinRectangle& cell = m_piece.m_cell;
  // A well-formed record still fails when no cell is found for its feature.
  if (!in.Ok() || !FindCell(in.Feature(), cell)) return in.Fail();
  if (!CrossesMeridian(cell)) return in.BitsRead();

  m_eCellPart = bWestern ? CellPart::kWestern : CellPart::kEastern;
  if (bWestern) {
    // A cell from kMaxX - 5 to -kMaxX + 5 becomes kMaxX - 5 to kMaxX in the west, or -kMaxX to
    // -kMaxX + 5 in the east.
    cell.m_ptMax.m_nX = BinPoint::kMaxX;
  } else {
    cell.m_ptMin.m_nX = -BinPoint::kMaxX;
  }
  return in.BitsRead();
}

VESK_RESULT_CODE PartialPolygonV2::FromFeature(FeatureId id) {
  if (!Reader()) return VESK_INTERNAL_ERROR;
  const AttrPartialPolygon* pSource = StoredPieceOf(Reader(), id);
  if (!pSource) return VESK_NO_ATTRIBUTE;
  BinRectangle cell;
  if (!FindCell(id, cell)) return VESK_INTERNAL_ERROR;

  // The western part begins at the cell's own left edge and the eastern one at the meridian, so
  // the lower x tells them apart.
  const bool bWestern = pSource->GetLowerBoundary().m_nX == cell.m_ptMin.m_nX;
  m_piece = PolygonPiece::Of(*pSource);
  // The record has no room for a cell, so it is dropped here; Decode finds it again from the
  // feature.
  m_piece.m_cell = {};
  m_eCellPart = CellPart::kWhole;
  if (CrossesMeridian(cell)) m_eCellPart = bWestern ? CellPart::kWestern : CellPart::kEastern;
  return VESK_OK;
}

bool PartialPolygonV2::EqualTo(VeskReader* pReader, FeatureId id) const {
  // This may be the reader's own value, into which the other is about to be decoded.
  const PolygonPiece own = m_piece;
  const AttrPartialPolygon* pOther = StoredPieceOf(pReader, id);
  return pOther && PolygonPiece::Of(*pOther) == own;
}
