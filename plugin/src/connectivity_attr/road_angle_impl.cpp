/*
 * Decodes two angles, each stored as a byte in steps of two degrees, so 90 means 180 degrees.
 */
#include "plugin/connectivity_attr/road_angle_impl.h"

int RoadAngle::Decode(RecordCursor& in) {
  constexpr uint32_t kDegreesPerStep = 2;
  if (in.BitsLeft() < kBits) return in.Fail();
  m_nForward = in.U8() * kDegreesPerStep;
  m_nBackward = in.U8() * kDegreesPerStep;
  return in.BitsRead();
}
