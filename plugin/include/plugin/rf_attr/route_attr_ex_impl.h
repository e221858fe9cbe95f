// The compressed route attributes of a road: from the next byte boundary, a Huffman-coded combined
// word and the bit fields that it announces. The common data holds the tables of their codes and
// the common time information. There is no writer.
#pragma once

#include <array>

#include "plugin/base/encoding.h"
#include "plugin/rf_attr/road_route_attrs.h"
#include "plugin/rf_attr/table_sections.h"
#include "utility/route/coder_helper.h"
#include "utility/route/common_time_info_rdr.h"

// All of a record but its restrictions. What it lacks is zero or invalid. The arrays are by end.
struct CompressedRouteFields {
  bool HasEdge(bool bEnd) const { return bEnd ? m_word.m_bHasToEdge : m_word.m_bHasFromEdge; }

  BaseEdgeCombinedAttrsEx m_word = {};
  bool m_bThroughTraffic = false;
  bool m_bUnpaved = false;
  uint8_t m_nDriveSide = 0;
  uint32_t m_nLength = 0;
  std::array<DirectedEdgeId, 2> m_aEdges = {};
  std::array<uint16_t, 2> m_anAngles = {};
  std::array<uint16_t, 2> m_anGradeLevels = {};
  UpLink m_upLink;
};

struct CompressedRouteRecord : CompressedRouteFields {
  static constexpr TimeFilter kTimeFilter = TimeFilter::kMeetsNextTwoHours;

  EdgeRestrictions m_restrictions;
};

class RouteAttrExImpl;

class RouteAttrsEx final : public RoadRouteAttrs<CompressedRouteRecord> {
 public:
  RouteAttrsEx(VeskReader* pReader, const RouteAttrExImpl& plugin)
      : RoadRouteAttrs(pReader), m_plugin(plugin) {}

  bool GetConnectedDirEdge(DirectedEdgeId& edge, bool bEnd) const override {
    if (m_record.HasEdge(bEnd)) edge = m_record.m_aEdges[bEnd];
    return m_record.HasEdge(bEnd);
  }
  int GetGradeLevel(bool bEnd) const override { return m_record.m_anGradeLevels[bEnd]; }
  int GetTurnCost(bool bEnd) const override { return m_record.m_anAngles[bEnd]; }
  uint32_t GetLength() const override { return m_record.m_nLength; }
  bool IsThroughTraffic() const override { return m_record.m_bThroughTraffic; }
  bool IsUnpavedRoad() const override { return m_record.m_bUnpaved; }
  int GetDriveSideFlag() const override { return m_record.m_nDriveSide; }

  VeskReader* GetVeskReader() const { return Reader(); }
  const BaseEdgeCombinedAttrsEx& GetBaseEdgeCombinedAttrsExValue() const { return m_record.m_word; }

  // A dump for people to read.
  bool ToKiv(OutputStream* pOut) const override {
    return VeskHelperEx::RouteAttrToKiv(m_id, *this, pOut, Reader());
  }

 private:
  // Decoding the same feature again reads nothing.
  int Decode(RecordCursor& in) override;

  const RouteAttrExImpl& m_plugin;
  int m_nStoredBits = -1;  // of the record of m_id; -1 when the content was not decoded
};

class RouteAttrExImpl final : public Encoding<RouteAttrExImpl, RouteAttrsEx> {
 public:
  static constexpr EncodingId kId{"RouteAttrsEx", 0x03020001};

  int CopyValue(OutputStream*, const BYTE*, uint32_t) override { return -1; }

  // A decoder without a table is unbound, and fails the records that need it.
  const HuffmanDecoder<BaseEdgeCombinedAttrsEx>& GetCombinedAttrDecoder() const {
    return m_tables.m_words;
  }
  const FeatIdDecoder& GetConnFeatIdDecoder() const { return m_tables.m_connectedIds; }
  const FeatIdDecoder& GetUplinkFeatIdDecoder() const { return m_tables.m_upLinkIds; }
  const GroupDecoder& GetLengthDecoder() const { return m_tables.m_lengths; }

  // Gives `in.BitsRead()`. `pRestrictions` must be clear; with null they are passed over.
  int ReadFromBitstream(BitCursor& in, FeatureId id, CompressedRouteFields& fields,
                        EdgeRestrictions* pRestrictions) const;

  // The length of a record that starts at a bit of a buffer that the caller vouches for, or -1.
  int GetBitsize(const BYTE* pRecord, uint32_t nBit) const;

  // Builds an encoder's code and writes its stream. `nSize` brings the room and receives the bytes
  // written, 0 on failure.
  static void WriteHuffmanTable(FeatIdEncoder& encoder, BYTE* pStream, size_t& nSize);

 private:
  struct Tables {
    TableSections m_sections;
    HuffmanDecoder<BaseEdgeCombinedAttrsEx> m_words;
    FeatIdDecoder m_connectedIds;
    FeatIdDecoder m_upLinkIds;
    GroupDecoder m_lengths;
    CommonTimeInfoRdr m_timeInfo;
  };

  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;
  void ReadRestrictions(BitCursor& in, const BaseEdgeCombinedAttrsEx& word,
                        EdgeRestrictions* pRestrictions) const;

  Tables m_tables;
};
