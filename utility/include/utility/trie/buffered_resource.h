// A byte buffer shared by the tables that were read into it, and windows onto it. The buffer lives
// as long as any resource or piece refers to it; the count is kept atomically, so pieces may be
// copied on any thread.
#pragma once

#include <boost/shared_array.hpp>

#include "common/base/types.h"

class InputStream;

class BufferedResource {
 public:
  // Lets go of the buffer and takes a new one of nSize zero bytes. There is none, and the size is
  // 0, when nSize is 0 or memory is short.
  void Reset(uint32_t nSize);
  // Likewise, with the nSize bytes at nPos of a file. False, and no buffer, unless it has them all.
  bool Load(InputStream& stream, uint64_t nPos, uint64_t nSize);

  BYTE* GetData() const { return m_pBuffer.get(); }
  uint32_t GetSize() const { return m_nSize; }

 private:
  friend class ResourcePiece;

  boost::shared_array<BYTE> m_pBuffer;
  uint32_t m_nSize = 0;
};

class ResourcePiece {
 public:
  ResourcePiece() = default;
  // The whole of a resource.
  explicit ResourcePiece(const BufferedResource& resource)
      : ResourcePiece(resource, 0, resource.GetSize()) {}
  // A window that does not lie within the resource gives an empty piece.
  ResourcePiece(const BufferedResource& resource, uint32_t nOffset, uint32_t nLength);

  void Reset(const BufferedResource& resource, uint32_t nOffset, uint32_t nLength) {
    *this = ResourcePiece(resource, nOffset, nLength);
  }

  // The piece's own first byte; null without a buffer.
  const BYTE* GetData() const { return m_pBuffer.get() + m_nOffset; }
  uint32_t GetOffset() const { return m_nOffset; }
  uint32_t GetLength() const { return m_nLength; }
  bool IsEmpty() const { return m_nLength == 0; }

 private:
  boost::shared_array<BYTE> m_pBuffer;
  uint32_t m_nOffset = 0;
  uint32_t m_nLength = 0;
};
