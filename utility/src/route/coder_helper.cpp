#include "utility/route/coder_helper.h"

#include <algorithm>
#include <climits>

#include "utility/codec/feat_id_encoder.h"

namespace {

constexpr uint32_t kDirectionBits = 1;
// More than FeatIdEncoder::ToBits overwrites.
constexpr size_t kIdCodeBytes = 16;

int Round(float fValue) {
  return static_cast<int>(std::clamp<double>(double{fValue} + 0.5, INT_MIN, INT_MAX));
}

size_t WriteField(BYTE* pBuf, uint32_t nBit, uint32_t nValue, uint32_t nBits) {
  for (uint32_t i = 0; i < nBits; ++i) {
    CoderHelper::WriteOneBitToBuffer(pBuf, nBit + i, nValue >> i & 1);
  }
  return nBits;
}

// The encoder writes beyond its code, so it gets a buffer of its own.
size_t WriteId(FeatureId id, BYTE* pBuf, uint32_t nBit, const FeatIdEncoder& encoder,
               FeatureId reference) {
  BYTE code[kIdCodeBytes] = {};
  const size_t nBits = encoder.ToBits(reference, id, code, 0);
  if (nBits == kUncodableBits) return nBits;
  for (uint32_t i = 0; i < nBits; ++i) WriteField(pBuf, nBit + i, ReadBits(code, i, 1), 1);
  return nBits;
}

}  // namespace

// Stored codes depend on the division being in single precision.
int CoderHelper::ToCompressedValue(int nValue, int nRange, uint32_t nBits) {
  if (nRange == 0 || nBits >= kMaxFieldBits) return 0;
  const auto nScaled = static_cast<int32_t>(static_cast<uint32_t>(nValue) << nBits);
  return Round(static_cast<float>(nScaled) / static_cast<float>(nRange));
}

int CoderHelper::FromCompressedValue(uint32_t nCode, int nRange, uint32_t nBits) {
  if (nBits >= kMaxFieldBits) return 0;
  return Round(static_cast<float>(nCode * nRange) / static_cast<float>(1u << nBits));
}

void CoderHelper::ReadRestrictions(BitCursor& in, uint32_t nCount, RestrictionList* pList) {
  in.Align();
  nCount = in.Fit(nCount, Restriction::kStoredBits);
  if (!pList) {
    in.Skip(uint64_t{nCount} * Restriction::kStoredBits);
    return;
  }
  pList->resize(nCount);
  for (Restriction& word : *pList) word = WordFromNumber<Restriction>(in.U32());
}

size_t CoderHelper::WriteOneBitToBuffer(BYTE* pBuf, uint32_t nBit, uint32_t nValue) {
  BYTE& byte = pBuf[nBit / kBitsPerByte];
  const uint32_t nMask = 1u << nBit % kBitsPerByte;
  byte = static_cast<BYTE>(nValue == 1 ? byte | nMask : byte & ~nMask);
  return 1;
}

size_t CoderHelper::ReadOneBitFromBuffer(const BYTE* pBuf, uint32_t nBit, uint32_t& nValue) {
  nValue = ReadBits(pBuf, nBit, 1);
  return 1;
}

size_t CoderHelper::GetDirectedEdgeBitSize(const BYTE* pBuf, uint32_t nBit,
                                           const FeatIdDecoder& decoder) {
  return kDirectionBits + decoder.BitSize(pBuf, nBit + kDirectionBits);
}

size_t CoderHelper::ConnFeatIdToBits(DirectedEdgeId edge, BYTE* pBuf, uint32_t nBit,
                                     const FeatIdEncoder& encoder, FeatureId reference) {
  WriteOneBitToBuffer(pBuf, nBit, edge.m_nDirection);
  return kDirectionBits + WriteId(edge.m_id, pBuf, nBit + kDirectionBits, encoder, reference);
}

