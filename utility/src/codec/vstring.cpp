#include "utility/codec/vstring.h"

#include "utility/codec/code_cursor.h"
#include "utility/codec/var_int.h"

namespace {

uint32_t ReadLength(BitCursor& in) { return in.Fit(VarUInt32::Read(in), kBitsPerByte); }

}  // namespace

bool VString::Read(BitCursor& in, std::string& strText) {
  strText.clear();
  return Append(in, strText);
}

bool VString::Append(BitCursor& in, std::string& strText) {
  const uint32_t nLength = ReadLength(in);
  const size_t nStart = strText.size();
  strText.resize(nStart + nLength);
  in.CopyBits(strText.data() + nStart, nLength * kBitsPerByte);
  strText.resize(std::min(strText.find('\0', nStart), strText.size()));
  return in.Ok();
}

bool VString::Skip(BitCursor& in) { return in.Skip(ReadLength(in) * kBitsPerByte); }

uint32_t VString::BitsSize() const {
  const auto nLength = static_cast<uint32_t>(m_strValue.size());
  return VarUInt32(nLength).BitsSize() + nLength * kBitsPerByte;
}

uint32_t VString::ToBits(BYTE* pTarget, uint32_t nBitOffset) const {
  if (!pTarget || m_strValue.size() > BitCursor::kMaxBytes) return 0;
  const auto nLength = static_cast<uint32_t>(m_strValue.size());
  const uint32_t nLengthBits = VarUInt32(nLength).ToBits(pTarget, nBitOffset);
  WriteBits(pTarget, nBitOffset + nLengthBits, reinterpret_cast<const BYTE*>(m_strValue.data()),
            nLength * kBitsPerByte);
  return BitsSize();
}

uint32_t VString::FromBits(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd) {
  BitCursor in = EndedCodeCursor(pData, nBitOffset, pEnd);
  Read(in, m_strValue);
  return BitsReadOr(in, 0);
}

uint32_t VString::BitsSize(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd) {
  BitCursor in = EndedCodeCursor(pData, nBitOffset, pEnd);
  Skip(in);
  return BitsReadOr(in, 0);
}
