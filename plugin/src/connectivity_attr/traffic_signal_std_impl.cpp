/*
 * Decodes a traffic signal record: junction head, location byte, then point, although TSInfo takes
 * the point before the location.
 */
#include "plugin/connectivity_attr/traffic_signal_std_impl.h"

#include "plugin/connectivity_attr/junction_fields.h"

void TrafficSignal::ReadRecord(BitCursor& in, TSInfo* pRecord) {
  const JunctionRecord head = ReadHead(in);
  const uint8_t nLocation = in.U8();
  const BinPoint point = ReadLatLon(in);
  if (pRecord) *pRecord = {head, point, nLocation};
}
