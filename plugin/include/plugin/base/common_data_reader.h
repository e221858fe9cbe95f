// Reads an encoding's common data from its map file, in order.
//
// Every size is checked against the file before anything is allocated. As with BitCursor, a
// failure is sticky: later reads give 0 or nothing and BytesRead gives -1. A null stream and the
// offset 0 are failures from the start.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "common/base/types.h"

class InputStream;

class CommonDataReader {
 public:
  CommonDataReader(InputStream* pIn, FilePosition nOffset);

  bool Ok() const { return m_bOk; }

  // Rejects the data. Gives -1, so that a loader can `return in.Fail()`.
  int Fail() {
    m_bOk = false;
    return -1;
  }

  // The bytes from the offset to the position, or -1 after a failure.
  int BytesRead() const;
  uint32_t BytesLeft() const { return m_bOk ? m_nEnd - m_nPosition : 0; }

  // For the tables that read themselves from the stream; Skip then passes over them.
  InputStream* Stream() const { return m_pIn; }
  FilePosition Position() const { return m_nPosition; }
  bool Skip(uint64_t nBytes);

  // Both steps for a block whose `Load(stream, position)` gives its size, or -1.
  template <class Block>
  bool LoadBlock(Block& block) {
    const int nBytes = m_bOk ? block.Load(m_pIn, m_nPosition) : -1;
    if (nBytes < 0) Fail();
    return m_bOk && Skip(static_cast<uint32_t>(nBytes));
  }

  uint8_t U8() { return Value<uint8_t>(); }
  uint16_t U16() { return Value<uint16_t>(); }
  uint32_t U32() { return Value<uint32_t>(); }

  // A number or a layout, as it is stored.
  template <class T>
  T Value() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    return Read(&value, sizeof value) ? value : T{};
  }

  template <class T>
  std::vector<T> Array(uint64_t nCount) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (nCount > BytesLeft() / sizeof(T)) Fail();
    std::vector<T> vValues(m_bOk ? nCount : 0);
    if (!Read(vValues.data(), static_cast<uint32_t>(vValues.size() * sizeof(T)))) vValues.clear();
    return vValues;
  }

  std::vector<BYTE> Section(uint64_t nBytes) { return Array<BYTE>(nBytes); }

  // A 32-bit size, which must be below `nLimit`, and that many bytes.
  std::vector<BYTE> SizedSection(uint32_t nLimit = UINT32_MAX);

  // A NUL-terminated text, without its NUL.
  std::string TerminatedText();

  bool Read(void* pTarget, uint32_t nBytes);

 private:
  InputStream* m_pIn;
  FilePosition m_nStart;
  FilePosition m_nPosition;
  FilePosition m_nEnd;
  bool m_bOk;
};