size_t CoderHelper::ConnFeatIdFromBits(const BYTE* pBuf, uint32_t nBit, DirectedEdgeId& edge,
                                       const FeatIdDecoder& decoder, FeatureId reference) {
  edge.m_nDirection = static_cast<uint8_t>(ReadBits(pBuf, nBit, kDirectionBits));
  return kDirectionBits + decoder.FromBits(pBuf, nBit + kDirectionBits, reference, edge.m_id);
}

size_t CoderHelper::GetUpLinkBitSize(const BYTE* pBuf, uint32_t nBit,
                                     const FeatIdDecoder& decoder) {
  return kStatusBits + decoder.BitSize(pBuf, nBit + kStatusBits);
}

size_t CoderHelper::UpLinkToBits(const UpLink& upLink, BYTE* pBuf, uint32_t nBit,
                                 const FeatIdEncoder& encoder, FeatureId reference) {
  UplinkStatusToBits(upLink.m_nStatus, pBuf, nBit);
  return kStatusBits + WriteId(upLink.m_id, pBuf, nBit + kStatusBits, encoder, reference);
}

size_t CoderHelper::UpLinkFromBits(const BYTE* pBuf, uint32_t nBit, UpLink& upLink,
                                   const FeatIdDecoder& decoder, FeatureId reference) {
  UplinkStatusFromBits(pBuf, nBit, upLink.m_nStatus);
  return kStatusBits + decoder.FromBits(pBuf, nBit + kStatusBits, reference, upLink.m_id);
}

size_t CoderHelper::UplinkStatusToBits(uint8_t nStatus, BYTE* pBuf, uint32_t nBit) {
  return WriteField(pBuf, nBit, nStatus, kStatusBits);
}

size_t CoderHelper::UplinkStatusFromBits(const BYTE* pBuf, uint32_t nBit, uint8_t& nStatus) {
  nStatus = static_cast<uint8_t>(ReadBits(pBuf, nBit, kStatusBits));
  return kStatusBits;
}

size_t CoderHelper::GetRestBitSize(const BYTE*, uint32_t nBit, uint32_t nCount) {
  return BytesForBits(nBit) * kBitsPerByte - nBit + size_t{nCount} * Restriction::kStoredBits;
}

size_t CoderHelper::RestToBits(BYTE* pBuf, uint32_t nBit, const RestrictionList& vList) {
  BYTE* pWord = pBuf + BytesForBits(nBit);
  for (const Restriction& word : vList) {
    StoreLittleEndian(pWord, word);
    pWord += sizeof word;
  }
  return GetRestBitSize(pBuf, nBit, static_cast<uint32_t>(vList.size()));
}

size_t CoderHelper::RestFromBits(const BYTE* pBuf, uint32_t nBit, RestrictionList& vList,
                                 uint32_t nCount) {
  BitCursor in = BitCursor::Unbounded(pBuf, nBit);
  ReadRestrictions(in, nCount, &vList);
  return BitsReadOr(in, 0);
}

size_t CoderHelper::CombinedAttrToBits(BaseEdgeCombinedAttrsEx word, BYTE* pBuf, uint32_t nBit) {
  return WriteField(pBuf, nBit, WordToNumber(word), kMaxFieldBits);
}

size_t CoderHelper::CombinedAttrFromBits(const BYTE* pBuf, uint32_t nBit,
                                         BaseEdgeCombinedAttrsEx& word) {
  word = WordFromNumber<BaseEdgeCombinedAttrsEx>(ReadBits(pBuf, nBit, kMaxFieldBits));
  return kMaxFieldBits;
}

size_t CoderHelper::TurnCostToBits(int nAngle, BYTE* pBuf, uint32_t nBit) {
  return WriteField(pBuf, nBit, ToCompressedValue(nAngle, kFullCircle, kAngleBits), kAngleBits);
}

size_t CoderHelper::TurnCostFromBits(const BYTE* pBuf, uint32_t nBit, int& nAngle) {
  BitCursor in = BitCursor::Unbounded(pBuf, nBit);
  nAngle = ReadTurnCost(in);
  return kAngleBits;
}
