/*
 * Reads forwards through a file while tracking a position and a success flag. Sections of text and
 * bytes move the position through Skip, which checks the room first.
 */
#include "plugin/base/common_data_reader.h"

#include <climits>

#include "common/stream/input_stream.h"

// Without a stream the end is 0, so no offset passes and the reader starts out failed. Offset 0
// fails as well.
CommonDataReader::CommonDataReader(InputStream* pIn, FilePosition nOffset)
    : m_pIn(pIn),
      m_nStart(nOffset),
      m_nPosition(nOffset),
      m_nEnd(pIn ? pIn->GetFileSize() : 0),
      m_bOk(nOffset != 0 && nOffset <= m_nEnd) {}

int CommonDataReader::BytesRead() const {
  const uint32_t nBytes = m_nPosition - m_nStart;
  return m_bOk && nBytes <= INT_MAX ? static_cast<int>(nBytes) : -1;
}

bool CommonDataReader::Skip(uint64_t nBytes) {
  if (nBytes > BytesLeft()) Fail();
  if (m_bOk) m_nPosition += static_cast<uint32_t>(nBytes);
  return m_bOk;
}

std::vector<BYTE> CommonDataReader::SizedSection(uint32_t nLimit) {
  const uint32_t nBytes = U32();
  // The limit itself is refused: with 100, at most 99 bytes pass.
  if (nBytes >= nLimit) Fail();
  return Section(nBytes);
}

std::string CommonDataReader::TerminatedText() {
  const char* szText = m_bOk ? m_pIn->ReadString(m_nPosition) : nullptr;
  if (!szText) {
    Fail();
    return {};
  }
  std::string strText = szText;
  // The NUL counts too, so "abc" moves the position by 4.
  Skip(strText.size() + 1);
  return strText;
}

bool CommonDataReader::Read(void* pTarget, uint32_t nBytes) {
  const FilePosition nPosition = m_nPosition;
  if (Skip(nBytes) && !m_pIn->ReadExact(pTarget, nBytes, nPosition)) Fail();
  return m_bOk;
}
