// What all encodings of route attributes answer alike. A value class is put together from this
// base, a kind of edge (RoadRouteAttrs, ShortcutRouteAttrs) and a stored form (PlainRouteValue,
// CompressedRouteValue).
#pragma once

#include "common/attr/road/route_attrs_value.h"
#include "common/route/combined_attrs.h"
#include "common/route/edge_restrictions.h"
#include "plugin/base/encoded_value.h"
#include "utility/route/vesk_helper_ex.h"

// A record, as it is decoded or gathered for writing. Its `Fields`, among them a combined word
// `m_word` and an UpLink `m_upLink`, allocate nothing and are all that measuring needs.
template <class Fields, TimeFilter kFilter>
struct RouteRecord : Fields {
  static constexpr TimeFilter kTimeFilter = kFilter;

  // Keeps the room of the lists.
  void Clear() {
    static_cast<Fields&>(*this) = {};
    m_restrictions.Clear();
  }

  EdgeRestrictions m_restrictions;
};

// `Record` is a RouteRecord.
template <class Record>
class EdgeRouteAttrs : public EncodedValue<RouteAttrsValue> {
 public:
  using RecordType = Record;
  using EncodedValue::EncodedValue;

  uint32_t GetRestrictions(const Restriction** ppFirst, bool bEnd, uint32_t nTime) const override {
    return HandOutRestrictions(
        m_record.m_restrictions.At(bEnd, nTime, Record::kTimeFilter, m_vSelected), ppFirst);
  }
  // Those that unblock are among the others.
  uint32_t GetUnblockedRestrictions(const Restriction** ppFirst, bool, uint32_t) const final {
    return HandOutRestrictions({}, ppFirst);
  }
  const TimeRelatedInfo* GetTimeRelatedInfo() const final {
    return &m_record.m_restrictions.m_timeInfo;
  }

  bool IsTrafficDirectionFlowOpen(bool bForward) const final {
    return IsFlowOpen(m_record.m_word.m_nTrafficFlow, bForward);
  }
  int GetTrafficDirectionFlow() const final { return m_record.m_word.m_nTrafficFlow; }
  int GetFunctionClass() const final { return m_record.m_word.m_nFunctionClass; }
  bool IsToll() const final { return m_record.m_word.m_bToll; }
  bool IsHov() const final { return m_record.m_word.m_bHov; }

  bool GetUpLink(DirectedEdgeId& edge, bool bForward) const final {
    return m_record.m_upLink.GetDirectedEdge(edge, bForward);
  }
  int GetUpLink(FeatureId& id) const final {
    if (m_record.m_word.m_bHasUpLink) id = m_record.m_upLink.m_id;
    return m_record.m_upLink.m_nStatus;
  }

  // The piece of a split line gets no record. After anything but VESK_OK the value holds none.
  VESK_RESULT_CODE FromFeature(FeatureId id) final {
    const FeatType type = VeskHelperEx::GetFeatType(id, Reader());
    VESK_RESULT_CODE nResult = VESK_INTERNAL_ERROR;
    if (VeskHelperEx::IsFeatureContainPartialPolyLine(id, type, Reader())) {
      nResult = VESK_NO_ATTRIBUTE;
    } else if (Reader()) {
      nResult = Build(id, type);
    }
    if (nResult != VESK_OK) Clear();
    return nResult;
  }

  void Clear() {
    m_id = FeatureId();
    m_record.Clear();
  }

 protected:
  FeatureId m_id;  // invalid while the value holds no record
  Record m_record;

 private:
  // FromFeature, given a reader and a whole edge.
  virtual VESK_RESULT_CODE Build(FeatureId id, const FeatType& type) = 0;

  mutable RestrictionList m_vSelected;
};
