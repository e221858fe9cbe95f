// The stream of the map files: it reads from the file as it is asked, one pread to a request,
// unless the bytes are in its cache window or its read buffer. Used by one thread at a time.
#pragma once

#include <vector>

#include "common/stream/input_stream.h"
#include "io/file_reader.h"

class FileInputStream : public InputStream {
 public:
  bool IsOpen() const override { return m_reader.IsOpen(); }
  bool IsPersistent() const override { return false; }

  // False for a length of 0 and for a position at or past the end of the file.
  bool Read(void* pDst, uint32_t nBytes, FilePosition nPos) override;
  const BYTE* ReadBuf(FilePosition nPos, uint32_t nBytes) override;
  bool ReadBits(BYTE* pDst, uint32_t nBits, FilePosition nPos, uint32_t nBitOffset) override;
  const char* ReadString(FilePosition nPos) override;
  int ReadString(FilePosition, char*, uint32_t) override { return -1; }
  bool Cache(FilePosition nPos, uint32_t nBytes) override;

 protected:
  VESK_RESULT_CODE OpenStream(const std::string& strPath) override;
  void CloseStream() override;

 private:
  // A stretch of the file, held at the front of vBytes.
  struct HeldRange {
    std::vector<BYTE> vBytes;
    FilePosition nStart = 0;
    uint32_t nLength = 0;

    const BYTE* Find(FilePosition nPos, uint32_t nBytes) const;
  };

  const BYTE* FindInMemory(FilePosition nPos, uint32_t nBytes) const;
  bool ReadFromFile(void* pDst, uint32_t nBytes, FilePosition nPos);
  bool Fill(HeldRange& range, FilePosition nPos, uint32_t nBytes);
  void ResetBuffer(uint32_t nBytes);

  VkFileReader m_reader;
  HeldRange m_buffer;
  HeldRange m_window;
};
