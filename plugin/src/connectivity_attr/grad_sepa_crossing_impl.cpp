/*
 * Reads one junction record followed by a level byte, and stores it only when `pRecord` is given.
 */
#include "plugin/connectivity_attr/grad_sepa_crossing_impl.h"

#include "plugin/connectivity_attr/junction_fields.h"

void GradSepaCrossing::ReadRecord(BitCursor& in, GSInfo* pRecord) {
  const JunctionRecord head = ReadHead(in);
  const uint8_t nLevel = in.U8();
  if (pRecord) *pRecord = {head, nLevel};
}
