/*
 * Loads the bytes of a block so that m_pData is set only once they are all there, be it in the
 * stream's memory or in m_vOwned.
 */
#include "engine/index/block_bytes.h"

#include <utility>

#include "common/stream/input_stream.h"

bool LiesInFile(const InputStream* pStream, uint64_t nOffset, uint64_t nSize) {
  return pStream && pStream->HasRange(nOffset, nSize);
}

bool BlockBytes::Read(InputStream* pStream, FilePosition nOffset, uint32_t nSize) {
  Clear();
  if (nSize == 0 || !LiesInFile(pStream, nOffset, nSize)) return false;
  if (pStream->IsPersistent()) {
    Borrow(pStream->ReadBuf(nOffset, nSize), nSize);
  } else {
    m_vOwned.resize(nSize);
    if (pStream->ReadExact(m_vOwned.data(), nSize, nOffset)) Borrow(m_vOwned.data(), nSize);
  }
  return m_pData != nullptr;
}

void BlockBytes::Own(std::vector<BYTE> vBytes) {
  // The move comes first, since the view must point into m_vOwned.
  m_vOwned = std::move(vBytes);
  Borrow(m_vOwned.data(), static_cast<uint32_t>(m_vOwned.size()));
}
