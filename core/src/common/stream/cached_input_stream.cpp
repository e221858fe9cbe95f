#include "common/stream/cached_input_stream.h"

#include <cstring>
#include <new>

#include "common/bits/bit_fields.h"
#include "io/file_reader.h"

bool CachedInputStream::Read(void* pDst, uint32_t nBytes, FilePosition nPos) {
  if (nPos > GetFileSize()) return false;
  nBytes = ClipToFile(pDst, nBytes, nPos);
  const BYTE* pSource = ReadBuf(nPos, nBytes);
  if (pSource == nullptr) return false;
  if (nBytes > 0) std::memcpy(pDst, pSource, nBytes);
  return true;
}

bool CachedInputStream::ReadBits(BYTE* pDst, uint32_t nBits, FilePosition nPos,
                                 uint32_t nBitOffset) {
  const auto nBytes = static_cast<uint32_t>(BytesForBits(uint64_t{nBitOffset} + nBits));
  const BYTE* pSource = ReadBuf(nPos, nBytes);
  if (pSource == nullptr) return false;
  ::ReadBits(pDst, pSource, nBitOffset, nBits);
  return true;
}

const BYTE* FullCacheInputStream::ReadBuf(FilePosition nPos, uint32_t nBytes) {
  return IsOpen() && uint64_t{nPos} + nBytes <= m_nImageSize ? m_pImage.get() + nPos : nullptr;
}

const char* FullCacheInputStream::ReadString(FilePosition nPos) {
  if (nPos >= m_nImageSize) return nullptr;
  const char* pText = reinterpret_cast<const char*>(m_pImage.get() + nPos);
  return std::memchr(pText, 0, m_nImageSize - nPos) != nullptr ? pText : nullptr;
}

VESK_RESULT_CODE FullCacheInputStream::OpenStream(const std::string& strPath) {
  VkFileReader reader;
  if (!reader.Open(strPath.c_str())) return VESK_CANNOT_OPEN_FILE;
  const uint32_t nSize = reader.GetFileSize();
  std::unique_ptr<BYTE[]> pImage(new (std::nothrow) BYTE[nSize]);
  if (!pImage || !reader.ReadAt(pImage.get(), nSize, 0)) return VESK_INTERNAL_ERROR;
  m_pImage = std::move(pImage);
  m_nImageSize = nSize;
  return VESK_OK;
}

void FullCacheInputStream::CloseStream() {
  m_pImage.reset();
  m_nImageSize = 0;
}
