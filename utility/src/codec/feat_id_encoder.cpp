#include "utility/codec/feat_id_encoder.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "utility/codec/huffman_data_object.h"
#include "utility/codec/huffman_encoder.h"

namespace {

constexpr uint32_t kCatchAllSlot = 0xFFFF;

uint32_t NeighbourIndex(uint32_t nIndex) {
  return nIndex < FeatureId::kInvalidIndex - 1 ? nIndex + 1 : nIndex - 1;
}

}  // namespace

void FeatIndexByFeatSet::AddFeatureIndex(uint32_t nReference, uint32_t nTarget) {
  m_nMaxReference = std::max(m_nMaxReference, nReference);
  m_nMaxTarget = std::max(m_nMaxTarget, nTarget);
  m_mapping.nReferenceBase = std::min(m_mapping.nReferenceBase, nReference);
  m_mapping.nTargetBase = std::min(m_mapping.nTargetBase, nTarget);
  m_vPairs.push_back({nReference, nTarget});
}

void FeatIndexByFeatSet::AddToGroupCoder(uint16_t nReferenceSetId, GroupCoder& coder) {
  // A line needs two points.
  if (m_vPairs.size() == 1) {
    AddFeatureIndex(NeighbourIndex(m_vPairs[0].nReference), NeighbourIndex(m_vPairs[0].nTarget));
  }
  // Pairs that share one reference give an infinite slope or none, which Predict copes with.
  static_assert(std::numeric_limits<float>::is_iec559);
  m_mapping.fSlope = static_cast<float>(m_nMaxTarget - m_mapping.nTargetBase) /
                     static_cast<float>(m_nMaxReference - m_mapping.nReferenceBase);
  for (const FEAT_INDEX_PAIR& pair : m_vPairs) {
    coder.AddData(GetDelta({nReferenceSetId, pair.nReference}, pair.nTarget), 1);
  }
}

void FeatIdEncoder::AddFeatureID(FeatureId reference, FeatureId target) {
  if (m_targetSets.empty()) m_nReferenceSetId = reference.SetId();
  FeatIndexByFeatSet& set = m_targetSets.try_emplace(target.SetId(), target.SetId()).first->second;
  set.AddFeatureIndex(reference.Index(), target.Index());
}

bool FeatIdEncoder::BuildCode() {
  m_slotCoder.Reset();
  m_deltaCoder = {};
  uint32_t nSlot = 0;
  for (auto& [nSetId, set] : m_targetSets) {
    set.AddToGroupCoder(m_nReferenceSetId, m_deltaCoder);
    m_slotCoder.AddWeight(nSlot++, set.GetPairCount());
  }
  if (NeedEncodeFeatSetId() && !m_slotCoder.BuildCode(kCatchAllSlot)) return false;
  return m_deltaCoder.BuildCode(GroupCoder::kUsualMaxFrequency, GroupCoder::kUsualRatio,
                                GroupCoder::kUsualTolerance);
}

bool FeatIdEncoder::OutputSlotTable(BYTE* pStream, size_t& nSize) const {
  if (!NeedEncodeFeatSetId()) {
    nSize = 0;
    return true;
  }
  return HuffmanDataObject<uint32_t>::BuildStream(m_slotCoder.GetTree().GetDecodeMap(),
                                                  kCatchAllSlot, pStream, nSize);
}

bool FeatIdEncoder::Output(BYTE* pStream, size_t& nSize) const {
  const size_t nTablesPos =
      sizeof(FeatIdStreamHeader) + m_targetSets.size() * sizeof(FeatIndexMapping);
  if (m_targetSets.size() > kMaxTargetFeatureSets || (pStream && nSize < nTablesPos)) return false;
  const auto at = [&](size_t nPosition) { return pStream ? pStream + nPosition : nullptr; };

  size_t nSlotBytes = nSize - nTablesPos;
  if (!OutputSlotTable(at(nTablesPos), nSlotBytes)) return false;
  const size_t nGroupsPos = nTablesPos + nSlotBytes;
  size_t nGroupBytes = nSize - nGroupsPos;
  if (!GroupDataObject::BuildStream(at(nGroupsPos), nGroupBytes, m_deltaCoder.GetTree())) {
    return false;
  }
  nSize = nGroupsPos + nGroupBytes;
  if (!pStream) return true;

  const FeatIdStreamHeader header = {static_cast<uint32_t>(nGroupBytes),
                                     static_cast<uint32_t>(nSlotBytes), NeedEncodeFeatSetId(),
                                     static_cast<uint32_t>(m_targetSets.size())};
  StoreLittleEndian(pStream, header);
  BYTE* pMapping = pStream + sizeof header;
  for (const auto& [nSetId, set] : m_targetSets) {
    StoreLittleEndian(pMapping, set.GetMapping());
    pMapping += sizeof(FeatIndexMapping);
  }
  return true;
}

size_t FeatIdEncoder::ToBits(FeatureId reference, FeatureId target, BYTE* pTarget,
                             size_t nBitOffset) const {
  const auto itSet = m_targetSets.find(target.SetId());
  if (itSet == m_targetSets.end()) return kUncodableBits;
  const size_t nDeltaBits =
      m_deltaCoder.ToBits(GetFeatIndexDelta(reference, target), pTarget, nBitOffset);
  if (nDeltaBits == kUncodableBits || !NeedEncodeFeatSetId()) return nDeltaBits;

  const auto nSlot = static_cast<uint32_t>(std::distance(m_targetSets.begin(), itSet));
  const HuffmanEncoder<uint32_t> slotEncoder(&m_slotCoder.GetTree());
  size_t nSlotBits = 0;
  if (!slotEncoder.ToBits(nSlot, pTarget, nSlotBits, nBitOffset + nDeltaBits)) {
    return kUncodableBits;
  }
  return nDeltaBits + nSlotBits;
}

int32_t FeatIdEncoder::GetFeatIndexDelta(FeatureId reference, FeatureId target) const {
  const auto itSet = m_targetSets.find(target.SetId());
  return itSet == m_targetSets.end() ? 0 : itSet->second.GetDelta(reference, target.Index());
}
