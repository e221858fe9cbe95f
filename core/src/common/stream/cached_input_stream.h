// Streams whose whole file is in memory. They do not change once open, so any number of threads may
// read one, and the pointers they hand out are good until it is closed.
#pragma once

#include <memory>

#include "common/stream/input_stream.h"

// Serves every copying read from the subclass's ReadBuf.
class CachedInputStream : public InputStream {
 public:
  bool IsPersistent() const override { return true; }
  bool Read(void* pDst, uint32_t nBytes, FilePosition nPos) override;
  bool ReadBits(BYTE* pDst, uint32_t nBits, FilePosition nPos, uint32_t nBitOffset) override;
  bool Cache(FilePosition, uint32_t) override { return true; }
};

// Loads the file when it is opened and keeps no file handle.
class FullCacheInputStream : public CachedInputStream {
 public:
  bool IsOpen() const override { return m_pImage != nullptr; }
  const BYTE* ReadBuf(FilePosition nPos, uint32_t nBytes) override;
  const char* ReadString(FilePosition nPos) override;
  using CachedInputStream::ReadString;

 protected:
  VESK_RESULT_CODE OpenStream(const std::string& strPath) override;
  void CloseStream() override;

 private:
  std::unique_ptr<BYTE[]> m_pImage;
  uint32_t m_nImageSize = 0;
};
