#include "utility/codec/feat_id_decoder.h"

bool FeatIdDecoder::Init(const BYTE* pStream, size_t nSize) {
  Reset();
  if (Bind(BitCursor(pStream, nSize))) return true;
  Reset();
  return false;
}

void FeatIdDecoder::Reset() { *this = {}; }

bool FeatIdDecoder::Bind(BitCursor in) {
  const BYTE* pHeader = in.AlignedBytes(sizeof(FeatIdStreamHeader));
  if (!pHeader) return false;
  const auto header = LoadLittleEndian<FeatIdStreamHeader>(pHeader);
  if (header.nMappingCount > kMaxTargetFeatureSets) return false;

  m_vMappings.resize(header.nMappingCount);
  for (FeatIndexMapping& mapping : m_vMappings) {
    in.CopyBits(&mapping, sizeof mapping * kBitsPerByte);
  }
  if (header.bHasSlotTable &&
      !m_slots.Init(in.AlignedBytes(header.nSlotTableSize), header.nSlotTableSize)) {
    return false;
  }
  return m_deltas.Init(in.AlignedBytes(header.nGroupTableSize), header.nGroupTableSize);
}

FeatureId FeatIdDecoder::Read(BitCursor& in, FeatureId reference) const {
  const auto nDelta = static_cast<uint32_t>(m_deltas.Read(in));
  const uint32_t nSlot = m_slots.IsBound() ? m_slots.Read(in) : 0;
  if (nSlot >= m_vMappings.size()) in.Fail();
  if (!in.Ok()) return {};
  const FeatIndexMapping& mapping = m_vMappings[nSlot];
  return {mapping.nSetId, mapping.Predict(reference) + nDelta};
}

size_t FeatIdDecoder::FromBits(const BYTE* pData, size_t nBitOffset, FeatureId reference,
                               FeatureId& target, const BYTE* pEnd) const {
  BitCursor in = CodeCursor(pData, nBitOffset, pEnd);
  const FeatureId id = Read(in, reference);
  const size_t nBits = BitsReadOr(in, kUncodableBits);
  if (nBits >= kUncodableBits) return kUncodableBits;
  target = id;
  return nBits;
}

size_t FeatIdDecoder::BitSize(const BYTE* pData, size_t nBitOffset, const BYTE* pEnd) const {
  FeatureId target;
  return FromBits(pData, nBitOffset, FeatureId(), target, pEnd);
}
