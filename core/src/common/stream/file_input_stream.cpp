#include "common/stream/file_input_stream.h"

#include <algorithm>
#include <cstring>

#include "common/bits/bit_fields.h"
#include "common/stream/read_faults.h"

namespace {

// Nearly every stored text is shorter than this, and so takes one read.
constexpr uint32_t kFirstTextGuess = 64;
constexpr uint32_t kBitChunkBytes = 256;

}  // namespace

const BYTE* FileInputStream::HeldRange::Find(FilePosition nPos, uint32_t nBytes) const {
  if (nPos < nStart || uint64_t{nPos - nStart} + nBytes > nLength) return nullptr;
  return vBytes.data() + (nPos - nStart);
}

bool FileInputStream::Read(void* pDst, uint32_t nBytes, FilePosition nPos) {
  if (!IsOpen() || nBytes == 0 || nPos >= GetFileSize()) return false;
  nBytes = ClipToFile(pDst, nBytes, nPos);
  const BYTE* pHeld = FindInMemory(nPos, nBytes);
  if (pHeld == nullptr) return ReadFromFile(pDst, nBytes, nPos);
  std::memcpy(pDst, pHeld, nBytes);
  return true;
}

const BYTE* FileInputStream::ReadBuf(FilePosition nPos, uint32_t nBytes) {
  if (!HasRange(nPos, nBytes)) return nullptr;
  if (const BYTE* pHeld = FindInMemory(nPos, nBytes)) return pHeld;
  ResetBuffer(nBytes);
  return Fill(m_buffer, nPos, nBytes) ? m_buffer.vBytes.data() : nullptr;
}

bool FileInputStream::ReadBits(BYTE* pDst, uint32_t nBits, FilePosition nPos, uint32_t nBitOffset) {
  if (nBits == 0 || !HasRange(nPos, BytesForBits(uint64_t{nBitOffset} + nBits))) return false;
  nPos += nBitOffset / kBitsPerByte;
  const uint32_t nShift = nBitOffset % kBitsPerByte;

  // Going through the read buffer would spoil a pointer that the caller has from ReadBuf.
  BYTE chunk[kBitChunkBytes + 1];
  for (uint32_t nDone = 0; nBits > 0; nDone += kBitChunkBytes) {
    const uint32_t nChunkBits = std::min(nBits, kBitChunkBytes * kBitsPerByte);
    if (!Read(chunk, BytesForBits(nShift + nChunkBits), nPos + nDone)) return false;
    ::ReadBits(pDst + nDone, chunk, nShift, nChunkBits);
    nBits -= nChunkBits;
  }
  return true;
}

const char* FileInputStream::ReadString(FilePosition nPos) {
  if (nPos >= GetFileSize()) return nullptr;
  const uint32_t nRest = GetFileSize() - nPos;
  for (uint64_t nGuess = kFirstTextGuess;; nGuess *= 2) {
    const auto nBytes = static_cast<uint32_t>(std::min<uint64_t>(nGuess, nRest));
    const BYTE* pText = ReadBuf(nPos, nBytes);
    if (pText == nullptr) return nullptr;
    if (std::memchr(pText, 0, nBytes) != nullptr) return reinterpret_cast<const char*>(pText);
    if (nBytes == nRest) return nullptr;
  }
}

bool FileInputStream::Cache(FilePosition nPos, uint32_t nBytes) {
  m_window = {};
  if (!HasRange(nPos, nBytes)) return false;
  m_window.vBytes.resize(nBytes);
  return Fill(m_window, nPos, nBytes);
}

VESK_RESULT_CODE FileInputStream::OpenStream(const std::string& strPath) {
  return m_reader.Open(strPath.c_str()) ? VESK_OK : VESK_CANNOT_OPEN_FILE;
}

void FileInputStream::CloseStream() {
  m_reader.Close();
  m_buffer = {};
  m_window = {};
}

const BYTE* FileInputStream::FindInMemory(FilePosition nPos, uint32_t nBytes) const {
  const BYTE* pHeld = m_window.Find(nPos, nBytes);
  return pHeld != nullptr ? pHeld : m_buffer.Find(nPos, nBytes);
}

bool FileInputStream::ReadFromFile(void* pDst, uint32_t nBytes, FilePosition nPos) {
  if (m_reader.ReadAt(pDst, nBytes, nPos)) return true;
  ReadFaultWatch::ReportFault();
  return false;
}

bool FileInputStream::Fill(HeldRange& range, FilePosition nPos, uint32_t nBytes) {
  const bool bRead = ReadFromFile(range.vBytes.data(), nBytes, nPos);
  range.nStart = nPos;
  range.nLength = bRead ? nBytes : 0;
  return bRead;
}

// Grows by half again, so that reads of similar sizes allocate once, but not beyond the file.
void FileInputStream::ResetBuffer(uint32_t nBytes) {
  if (!m_buffer.vBytes.empty() && m_buffer.vBytes.size() >= nBytes) return;
  m_buffer = {};
  m_buffer.vBytes.resize(std::min<uint64_t>(uint64_t{nBytes} + nBytes / 2, GetFileSize()) + 1);
}
