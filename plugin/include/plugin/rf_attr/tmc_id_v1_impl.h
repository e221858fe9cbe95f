// The TMC locations of a road's two directions, in 29 bits each.
#pragma once

#include "common/attr/road/attr_traffic_locations.h"
#include "plugin/rf_attr/location_lists.h"
#include "plugin/rf_attr/tmc_location.h"

// One location as it is stored, lowest bit first.
struct BinTmcId {
  using Text = TmcId;
  static constexpr uint32_t kBits = 29;

  // False for a text that does not fit, or whose country, table or code is 0. Clears `m_bLast`.
  bool FromString(const TmcId& text);
  // Gives the number of characters after the country digit.
  int ToString(TmcId& text) const;

  uint32_t m_nCountry : 4;
  uint32_t m_nTable : TmcLocation::kTableBits;
  uint32_t m_nDirection : TmcLocation::kDirectionBits;
  uint32_t m_nCode : TmcLocation::kCodeBits;
  uint32_t m_bLast : 1;
};
static_assert(sizeof(BinTmcId) == 4);

class AttrTmcIdV1 final : public LocationLists<AttrTmcId, BinTmcId> {
 public:
  using LocationLists::LocationLists;

  uint32_t GetFwdTmcIds(const TmcId** ppIds) const override { return HandOut(Forward(), ppIds); }
  uint32_t GetBkdTmcIds(const TmcId** ppIds) const override { return HandOut(Backward(), ppIds); }
};

class TmcIdV1Impl final
    : public Encoding<TmcIdV1Impl, AttrTmcIdV1, LocationListEncoding<AttrTmcIdV1>> {
 public:
  static constexpr EncodingId kId{"TMCID", 0x03000000};
};
