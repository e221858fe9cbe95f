/*
 * Reads a range of a stream into memory and lets pieces refer to parts of the same buffer.
 */
#include "utility/trie/buffered_resource.h"

#include <new>

#include "common/bits/bit_cursor.h"
#include "common/stream/input_stream.h"

void BufferedResource::Reset(uint32_t nSize) {
  *this = BufferedResource();
  if (nSize == 0) return;
  m_pBuffer.reset(new (std::nothrow) BYTE[nSize]());
  // After a failed allocation m_nSize stays 0, which Load notices by comparing sizes.
  if (m_pBuffer) m_nSize = nSize;
}

bool BufferedResource::Load(InputStream& stream, uint64_t nPos, uint64_t nSize) {
  if (nSize <= BitCursor::kMaxBytes && stream.HasRange(nPos, nSize)) {
    Reset(static_cast<uint32_t>(nSize));
    if (m_nSize == nSize && stream.ReadExact(GetData(), m_nSize, static_cast<FilePosition>(nPos))) {
      return true;
    }
  }
  Reset(0);
  return false;
}

ResourcePiece::ResourcePiece(const BufferedResource& resource, uint32_t nOffset, uint32_t nLength) {
  // Subtracting after the first test avoids the overflow that nOffset + nLength could have.
  if (nOffset > resource.GetSize() || nLength > resource.GetSize() - nOffset) return;
  m_pBuffer = resource.m_pBuffer;
  m_nOffset = nOffset;
  m_nLength = nLength;
}
