#include "plugin/rf_attr/traffic_flow_std_impl.h"

int TrafficFlowStd::Decode(RecordCursor& in) {
  constexpr uint32_t kDirectionBits = 2;
  constexpr uint32_t kUnusedBits = 4;
  m_nDirection = static_cast<uint8_t>(in.Bits(kDirectionBits));
  m_bThroughTraffic = in.Flag();
  m_bHov = in.Flag();
  in.Skip(kUnusedBits);
  return in.BitsRead();
}
