// MD5 (RFC 1321), the integrity check of the map and group files. A context or an encoder is used
// by one thread at a time.
#pragma once

#include <array>
#include <cstdint>

#include "common/base/types.h"

using Md5Result = std::array<BYTE, 16>;

struct Md5Context {
  uint32_t m_nState[4];
  uint64_t m_nBitCount;
  BYTE m_pending[64];  // the start of a block that is not complete yet
};

extern "C" {
void MD5Init(Md5Context* pContext);
void MD5Update(Md5Context* pContext, const BYTE* pInput, uint32_t nBytes);
// Writes the 16 bytes of the digest and clears the context.
void MD5Final(BYTE* pDigest, Md5Context* pContext);
}

class MD5Encoder {
 public:
  void CalcBegin() { MD5Init(&m_context); }
  void CalcUpdate(const BYTE* pData, uint32_t nBytes) { MD5Update(&m_context, pData, nBytes); }
  void CalcEnd(Md5Result& result) { MD5Final(result.data(), &m_context); }

  // The digest of one buffer. False, with result untouched, for a null or empty one.
  static bool Calculate(const BYTE* pData, uint32_t nBytes, Md5Result& result);

 private:
  Md5Context m_context{};
};
