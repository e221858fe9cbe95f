// Writes the street addresses of the roads of one feature set:
//
//   RoadAddress address{roadId};
//   address.m_vOfficial.push_back({{streetId, streetId}, {Stretch({1, 9, kSchemeOdd}, {})}});
//   const StreetAddressWriter writer({address});
//   roads.AddAttribute(AttributeOf<StreetAddressV4Impl>("Address", writer.CommonData()));
//   roads.Put(nRoad, nAddress, writer.Record(address));
//
// It throws std::invalid_argument for what it cannot store.
#pragma once

#include <optional>
#include <vector>

#include "plugin/rf_attr/street_address_encoding.h"
#include "support/utility/code_writers.h"

namespace test {

struct RoadStreet {
  SideIds m_ids;  // all streets of a road have the same sides
  std::vector<HouseNumberInfo> m_vStretches = {};
};

struct RoadAddress {
  FeatureId m_road;
  std::vector<RoadStreet> m_vOfficial = {};
  std::vector<RoadStreet> m_vAlternative = {};
  std::vector<RoadStreet> m_vRouteNumbers = {};
  SideIds m_areaIds = {};  // stored only for a road without streets
};

HouseNumberInfo Stretch(const HouseNumberRange& left, const HouseNumberRange& right);

// V4 stores numbering schemes; V2 and V3 do not.
enum class NumberSchemes { kStored, kLeftOut };

class StreetAddressWriter {
 public:
  explicit StreetAddressWriter(const std::vector<RoadAddress>& vRoads,
                               NumberSchemes eSchemes = NumberSchemes::kStored);

  Bytes CommonData() const;
  // For one of the roads that the writer was made from.
  BitWriter Record(const RoadAddress& road) const;

 private:
  void WriteStretch(BitWriter& out, const HouseNumberInfo& stretch) const;

  NumberSchemes m_eSchemes;
  uint32_t m_nStretchCountBits = 0;
  // Each is absent when no road needs it.
  std::optional<GroupWriter> m_counts;
  std::optional<GroupWriter> m_rangeLengths;
  std::optional<GroupWriter> m_rightOffsets;
  std::optional<FeatIdWriter> m_streetIds;
  std::optional<FeatIdWriter> m_areaIds;
};

}  // namespace test
