/*
 * Reads speed limits as a count byte and two bytes for each limit. Decode and Measure share
 * ParseLimits, and a null list only moves the cursor.
 */
#include "plugin/rf_attr/speed_limit_std_impl.h"

#include "plugin/base/read_list.h"

namespace {

void ReadLimit(BitCursor& in, SpeedLimit* pLimit) {
  const SpeedLimit limit{in.U8(), in.U8()};
  if (pLimit) *pLimit = limit;
}

int ParseLimits(BitCursor& in, std::vector<SpeedLimit>* pLimits) {
  ReadList(in, in.U8(), pLimits, ReadLimit);
  return in.BitsRead();
}

}  // namespace

int SpeedLimitStd::Decode(RecordCursor& in) { return ParseLimits(in, &m_vLimits); }

int SpeedLimitStdImpl::Measure(RecordCursor& in) const { return ParseLimits(in, nullptr); }
