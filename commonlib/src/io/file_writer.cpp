#include "io/file_writer.h"

#include <cstring>

bool VkFileWriter::Open(const char* szPath, bool bBinary, bool bAppend) {
  Close();
  if (szPath == nullptr) return false;
  const char* szBinaryMode = bAppend ? "a+b" : "wb";
  const char* szTextMode = bAppend ? "a+" : "w+";
  m_pFile.reset(std::fopen(szPath, bBinary ? szBinaryMode : szTextMode));
  return IsOpen();
}

bool VkFileWriter::Flush() { return IsOpen() && std::fflush(m_pFile.get()) == 0; }

uint32_t VkFileWriter::Write(const void* pBuffer, uint32_t nBytes) {
  if (!IsOpen() || nBytes == 0) return 0;
  return static_cast<uint32_t>(std::fwrite(pBuffer, 1, nBytes, m_pFile.get()));
}

int VkFileWriter::WriteByte(uint8_t nByte) { return Write(&nByte, 1) == 1 ? nByte : -1; }

VkFileWriter& VkFileWriter::operator<<(const char* szText) {
  const auto nLength = static_cast<uint32_t>(szText != nullptr ? std::strlen(szText) : 0);
  if (Write(szText, nLength) != nLength) {
    std::fprintf(stderr, "[ERROR] %s:%d\n", "commonlib/src/io/file_writer", __LINE__);
  }
  return *this;
}

int VkFileWriter::Seek(int nOffset, uint32_t nWhence) {
  return IsOpen() ? std::fseek(m_pFile.get(), nOffset, static_cast<int>(nWhence)) : -1;
}

long VkFileWriter::Tell() { return IsOpen() ? std::ftell(m_pFile.get()) : -1; }
