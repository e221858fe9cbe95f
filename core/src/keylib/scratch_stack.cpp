#include "keylib/scratch_stack.h"

#include <algorithm>

namespace KeyLib {
namespace {

// Block sizes allow for the worst case. This much is what a 32-bit device can still hope to get.
constexpr uint64_t kLargestSize = uint64_t{256} << 20;

}  // namespace

ScratchBlock::ScratchBlock(uint64_t nBytes) {
  const auto nSize =
      static_cast<size_t>(nBytes == 0 ? kDefaultSize : std::min(nBytes, kLargestSize));
  m_pBytes.reset(new (std::nothrow) std::byte[nSize]);
  if (m_pBytes) m_nWords = nSize / kWordSize;
}

void* Stack::TakeWords(size_t nWords) {
  if (nWords > m_block.m_nWords - m_block.m_nTakenWords) return nullptr;
  std::byte* pRoom = m_block.m_pBytes.get() + m_block.m_nTakenWords * ScratchBlock::kWordSize;
  m_block.m_nTakenWords += nWords;
  return pRoom;
}

void* stackAlloc(Stack& stack, size_t nBytes) {
  constexpr size_t kWordSize = ScratchBlock::kWordSize;
  return stack.TakeWords(nBytes / kWordSize + (nBytes % kWordSize != 0 ? 1 : 0));
}

}  // namespace KeyLib
