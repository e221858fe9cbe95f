/*
 * Decodes a point stored as a variable-length offset from the unrounded minimum corner of its
 * feature's quad cell. Measuring needs just the offset and so never looks up the cell.
 */
#include "plugin/geometry_attr/point_v2_impl.h"

#include "plugin/geometry_attr/stored_points.h"
#include "utility/codec/var_int.h"

namespace {

BinVector ReadOffset(BitCursor& in) {
  return {VInt32::Read(in) * PointV2::kUnitsPerStep, VInt32::Read(in) * PointV2::kUnitsPerStep};
}

}  // namespace

int PointV2Impl::Measure(RecordCursor& in) const {
  ReadOffset(in);
  return in.BitsRead();
}

int PointV2::Decode(RecordCursor& in) {
  const BinVector offset = ReadOffset(in);
  if (const auto cell = FindQuadCell(in)) m_point = Moved(cell->m_ptMin, offset);
  return in.BitsRead();
}
