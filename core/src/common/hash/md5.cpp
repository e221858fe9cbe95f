/*
 * Digests a stream of bytes in blocks of 64. Call MD5Init, then MD5Update as often as needed, then
 * MD5Final; MD5Encoder wraps the three, and Calculate runs them on one buffer. The bit count in
 * the context doubles as the fill level of the pending block, so input may arrive in pieces of any
 * size with the same result. MD5Final pads through MD5Update itself and then clears the context,
 * which needs MD5Init before it is used again.
 */
#include "common/hash/md5.h"

#include <algorithm>
#include <cstring>

#include "common/bits/little_endian.h"

namespace {

constexpr uint32_t kBlockBytes = sizeof(Md5Context::m_pending);
constexpr uint32_t kWordsPerBlock = 16;
constexpr uint32_t kStepCount = 64;
constexpr uint32_t kLengthOffset = kBlockBytes - sizeof(uint64_t);

// floor(2^32 * |sin(step + 1)|)
constexpr uint32_t kSines[kStepCount] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

// By round, repeating every four steps.
constexpr uint32_t kRotations[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// nBits must lie from 1 to 31, as a shift by 32 is undefined; the table holds 4 to 23.
uint32_t RotateLeft(uint32_t nValue, uint32_t nBits) {
  return nValue << nBits | nValue >> (32 - nBits);
}

// What a step adds from the block and from three of the state words.
uint32_t Mix(uint32_t nStep, const BYTE* pBlock, uint32_t b, uint32_t c, uint32_t d) {
  const auto Word = [pBlock](uint32_t nIndex) {
    return LoadLittleEndian<uint32_t>(pBlock + nIndex % kWordsPerBlock * sizeof(uint32_t));
  };
  switch (nStep / kWordsPerBlock) {
    case 0:
      return ((b & c) | (~b & d)) + Word(nStep);
    case 1:
      // The index wraps round the 16 words of the block: step 17 reads word 86 % 16 = 6.
      return ((b & d) | (c & ~d)) + Word(5 * nStep + 1);
    case 2:
      return (b ^ c ^ d) + Word(3 * nStep + 5);
    default:
      return (c ^ (b | ~d)) + Word(7 * nStep);
  }
}

void DigestBlock(uint32_t (&nState)[4], const BYTE* pBlock) {
  // These are copies, so nState still holds the old values to which the results are added at the
  // end.
  auto [a, b, c, d] = nState;
#pragma GCC unroll 64
  for (uint32_t nStep = 0; nStep < kStepCount; ++nStep) {
    // Computed before the words move along, since it needs all four old values.
    const uint32_t nSum = a + kSines[nStep] + Mix(nStep, pBlock, b, c, d);
    a = d;
    d = c;
    c = b;
    b += RotateLeft(nSum, kRotations[nStep / kWordsPerBlock][nStep % 4]);
  }
  nState[0] += a;
  nState[1] += b;
  nState[2] += c;
  nState[3] += d;
}

uint32_t PendingBytes(const Md5Context& context) {
  return context.m_nBitCount / kBitsPerByte % kBlockBytes;
}

}  // namespace

void MD5Init(Md5Context* pContext) {
  *pContext = {{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}, 0, {}};
}

void MD5Update(Md5Context* pContext, const BYTE* pInput, uint32_t nBytes) {
  while (nBytes > 0) {
    const uint32_t nPending = PendingBytes(*pContext);
    const uint32_t nTaken = std::min(nBytes, kBlockBytes - nPending);
    // Possible only with nothing pending, so a whole block is digested straight from the input
    // without a copy.
    if (nTaken == kBlockBytes) {
      DigestBlock(pContext->m_nState, pInput);
    } else {
      std::memcpy(pContext->m_pending + nPending, pInput, nTaken);
      if (nPending + nTaken == kBlockBytes) DigestBlock(pContext->m_nState, pContext->m_pending);
    }
    pContext->m_nBitCount += uint64_t{nTaken} * kBitsPerByte;
    pInput += nTaken;
    nBytes -= nTaken;
  }
}

void MD5Final(BYTE* pDigest, Md5Context* pContext) {
  static constexpr BYTE kPadding[kBlockBytes] = {0x80};
  BYTE length[sizeof(uint64_t)];
  // Saved before the padding, which MD5Update counts too.
  StoreLittleEndian(length, pContext->m_nBitCount);

  // One byte of padding at least, up to where the length ends a block.
  const uint32_t nZeros = (kBlockBytes + kLengthOffset - 1 - PendingBytes(*pContext)) % kBlockBytes;
  // With 3 bytes pending, 1 + 52 bytes of padding reach 56 and the length fills the block; with 60
  // pending, 1 + 59 run on into a second block.
  MD5Update(pContext, kPadding, 1 + nZeros);
  MD5Update(pContext, length, sizeof length);
  StoreLittleEndian(pDigest, pContext->m_nState);
  *pContext = {};
}

bool MD5Encoder::Calculate(const BYTE* pData, uint32_t nBytes, Md5Result& result) {
  if (pData == nullptr || nBytes == 0) return false;
  MD5Encoder encoder;
  encoder.CalcBegin();
  encoder.CalcUpdate(pData, nBytes);
  encoder.CalcEnd(result);
  return true;
}
