// The plain route attributes of a road: the header and the blocks of the plain form, and no more.
#pragma once

#include "plugin/rf_attr/plain_route_form.h"
#include "plugin/rf_attr/road_route_attrs.h"

struct PlainRoadFields : PlainRouteFields<BaseEdgeCombinedAttrs> {
  // Gives `in.BitsRead()`.
  int Read(BitCursor& in, const CombinedWordTable<BaseEdgeCombinedAttrs>& words,
           EdgeRestrictions* pRestrictions);
};

using RouteAttrsStructTmp = RouteRecord<PlainRoadFields, TimeFilter::kOutsidePeriod>;

class RouteAttrImpl;

class RouteAttrs final : public PlainRouteValue<RoadRouteAttrs<RouteAttrsStructTmp>> {
 public:
  RouteAttrs(VeskReader* pReader, const RouteAttrImpl& plugin);

  bool GetFromEndConnectedDirEdge(DirectedEdgeId& edge) const {
    return GetConnectedDirEdge(edge, false);
  }
  bool GetToEndConnectedDirEdge(DirectedEdgeId& edge) const {
    return GetConnectedDirEdge(edge, true);
  }

  // Writes nothing.
  bool ToKiv(OutputStream*) const override { return true; }

 private:
  VESK_RESULT_CODE Build(FeatureId id, const FeatType& type) override;
  void ToBuffer(RecordWriter& out) const override;
};

class RouteAttrImpl final
    : public Encoding<RouteAttrImpl, RouteAttrs, PlainRouteEncoding<RouteAttrs, PlainRoadFields>> {
 public:
  static constexpr EncodingId kId{"RouteAttrs", 0x03010000};

  // Null for an index beyond the table.
  const BaseEdgeCombinedAttrs* GetBaseEdgeCombinedAttrs(uint32_t nIndex) const {
    return Words().Find(nIndex);
  }
};
