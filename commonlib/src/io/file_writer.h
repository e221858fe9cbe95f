// Writes one file through the C library's buffer. Data is only known to be written once Flush or
// Close has succeeded. Used by one thread at a time.
#pragma once

#include <cstdint>

#include "io/unique_file.h"

class VkFileWriter {
 public:
  // Without bAppend an existing file is emptied.
  bool Open(const char* szPath, bool bBinary, bool bAppend);
  // 0 on success and when nothing was open.
  int Close() { return CloseFile(m_pFile); }
  bool IsOpen() const { return m_pFile != nullptr; }
  bool Flush();

  // The number of bytes written.
  uint32_t Write(const void* pBuffer, uint32_t nBytes);
  // The byte written, or -1.
  int WriteByte(uint8_t nByte);
  // Writes the text without its NUL; a failure is reported on standard error.
  VkFileWriter& operator<<(const char* szText);

  // nWhence is SEEK_SET, SEEK_CUR or SEEK_END. Both give -1 on failure.
  int Seek(int nOffset, uint32_t nWhence);
  long Tell();

 private:
  UniqueFile m_pFile;
};
