// Reads one binary file. Removable storage can invalidate an open handle, so a read or seek that
// fails reopens the file and is tried once more. Used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "io/unique_file.h"

class VkFileReader {
 public:
  // False also for anything but a regular file, such as a directory or a named pipe, and for a file
  // whose size does not fit 32 bits.
  bool Open(const char* szPath);
  int Close();
  bool IsOpen() const { return m_pFile != nullptr; }
  bool IsEof() const;
  uint32_t GetFileSize() const { return m_nSize; }

  // Reads up to nBytes at the current position and returns how many arrived.
  uint32_t Read(void* pBuffer, uint32_t nBytes);
  // The next byte, or -1.
  int ReadByte();
  // Reads exactly nBytes at nPos, normally with one pread. The current position stays.
  bool ReadAt(void* pBuffer, uint32_t nBytes, uint32_t nPos);
  // nWhence is SEEK_SET, SEEK_CUR or SEEK_END. 0, or -1 on failure.
  int Seek(long nOffset, uint32_t nWhence);

  // Reads up to a line feed or NUL, which is dropped. Null at the end and for an empty line.
  char* GetLine(char* szLine, int nCapacity);
  char* ReadLine(char* szLine, int nCapacity) { return GetLine(szLine, nCapacity); }

  // Reopens the file and returns to the current position. A failure to reopen closes the reader.
  bool Back2Origin();

 private:
  UniqueFile m_pFile;
  uint32_t m_nSize = 0;
  uint32_t m_nPosition = 0;
  std::string m_strPath;
};
