// The TTL locations of a road's two directions, in 48 bits each.
#pragma once

#include "common/attr/road/attr_traffic_locations.h"
#include "plugin/rf_attr/location_lists.h"

// One location as it is stored, lowest bit first: the four numbers of its text, the first less one.
struct BinTTL {
  using Text = TTL;
  static constexpr uint32_t kBits = 48;

  // False for a text with anything but digits, or with a number out of range. Keeps `m_bLast`.
  bool FromString(const TTL& text);
  void ToString(TTL& text) const;

  uint64_t m_nA : 2;
  uint64_t m_nB : 17;
  uint64_t m_nC : 18;
  uint64_t m_nD : 10;
  uint64_t m_bLast : 1;
};
static_assert(sizeof(BinTTL) == 8);

class AttrTTLV1 final : public LocationLists<AttrTTL, BinTTL> {
 public:
  using LocationLists::LocationLists;

  uint32_t GetFwdTTLs(const TTL** ppTexts) const override { return HandOut(Forward(), ppTexts); }
  uint32_t GetBkdTTLs(const TTL** ppTexts) const override { return HandOut(Backward(), ppTexts); }
};

class TTLV1Impl final : public Encoding<TTLV1Impl, AttrTTLV1, LocationListEncoding<AttrTTLV1>> {
 public:
  static constexpr EncodingId kId{"TTL", 0x03000000};
};
