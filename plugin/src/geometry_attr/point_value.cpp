/*
 * Finds the quad cell of the cursor's feature, and fails the cursor if there is no reader or no
 * cell, so callers need only test the result.
 */
#include "plugin/geometry_attr/point_value.h"

#include "engine/key/spatial_key_generator.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

std::optional<BinRectangle> PointValue::FindQuadCell(RecordCursor& in) {
  BinRectangle cell;
  unsigned nLevel = 0;
  if (in.Ok() && in.Reader() &&
      in.Reader()->Impl().QuadCell(in.Feature(), cell.m_ptMin, cell.m_ptMax, nLevel,
                                   /*bExactBox=*/false, SpatialKeyGenerator::kNoLevelLimit)) {
    return cell;
  }
  in.Fail();
  return std::nullopt;
}
