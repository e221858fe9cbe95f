#include "io/file_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "io/dir_util.h"

namespace {

bool ReadFully(std::FILE* pFile, void* pBuffer, uint32_t nBytes, uint32_t nPos) {
  for (uint32_t nDone = 0; nDone < nBytes;) {
    const ssize_t nRead = pread(fileno(pFile), static_cast<char*>(pBuffer) + nDone, nBytes - nDone,
                                static_cast<off_t>(uint64_t{nPos} + nDone));
    if (nRead < 0 && errno == EINTR) continue;
    if (nRead <= 0) return false;
    nDone += static_cast<uint32_t>(nRead);
  }
  return true;
}

}  // namespace

bool VkFileReader::Open(const char* szPath) {
  Close();
  m_nPosition = 0;
  // Opening a named pipe would wait for a writer.
  if (!VkDirUtil::IsRegularFile(szPath)) return false;

  UniqueFile pFile(std::fopen(szPath, "rb"));
  struct stat status;
  if (!pFile || fstat(fileno(pFile.get()), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<uint64_t>(status.st_size) > std::numeric_limits<uint32_t>::max()) {
    return false;
  }
  m_pFile = std::move(pFile);
  m_nSize = static_cast<uint32_t>(status.st_size);
  m_strPath = szPath;
  return true;
}

int VkFileReader::Close() { return CloseFile(m_pFile); }

bool VkFileReader::IsEof() const { return IsOpen() && std::feof(m_pFile.get()) != 0; }

uint32_t VkFileReader::Read(void* pBuffer, uint32_t nBytes) {
  if (!IsOpen() || nBytes == 0) return 0;
  size_t nRead = std::fread(pBuffer, 1, nBytes, m_pFile.get());
  if (nRead == 0 && Back2Origin()) nRead = std::fread(pBuffer, 1, nBytes, m_pFile.get());
  m_nPosition += static_cast<uint32_t>(nRead);
  return static_cast<uint32_t>(nRead);
}

int VkFileReader::ReadByte() {
  uint8_t nByte = 0;
  return Read(&nByte, 1) == 1 ? nByte : -1;
}

bool VkFileReader::ReadAt(void* pBuffer, uint32_t nBytes, uint32_t nPos) {
  if (!IsOpen()) return false;
  return ReadFully(m_pFile.get(), pBuffer, nBytes, nPos) ||
         (Back2Origin() && ReadFully(m_pFile.get(), pBuffer, nBytes, nPos));
}

int VkFileReader::Seek(long nOffset, uint32_t nWhence) {
  const auto TrySeek = [&] {
    return std::fseek(m_pFile.get(), nOffset, static_cast<int>(nWhence)) == 0;
  };
  if (!IsOpen() || !(TrySeek() || (Back2Origin() && TrySeek()))) return -1;
  m_nPosition = static_cast<uint32_t>(ftello(m_pFile.get()));
  return 0;
}

char* VkFileReader::GetLine(char* szLine, int nCapacity) {
  int nLength = 0;
  while (nLength + 1 < nCapacity) {
    const int nByte = ReadByte();
    if (nByte <= 0 || nByte == '\n') break;
    szLine[nLength++] = static_cast<char>(nByte);
  }
  if (nLength == 0) return nullptr;
  szLine[nLength] = '\0';
  return szLine;
}

bool VkFileReader::Back2Origin() {
  const uint32_t nPosition = m_nPosition;
  const std::string strPath = m_strPath;
  const bool bReopened = Open(strPath.c_str());
  m_nPosition = nPosition;
  return bReopened && fseeko(m_pFile.get(), static_cast<off_t>(nPosition), SEEK_SET) == 0;
}
