// The small bit fields that the compressed encodings of roads and shortcuts share. It keeps no
// state. Feature ids are coded relative to a reference, which is the record's own feature.
#pragma once

#include <cstdint>

#include "common/bits/bit_cursor.h"
#include "common/route/combined_attrs.h"
#include "common/route/edge_restrictions.h"
#include "common/route/up_link.h"
#include "utility/codec/feat_id_decoder.h"

class FeatIdEncoder;

class CoderHelper {
 public:
  static constexpr uint32_t kStatusBits = 3;
  static constexpr uint32_t kAngleBits = 6;
  static constexpr int kFullCircle = 360;

  // A value from 0 to `nRange` as the nearest of 2^nBits steps, and back; 0 without a range.
  static int ToCompressedValue(int nValue, int nRange, uint32_t nBits);
  static int FromCompressedValue(uint32_t nCode, int nRange, uint32_t nBits);

  // The checked way to read, through which records are decoded.

  static DirectedEdgeId ReadDirectedEdge(BitCursor& in, const FeatIdDecoder& decoder,
                                         FeatureId reference) {
    const bool bForward = in.Flag();
    return {decoder.Read(in, reference), bForward};
  }
  static UpLink ReadUpLink(BitCursor& in, const FeatIdDecoder& decoder, FeatureId reference) {
    const auto nStatus = static_cast<uint8_t>(in.Bits(kStatusBits));
    return {nStatus, decoder.Read(in, reference)};
  }
  static int ReadTurnCost(BitCursor& in) {
    return FromCompressedValue(in.Bits(kAngleBits), kFullCircle, kAngleBits);
  }
  // From the next byte boundary. With a null `pList` the words are passed over.
  static void ReadRestrictions(BitCursor& in, uint32_t nCount, RestrictionList* pList);

  // The others work at bit `nBit` of a buffer that the caller vouches for, touch no bit outside
  // their field, and give its width. An id that cannot be coded counts as kUncodableBits.

  // Only the value 1 sets the bit.
  static size_t WriteOneBitToBuffer(BYTE* pBuf, uint32_t nBit, uint32_t nValue);
  static size_t ReadOneBitFromBuffer(const BYTE* pBuf, uint32_t nBit, uint32_t& nValue);

  static size_t GetDirectedEdgeBitSize(const BYTE* pBuf, uint32_t nBit,
                                       const FeatIdDecoder& decoder);
  static size_t ConnFeatIdToBits(DirectedEdgeId edge, BYTE* pBuf, uint32_t nBit,
                                 const FeatIdEncoder& encoder, FeatureId reference);
  static size_t ConnFeatIdFromBits(const BYTE* pBuf, uint32_t nBit, DirectedEdgeId& edge,
                                   const FeatIdDecoder& decoder, FeatureId reference);

  // A down link is stored like a connected edge.
  static constexpr auto GetDownlinkBitSize = GetDirectedEdgeBitSize;
  static constexpr auto DownlinkToBits = ConnFeatIdToBits;
  static constexpr auto DownlinkFromBits = ConnFeatIdFromBits;

  static size_t GetUpLinkBitSize(const BYTE* pBuf, uint32_t nBit, const FeatIdDecoder& decoder);
  static size_t UpLinkToBits(const UpLink& upLink, BYTE* pBuf, uint32_t nBit,
                             const FeatIdEncoder& encoder, FeatureId reference);
  static size_t UpLinkFromBits(const BYTE* pBuf, uint32_t nBit, UpLink& upLink,
                               const FeatIdDecoder& decoder, FeatureId reference);
  static size_t UplinkStatusToBits(uint8_t nStatus, BYTE* pBuf, uint32_t nBit);
  static size_t UplinkStatusFromBits(const BYTE* pBuf, uint32_t nBit, uint8_t& nStatus);

  // The width of a list includes the padding before it.
  static size_t GetRestBitSize(const BYTE* pBuf, uint32_t nBit, uint32_t nCount);
  static size_t RestToBits(BYTE* pBuf, uint32_t nBit, const RestrictionList& vList);
  static size_t RestFromBits(const BYTE* pBuf, uint32_t nBit, RestrictionList& vList,
                             uint32_t nCount);

  static size_t CombinedAttrToBits(BaseEdgeCombinedAttrsEx word, BYTE* pBuf, uint32_t nBit);
  static size_t CombinedAttrFromBits(const BYTE* pBuf, uint32_t nBit,
                                     BaseEdgeCombinedAttrsEx& word);

  static size_t TurnCostToBits(int nAngle, BYTE* pBuf, uint32_t nBit);
  static size_t TurnCostFromBits(const BYTE* pBuf, uint32_t nBit, int& nAngle);
};
