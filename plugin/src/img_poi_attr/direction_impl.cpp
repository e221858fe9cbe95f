/*
 * Reads a counted list of 16-bit directions. Measure skips the values unseen, so one that is out
 * of range shows up only in Decode.
 */
#include "plugin/img_poi_attr/direction_impl.h"

#include "plugin/base/hand_out.h"

namespace {

constexpr uint32_t kFieldBits = 16;

uint32_t ReadCount(BitCursor& in) {
  in.Align();
  return in.Count(kFieldBits, kFieldBits);
}

}  // namespace

int DirectionImpl::Measure(RecordCursor& in) const {
  in.Skip(uint64_t{ReadCount(in)} * kFieldBits);
  return in.BitsRead();
}

int Direction::Decode(RecordCursor& in) {
  m_vDirections.resize(ReadCount(in));
  for (uint16_t& nDirection : m_vDirections) {
    nDirection = in.U16();
    // Values read before the bad one stay in the vector, so it must not be used after a failure.
    if (nDirection > kMaxDirection) return in.Fail();
  }
  return in.BitsRead();
}

uint32_t Direction::GetDirection(const uint16_t** ppValues) const {
  return static_cast<uint32_t>(HandOut(m_vDirections, ppValues));
}
