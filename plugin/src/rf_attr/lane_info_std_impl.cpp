/*
 * Decodes a signed lane count followed, unless a flag says otherwise, by one 32-bit word for each
 * lane. Measure reads the same head and skips the words.
 */
#include "plugin/rf_attr/lane_info_std_impl.h"

namespace {

// The divider on a lane's far side, then the fields of LaneInformation.
constexpr uint32_t kLaneWordBits = 32;
constexpr uint32_t kDividerBits = 6;

struct LaneHead {
  int8_t m_nCount;
  uint32_t m_nWords;
};

LaneHead ReadLaneHead(BitCursor& in) {
  const auto nCount = static_cast<int8_t>(in.SignedBits(kBitsPerByte));
  // The flag is stored only behind a positive count, and when set it means that no words follow.
  const bool bHasWords = nCount > 0 && !in.Flag();
  return {nCount, bHasWords ? static_cast<uint32_t>(nCount) : 0};
}

}  // namespace

int LaneInfoStd::Decode(RecordCursor& in) {
  const LaneHead head = ReadLaneHead(in);
  m_nCount = head.m_nCount;
  m_vLanes.assign(std::max<int>(m_nCount, 0), LaneInformation());
  m_vDividers.assign(std::max(m_nCount - 1, 0), 0);
  for (uint32_t i = 0; i < head.m_nWords; ++i) {
    const auto nDivider = static_cast<unsigned char>(in.Bits(kDividerBits));
    // Three lanes have two dividers between them but three words, so the divider bits of the last
    // word are read and dropped.
    if (i < m_vDividers.size()) m_vDividers[i] = nDivider;
    in.CopyBits(&m_vLanes[i], kLaneWordBits - kDividerBits);
  }
  return in.BitsRead();
}

int LaneInfoStdImpl::Measure(RecordCursor& in) const {
  in.Skip(uint64_t{ReadLaneHead(in).m_nWords} * kLaneWordBits);
  return in.BitsRead();
}
