// The lanes that connect at a road's junctions, as bit fields. The feature set's common data gives
// each field a width, which may be 0, and a base that is added to it.
#pragma once

#include <vector>

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/encoding.h"
#include "plugin/base/hand_out.h"

class LaneConnectivityV1Impl;

class LaneConnectivityV1 final : public EncodedValue<AttrLC> {
 public:
  LaneConnectivityV1(VeskReader* pReader, const LaneConnectivityV1Impl& plugin)
      : EncodedValue(pReader), m_plugin(plugin) {}

  uint32_t GetLCInfo(const LCInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  uint32_t GetLCInfo() const override { return static_cast<uint32_t>(m_vRecords.size()); }

  void Reset() { m_vRecords.clear(); }

 private:
  int Decode(RecordCursor& in) override;

  const LaneConnectivityV1Impl& m_plugin;
  std::vector<LCInfo> m_vRecords;
};

class LaneConnectivityV1Impl final : public Encoding<LaneConnectivityV1Impl, LaneConnectivityV1> {
 public:
  static constexpr EncodingId kId{"LaneConnectivity", 0x03010000};

  // Only passes over the value when there is no list.
  int Parse(BitCursor& in, std::vector<LCInfo>* pRecords) const;

 private:
  // All 0 until it is loaded, which makes every value an empty one of no bits.
  struct Layout {
    uint32_t m_nMaxValueBits;
    uint32_t m_nRecordCountBase;
    uint32_t m_nPairCountBase;
    uint32_t m_nIdBase;
    uint32_t m_nCodeBase;
    uint32_t m_nEndBase;
    uint32_t m_nLaneBase;
    uint32_t m_nRecordCountBits;
    uint32_t m_nPairCountBits;
    uint32_t m_nIdBits;
    uint32_t m_nCodeBits;
    uint32_t m_nEndBits;
    uint32_t m_nLaneBits;
  };
  static_assert(sizeof(Layout) == 52);

  int Measure(RecordCursor& in) const override { return Parse(in, nullptr); }
  int Load(CommonDataReader& in) override;

  void ReadRecord(BitCursor& in, LCInfo* pRecord, uint32_t& nPairsAllowed) const;

  Layout m_layout = {};
};
