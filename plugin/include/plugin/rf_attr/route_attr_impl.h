// The plain route attributes of a road. Stored from the next byte boundary: a MandatoryAttr and, as
// its combined word says, a restriction block, the grade levels and the up link.
#pragma once

#include "common/route/mandatory_attr.h"
#include "common/route/up_link.h"
#include "plugin/base/encoding.h"
#include "plugin/rf_attr/combined_word_table.h"
#include "plugin/rf_attr/road_route_attrs.h"

// All of a record but its restrictions. What it lacks is zero.
struct PlainRouteFields {
  BaseEdgeCombinedAttrs m_word = {};
  MandatoryAttr m_header = {};
  GRADE_LEVEL m_gradeLevels = {};
  UpLink m_upLink;
};

// The parts of a record, as they are decoded or gathered for writing.
struct RouteAttrsStructTmp : PlainRouteFields {
  static constexpr TimeFilter kTimeFilter = TimeFilter::kOutsidePeriod;

  EdgeRestrictions m_restrictions;
};

class RouteAttrImpl;

class RouteAttrs final : public RoadRouteAttrs<RouteAttrsStructTmp> {
 public:
  RouteAttrs(VeskReader* pReader, const RouteAttrImpl& plugin)
      : RoadRouteAttrs(pReader), m_plugin(plugin) {}

  bool GetFromEndConnectedDirEdge(DirectedEdgeId& edge) const {
    return m_record.m_header.GetFromEndConnectedDirEdge(m_id, edge);
  }
  bool GetToEndConnectedDirEdge(DirectedEdgeId& edge) const {
    return m_record.m_header.GetToEndConnectedDirEdge(m_id, edge);
  }
  bool GetConnectedDirEdge(DirectedEdgeId& edge, bool bEnd) const override {
    return m_record.m_header.GetConnectedDirEdge(m_id, edge, bEnd);
  }
  int GetGradeLevel(bool bEnd) const override { return m_record.m_gradeLevels.At(bEnd); }
  int GetTurnCost(bool bEnd) const override { return m_record.m_header.GetTurnCost(bEnd); }
  uint32_t GetLength() const override { return m_record.m_header.m_nLength; }
  bool IsThroughTraffic() const override { return m_record.m_word.m_bThroughTraffic; }
  bool IsUnpavedRoad() const override { return m_record.m_word.m_bUnpaved; }
  int GetDriveSideFlag() const override { return m_record.m_word.m_nDriveSide; }

  const BaseEdgeCombinedAttrs& GetCombinedAttrs() const { return m_record.m_word; }

  // Becomes the record of a road. The bits of the word that announce blocks are set here.
  void Assign(FeatureId id, RouteAttrsStructTmp record);

  // Writes nothing.
  bool ToKiv(OutputStream*) const override { return true; }
  // Fails, with nothing written, without a record, for one beyond the limits of the format, and
  // before AddToCommonData.
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
  void ToBuffer(RecordWriter& out, uint32_t nCombinedIndex) const;

  const RouteAttrImpl& m_plugin;
};

class RouteAttrImpl final : public Encoding<RouteAttrImpl, RouteAttrs, ByteAligned> {
 public:
  static constexpr EncodingId kId{"RouteAttrs", 0x03010000};

  // Null for an index beyond the table.
  const BaseEdgeCombinedAttrs* GetBaseEdgeCombinedAttrs(uint32_t nIndex) const {
    return m_words.Find(nIndex);
  }
  // -1 for a word that was not added.
  int GetBaseEdgeCombinedAttrsIndex(const BaseEdgeCombinedAttrs& word) const {
    return m_words.IndexOf(word);
  }

  // False for a value of another encoding.
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue* pValue) override;
  int WriteCommonData(OutputStream* pOut) override { return m_words.Write(pOut); }

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override { return m_words.Load(in); }

  CombinedWordTable<BaseEdgeCombinedAttrs> m_words;
};
