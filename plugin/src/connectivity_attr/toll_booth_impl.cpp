/*
 * Decodes a toll booth record, which is no more than the common junction head.
 */
#include "plugin/connectivity_attr/toll_booth_impl.h"

#include "plugin/connectivity_attr/junction_fields.h"

void TollBooth::ReadRecord(BitCursor& in, TBInfo* pRecord) {
  const JunctionRecord head = ReadHead(in);
  if (pRecord) *pRecord = {head};
}
