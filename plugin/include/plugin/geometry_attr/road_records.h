// The way from a road's shape to the route attributes and the stored shapes of other roads, which
// may be in other feature sets. What it takes to reach them is remembered for a few sets.
//
// It belongs to one value, and needs that value's reader for every call.
#pragma once

#include <array>

#include "common/attr/road/route_attrs_value.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/reader/record_cursor.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

// No junction has this many roads: a walk that gets so far is on a ring that does not close.
constexpr uint32_t kMaxRoadsAtJunction = 256;

template <class Plugin>
class RoadRecords {
 public:
  // Null when the road has none. This overwrites the reader's own value of the attribute.
  const RouteAttrsValue* RouteAttrs(VeskReader& reader, FeatureId road) {
    return reader.GetAttribute<RouteAttrsValue>(road, SetOf(reader, road).m_nRouteKey);
  }

  // The plugin of the road's set; null when its shapes are in another encoding.
  const Plugin* ShapePlugin(VeskReader& reader, FeatureId road) {
    return SetOf(reader, road).m_pPlugin;
  }

  // Stands at the road's shape, and has failed when there is none in this encoding.
  RecordCursor Shape(VeskReader& reader, FeatureId road) {
    const Set& set = SetOf(reader, road);
    const AttrPosition at =
        set.m_pPlugin ? reader.Impl().GetAttrPosition(road, set.m_nShapeKey) : AttrPosition();
    if (!at.IsValid()) return {nullptr, RecordPlace()};
    return {&reader, road, at.m_pData, at.m_nAddress, at.m_nBitOffset};
  }

 private:
  static constexpr size_t kRememberedSets = 8;

  struct Set {
    uint16_t m_nId = FeatureId::kInvalidSetId;
    int m_nRouteKey = kNoAttribute;
    int m_nShapeKey = kNoAttribute;
    const Plugin* m_pPlugin = nullptr;
  };

  const Set& SetOf(VeskReader& reader, FeatureId road) {
    Set& set = m_aSets[road.SetId() % kRememberedSets];
    if (set.m_nId != road.SetId()) set = LookUp(reader, road);
    return set;
  }

  static Set LookUp(VeskReader& reader, FeatureId road) {
    const FeatSetBase* pSet = reader.Impl().UseSet(road.SetId()).m_pSet;
    if (!pSet) return {};
    const int nShapeKey = reader.GetAttrKey(road, KivSymbol::SHAPE_LINE);
    return {road.SetId(), reader.GetAttrKey(road, KivSymbol::ATTRNAME_RA), nShapeKey,
            dynamic_cast<const Plugin*>(pSet->GetAttrImpl(pSet->GetLocalIndex(nShapeKey)))};
  }

  std::array<Set, kRememberedSets> m_aSets;
};
