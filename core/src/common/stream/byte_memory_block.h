// A zero-filled block of bytes that is handed out from the front and grows in large steps. Pages
// that are never written cost address space only. Used by one thread at a time.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "common/base/types.h"

class ByteMemoryBlock {
 public:
  static constexpr uint32_t DEFAULT_MEM_INCREMENT = 50 * 1024 * 1024;

  explicit ByteMemoryBlock(uint32_t nGrowthStep = DEFAULT_MEM_INCREMENT);
  virtual ~ByteMemoryBlock() = default;

  // Sets the capacity, keeping as many of the reserved bytes as fit. The new capacity, or 0 with
  // the block unchanged when there is no memory.
  uint32_t Resize(uint32_t nCapacity);
  // Adds the smallest multiple of the growth step above nBytes to the capacity.
  bool BufferGrow(uint32_t nBytes);
  // Makes the capacity cover nBytes at nOffset.
  bool Reserve(uint32_t nBytes, uint32_t nOffset);
  // Hands out the next nBytes, one at least, and tells where they are.
  bool Allocate(uint32_t nBytes, uint32_t& nOffset);
  void ReleaseBuffer();

  // Good until the block is resized.
  BYTE* GetData() { return m_pData.get(); }
  const BYTE* GetData() const { return m_pData.get(); }
  uint32_t GetReservedSize() const { return m_nReserved; }
  uint32_t GetCapacity() const { return m_nCapacity; }

 private:
  struct Free {
    void operator()(BYTE* pBytes) const { std::free(pBytes); }
  };

  std::unique_ptr<BYTE, Free> m_pData;
  uint32_t m_nReserved = 0;
  uint32_t m_nCapacity = 0;
  uint32_t m_nGrowthStep;
};
