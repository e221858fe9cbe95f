// Reads one file by position; there is no cursor. A stream is created closed and belongs to its
// creator. It is used by one thread at a time unless it is persistent.
#pragma once

#include <cstdint>
#include <string>

#include "common/base/result_code.h"
#include "common/base/types.h"

class InputStream {
 public:
  InputStream() = default;
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // Plugins built apart rely on the order of the virtual functions: keep it.
  virtual VESK_RESULT_CODE Open(const std::string& strPath);

  // The nBytes at nPos in the stream's own memory, or null unless the file has them all.
  virtual const BYTE* ReadBuf(FilePosition nPos, uint32_t nBytes) = 0;

  // Copies the field that starts nBitOffset bits after nPos into (nBits + 7) / 8 bytes, least
  // significant bit first. The whole field must lie in the file.
  virtual bool ReadBits(BYTE* pDst, uint32_t nBits, FilePosition nPos, uint32_t nBitOffset) = 0;

  // Copies nBytes at nPos. A range that runs past the end of the file succeeds, with zeros for the
  // missing bytes: this form is for whole blocks. Use ReadExact for anything else.
  virtual bool Read(void* pDst, uint32_t nBytes, FilePosition nPos) = 0;

  // Keeps a range in memory for the reads that follow, in place of the one kept before.
  virtual bool Cache(FilePosition nPos, uint32_t nBytes) = 0;

  // No stream supports the copying form: nothing is copied and the result is not positive.
  virtual int ReadString(FilePosition nPos, char* szBuffer, uint32_t nCapacity);
  // The text at nPos, or null when the file ends before its NUL.
  virtual const char* ReadString(FilePosition nPos) = 0;

  // Whether the pointers of ReadBuf and ReadString stay good until the stream is closed. If not,
  // they are good until its next ReadBuf, ReadString or Cache.
  virtual bool IsPersistent() const = 0;
  virtual bool IsOpen() const = 0;

  virtual ~InputStream() = default;

  void Close();

  uint32_t GetFileSize() const { return m_nFileSize; }
  const std::string& GetFilePath() const { return m_strFilePath; }

  // Whether the file has nBytes at nPos. Ask before allocating for a stored length.
  bool HasRange(uint64_t nPos, uint64_t nBytes) const {
    return nPos <= m_nFileSize && nBytes <= m_nFileSize - nPos;
  }

  // Copies nBytes at nPos, and fails unless the file has them all. An empty range succeeds.
  bool ReadExact(void* pDst, uint32_t nBytes, FilePosition nPos) {
    return HasRange(nPos, nBytes) && (nBytes == 0 || Read(pDst, nBytes, nPos));
  }

  // Records the path and the size of that file as the stream's.
  bool LoadFileInfo(const std::string& strPath);
  static bool SizeOfFile(const std::string& strPath, unsigned long& nSize);

 protected:
  virtual VESK_RESULT_CODE OpenStream(const std::string& strPath) = 0;
  virtual void CloseStream() = 0;

  // Zeroes the part of pDst that lies past the end of the file and returns the length of the rest.
  // nPos must not be past the end.
  uint32_t ClipToFile(void* pDst, uint32_t nBytes, FilePosition nPos) const;

  std::string m_strFilePath;
  uint32_t m_nFileSize = 0;
};
