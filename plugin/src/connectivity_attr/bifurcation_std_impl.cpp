/*
 * Reads one junction record with a type byte and a position, or passes over it when `pRecord` is
 * null.
 */
#include "plugin/connectivity_attr/bifurcation_std_impl.h"

#include "plugin/connectivity_attr/junction_fields.h"

void BifurcationType::ReadRecord(BitCursor& in, BFInfo* pRecord) {
  const JunctionRecord head = ReadHead(in);
  const uint8_t nType = in.U8();
  const BinPoint point = ReadLatLon(in);
  if (pRecord) *pRecord = {head, point, nType};
}
