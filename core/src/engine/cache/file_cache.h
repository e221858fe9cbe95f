// Serves a reader's raw reads from whole blocks of its files, the most recently used of which it
// keeps within a budget. With a budget of 0 every read goes to the file. The cache belongs to one
// reader, and what it hands out lasts until its next call.
#pragma once

#include <cstdint>
#include <vector>

#include "common/base/types.h"
#include "engine/cache/lru_cache.h"

class InputStream;

class FileCache {
 public:
  // How far a read may reach beyond the end of its file.
  static constexpr uint32_t kMaxPaddingBytes = 1 << 20;

  // The budget is rounded down to whole blocks, whose size is a power of two.
  FileCache(uint32_t nCapacity, uint32_t nBlockSize);

  // `nLength` bytes of the file that `nFileId` stands for, with zeros for any beyond its end. Null
  // when the first is beyond it, or when they cannot be read.
  const BYTE* GetRawData(InputStream* pIn, FilePosition nOffset, uint32_t nLength,
                         uint16_t nFileId);

  // Null when the block cannot be read or the cache is off.
  const BYTE* LoadBlock(uint64_t nKey, InputStream* pIn, uint32_t nBlock);

  bool SetCacheSize(uint32_t nBytes);
  uint32_t GetCapacity() const { return m_nMaxBlocks << m_nBlockBits; }

  static uint64_t GenHashKey(uint16_t nFileId, uint32_t nBlock) {
    return uint64_t{nFileId} << 32 | nBlock;
  }

 private:
  uint32_t BlockSize() const { return 1u << m_nBlockBits; }
  bool CopyFromBlocks(InputStream& in, FilePosition nOffset, uint32_t nLength, uint16_t nFileId);

  uint32_t m_nBlockBits;
  uint32_t m_nMaxBlocks;
  LruCacheEx<uint64_t, std::vector<BYTE>> m_blocks;
  std::vector<BYTE> m_vScratch;  // for reads that lie in no single block
};
