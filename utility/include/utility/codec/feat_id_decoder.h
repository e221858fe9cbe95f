// Decodes feature ids that are stored relative to a reference feature.
//
// The decoder borrows its stream. Once bound it may be used by any number of threads. Unbound, it
// decodes nothing.
#pragma once

#include <vector>

#include "utility/codec/feat_id_stream.h"
#include "utility/codec/group_decoder.h"

class FeatIdDecoder {
 public:
  FeatIdDecoder() = default;
  FeatIdDecoder(const BYTE* pStream, size_t nSize) { Init(pStream, nSize); }

  // False, and unbound, for a stream that is damaged or longer than `nSize`.
  bool Init(const BYTE* pStream, size_t nSize);
  void Reset();

  bool IsBound() const { return m_deltas.IsBound(); }

  // Reads one id; an undecodable one fails the cursor and gives the invalid id. An id may take no
  // bits, and how many it takes does not depend on the reference.
  FeatureId Read(BitCursor& in, FeatureId reference) const;

  // Both give the id's width, or kUncodableBits.
  size_t FromBits(const BYTE* pData, size_t nBitOffset, FeatureId reference, FeatureId& target,
                  const BYTE* pEnd = nullptr) const;
  size_t BitSize(const BYTE* pData, size_t nBitOffset, const BYTE* pEnd = nullptr) const;

 private:
  bool Bind(BitCursor in);

  std::vector<FeatIndexMapping> m_vMappings;
  GroupDecoder m_deltas;
  HuffmanDecoder<uint32_t> m_slots;  // unbound when no slots are stored
};
