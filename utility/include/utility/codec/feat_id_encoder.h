// Learns how the features of one set refer to others, and codes each reference as the error of a
// prediction; FeatIdDecoder reads them back.
//
// One thread fills an encoder and builds it. After that it is only read.
#pragma once

#include <map>
#include <vector>

#include "utility/codec/feat_id_stream.h"
#include "utility/codec/group_coder.h"

struct FEAT_INDEX_PAIR {
  uint32_t nReference;
  uint32_t nTarget;
};

// The references into one target feature set, and the line that is fitted through them.
class FeatIndexByFeatSet {
 public:
  explicit FeatIndexByFeatSet(uint16_t nSetId) { m_mapping.nSetId = nSetId; }

  void AddFeatureIndex(uint32_t nReference, uint32_t nTarget);

  // Fixes the mapping, and adds the delta of every pair to the coder.
  void AddToGroupCoder(uint16_t nReferenceSetId, GroupCoder& coder);

  int32_t GetDelta(FeatureId reference, uint32_t nTarget) const {
    return static_cast<int32_t>(nTarget - m_mapping.Predict(reference));
  }

  const FeatIndexMapping& GetMapping() const { return m_mapping; }
  size_t GetPairCount() const { return m_vPairs.size(); }

 private:
  FeatIndexMapping m_mapping;
  uint32_t m_nMaxReference = 0;
  uint32_t m_nMaxTarget = 0;
  std::vector<FEAT_INDEX_PAIR> m_vPairs;
};

class FeatIdEncoder {
 public:
  // All references belong to one feature set, that of the first.
  void AddFeatureID(FeatureId reference, FeatureId target);

  bool BuildCode();

  // Writes the stream. `nSize` brings the room and receives the bytes written; with a null
  // `pStream` the stream is only measured. False for too little room or too many target sets.
  bool Output(BYTE* pStream, size_t& nSize) const;

  // Gives the bits written, or kUncodableBits for a target that the code does not cover. The 13
  // bytes from the one that holds the first bit may be overwritten.
  size_t ToBits(FeatureId reference, FeatureId target, BYTE* pTarget, size_t nBitOffset) const;

  bool NeedEncodeFeatSetId() const { return m_targetSets.size() > 1; }

  // The target's distance from its prediction; 0 for an unknown target set.
  int32_t GetFeatIndexDelta(FeatureId reference, FeatureId target) const;

 private:
  bool OutputSlotTable(BYTE* pStream, size_t& nSize) const;

  std::map<uint16_t, FeatIndexByFeatSet> m_targetSets;
  uint16_t m_nReferenceSetId = FeatureId::kInvalidSetId;
  HuffmanCoder<uint32_t> m_slotCoder;
  GroupCoder m_deltaCoder;
};
