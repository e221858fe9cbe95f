/*
 * Reads one junction record with a short text of lane pairs, and stores both only when `pRecord`
 * is given.
 */
#include "plugin/connectivity_attr/lane_connectivity_impl.h"

#include "plugin/connectivity_attr/junction_fields.h"

void LaneConnectivity::ReadRecord(BitCursor& in, LCInfo* pRecord) {
  const JunctionRecord head = ReadHead(in);
  const std::string_view lanePairs = ReadShortText(in);
  if (!pRecord) return;
  static_cast<JunctionRecord&>(*pRecord) = head;
  pRecord->lanePairs = lanePairs;
}
