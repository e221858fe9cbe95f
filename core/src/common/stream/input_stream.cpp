#include "common/stream/input_stream.h"

#include <algorithm>
#include <cstring>

#include "common/stream/read_faults.h"
#include "io/file_reader.h"

VESK_RESULT_CODE InputStream::Open(const std::string& strPath) {
  CloseStream();  // not Close, which would empty a path that came from GetFilePath
  VESK_RESULT_CODE nResult = OpenStream(strPath);
  if (Succeeded(nResult)) nResult = LoadFileInfo(strPath) ? VESK_OK : VESK_INTERNAL_ERROR;
  if (Failed(nResult)) {
    Close();
    ReadFaultWatch::ReportFault();
  }
  return nResult;
}

void InputStream::Close() {
  CloseStream();
  m_strFilePath.clear();
  m_nFileSize = 0;
}

int InputStream::ReadString(FilePosition, char*, uint32_t) { return 0; }

bool InputStream::LoadFileInfo(const std::string& strPath) {
  unsigned long nSize = 0;
  if (!SizeOfFile(strPath, nSize)) return false;
  m_nFileSize = static_cast<uint32_t>(nSize);
  m_strFilePath = strPath;
  return true;
}

bool InputStream::SizeOfFile(const std::string& strPath, unsigned long& nSize) {
  VkFileReader reader;
  if (!reader.Open(strPath.c_str())) return false;
  nSize = reader.GetFileSize();
  return true;
}

uint32_t InputStream::ClipToFile(void* pDst, uint32_t nBytes, FilePosition nPos) const {
  const uint32_t nInside = std::min(nBytes, m_nFileSize - nPos);
  if (nInside < nBytes) std::memset(static_cast<BYTE*>(pDst) + nInside, 0, nBytes - nInside);
  return nInside;
}
