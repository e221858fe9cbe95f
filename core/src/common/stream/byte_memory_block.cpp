#include "common/stream/byte_memory_block.h"

#include <algorithm>
#include <cstring>

ByteMemoryBlock::ByteMemoryBlock(uint32_t nGrowthStep) : m_nGrowthStep(std::max(nGrowthStep, 1u)) {}

uint32_t ByteMemoryBlock::Resize(uint32_t nCapacity) {
  if (m_pData && nCapacity == m_nCapacity) return m_nCapacity;
  // calloc takes large blocks from the system already zeroed, without touching them.
  std::unique_ptr<BYTE, Free> pData(static_cast<BYTE*>(std::calloc(std::max(nCapacity, 1u), 1)));
  if (!pData) return 0;
  m_nReserved = std::min(m_nReserved, nCapacity);
  if (m_nReserved > 0) std::memcpy(pData.get(), m_pData.get(), m_nReserved);
  m_pData = std::move(pData);
  m_nCapacity = nCapacity;
  return m_nCapacity;
}

bool ByteMemoryBlock::BufferGrow(uint32_t nBytes) {
  const uint64_t nCapacity = m_nCapacity + (uint64_t{nBytes / m_nGrowthStep} + 1) * m_nGrowthStep;
  return nCapacity <= UINT32_MAX && Resize(static_cast<uint32_t>(nCapacity)) != 0;
}

bool ByteMemoryBlock::Reserve(uint32_t nBytes, uint32_t nOffset) {
  const uint64_t nEnd = uint64_t{nOffset} + nBytes;
  if (nEnd <= m_nCapacity) return true;
  return nEnd <= UINT32_MAX && BufferGrow(static_cast<uint32_t>(nEnd - m_nCapacity));
}

bool ByteMemoryBlock::Allocate(uint32_t nBytes, uint32_t& nOffset) {
  nBytes = std::max(nBytes, 1u);
  if (!Reserve(nBytes, m_nReserved)) return false;
  nOffset = m_nReserved;
  m_nReserved += nBytes;
  return true;
}

void ByteMemoryBlock::ReleaseBuffer() {
  m_pData.reset();
  m_nReserved = 0;
  m_nCapacity = 0;
}
