#include "engine/cache/file_cache.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/base/assertion.h"
#include "common/bits/bit_fields.h"
#include "common/stream/input_stream.h"

FileCache::FileCache(uint32_t nCapacity, uint32_t nBlockSize) {
  VESK_ASSERT(nBlockSize != 0 && (nBlockSize & (nBlockSize - 1)) == 0);
  m_nBlockBits = SignificantBits(nBlockSize) - 1;
  m_nMaxBlocks = nCapacity >> m_nBlockBits;
}

const BYTE* FileCache::GetRawData(InputStream* pIn, FilePosition nOffset, uint32_t nLength,
                                  uint16_t nFileId) {
  if (!pIn || nOffset >= pIn->GetFileSize()) return nullptr;
  nLength = std::max(nLength, 1u);
  const uint32_t nInFile = std::min(nLength, pIn->GetFileSize() - nOffset);
  if (nLength - nInFile > kMaxPaddingBytes) return nullptr;

  const uint32_t nInBlock = nOffset & (BlockSize() - 1);
  if (m_nMaxBlocks != 0 && nLength <= BlockSize() - nInBlock) {
    const uint32_t nBlock = nOffset >> m_nBlockBits;
    const BYTE* pBlock = LoadBlock(GenHashKey(nFileId, nBlock), pIn, nBlock);
    return pBlock ? pBlock + nInBlock : nullptr;
  }

  if (m_vScratch.size() < nLength) m_vScratch = std::vector<BYTE>(nLength);
  std::fill(m_vScratch.begin() + nInFile, m_vScratch.begin() + nLength, 0);
  const bool bRead = m_nMaxBlocks == 0 ? pIn->ReadExact(m_vScratch.data(), nInFile, nOffset)
                                       : CopyFromBlocks(*pIn, nOffset, nInFile, nFileId);
  return bRead ? m_vScratch.data() : nullptr;
}

bool FileCache::CopyFromBlocks(InputStream& in, FilePosition nOffset, uint32_t nLength,
                               uint16_t nFileId) {
  for (uint32_t nDone = 0; nDone < nLength;) {
    const uint32_t nBlock = (nOffset + nDone) >> m_nBlockBits;
    const uint32_t nInBlock = (nOffset + nDone) & (BlockSize() - 1);
    const BYTE* pBlock = LoadBlock(GenHashKey(nFileId, nBlock), &in, nBlock);
    if (!pBlock) return false;
    const uint32_t nBytes = std::min(nLength - nDone, BlockSize() - nInBlock);
    std::memcpy(m_vScratch.data() + nDone, pBlock + nInBlock, nBytes);
    nDone += nBytes;
  }
  return true;
}

const BYTE* FileCache::LoadBlock(uint64_t nKey, InputStream* pIn, uint32_t nBlock) {
  if (const std::vector<BYTE>* pCached = m_blocks.find(nKey, true)) return pCached->data();
  const uint64_t nStart = uint64_t{nBlock} << m_nBlockBits;
  if (m_nMaxBlocks == 0 || !pIn || nStart >= pIn->GetFileSize()) return nullptr;

  std::vector<BYTE> vBlock =
      m_blocks.size() < m_nMaxBlocks ? std::vector<BYTE>(BlockSize()) : m_blocks.pop_back();
  if (!pIn->Read(vBlock.data(), BlockSize(), static_cast<FilePosition>(nStart))) return nullptr;
  return m_blocks.insert(nKey, std::move(vBlock))->data();
}

bool FileCache::SetCacheSize(uint32_t nBytes) {
  m_nMaxBlocks = nBytes >> m_nBlockBits;
  while (m_blocks.size() > m_nMaxBlocks) m_blocks.pop_back();
  m_vScratch = std::vector<BYTE>();
  return true;
}
