// The edges that a shortcut stands for, each in full.
#pragma once

#include "common/attr/road/attr_road_links.h"
#include "plugin/base/aligned_list.h"

class DownLinks final : public AlignedList<DownLinks, DirectedEdgeId, EncodedValue<AttrDownLinks>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetDownLinks(const DirectedEdgeId** ppEdges) const override {
    return HandOut(m_vRecords, ppEdges);
  }
  uint32_t GetEdgeCount() const override { return Count(); }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  // An empty list is written in neither form.
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

  static constexpr uint32_t kMinRecordBytes = DirectedEdgeId::kStoredBytes;
  static void ReadRecord(BitCursor& in, DirectedEdgeId* pEdge);
};

class DownLinksImpl final
    : public Encoding<DownLinksImpl, DownLinks, AlignedListEncoding<DownLinks>> {
 public:
  static constexpr EncodingId kId{"DownLinks", 0x03000001};
};
