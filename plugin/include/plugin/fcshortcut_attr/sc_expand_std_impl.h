// The roads below a shortcut: a count, their direction bits, their feature ids, and one or two
// items that each give one of the roads a summary value.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/attr/road/attr_sc_expand.h"
#include "plugin/base/encoding.h"

class ScExpandStd final : public EncodedValue<AttrScExpand> {
 public:
  struct ScItem {
    uint16_t m_nEdge = UINT16_MAX;  // into the edges; an item beyond them gives no summary
    uint32_t m_nValue = UINT32_MAX;
  };
  using Items = std::array<std::optional<ScItem>, 2>;

  using EncodedValue::EncodedValue;

  uint32_t GetExpandShortcuts(const DirectedEdgeId** ppEdges) const override;
  // The names are looked up when they are first asked for.
  uint32_t GetEdgeSummarys(const BaseEdgeSummary** ppSummaries) const override;

  // Writes nothing.
  bool ToKiv(OutputStream*) const override { return true; }

 private:
  int Decode(RecordCursor& in) override;
  std::vector<BaseEdgeSummary> LookUpSummaries() const;

  std::vector<DirectedEdgeId> m_vEdges;
  Items m_aItems;
  mutable std::optional<std::vector<BaseEdgeSummary>> m_summaries;
};

class ScExpandStdImpl final : public Encoding<ScExpandStdImpl, ScExpandStd> {
 public:
  static constexpr EncodingId kId{"ScExpand", 0x03000100};

 private:
  int Measure(RecordCursor& in) const override;
};
