// The streets, addresses and areas of a POI:
//
//   counts      the Huffman code of a RoadCounter
//   areas       a 2-bit kind; 0: an area feature follows; 1: the text of a RoadAdmin follows;
//               2: they are those of the last street of kind 0; 3: there are none
//   names       each a 2-bit kind; 0 and 1: a street feature follows; 2: a text follows
//   addresses   each a name and a 2-bit kind; 0: no house number; 1: a VarUInt32; 2: a text
//
// A feature is its set id and its index as VarUInt32s, and a text is a VString. A record that
// refers to a feature without the attribute that is wanted of it does not decode.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/attr/poi/attr_multi_poi_address.h"
#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "plugin/pf_attr/address_references.h"
#include "utility/codec/huffman_decoder.h"

class MultiPoiAddressV1Impl;

// Five counts of six bits each, as they are stored.
struct PoiRoadCounter {
  enum Section : uint32_t { kOfficial, kAlternative, kRoute, kExit, kAddresses };
  static constexpr uint32_t kCountBits = 6;

  uint32_t Count(uint32_t nSection) const {
    return m_nCounts >> nSection * kCountBits & LowBitsMask(kCountBits);
  }
  uint32_t NamesBefore(Section eSection) const;
  bool IsEmpty() const { return m_nCounts == 0; }
  bool operator<(PoiRoadCounter other) const { return m_nCounts < other.m_nCounts; }

  uint32_t m_nCounts = 0;
};
static_assert(sizeof(PoiRoadCounter) == 4);

class MultiPoiAddress final : public EncodedValue<AttrMultiPoiAddress> {
 public:
  MultiPoiAddress(VeskReader* pReader, const MultiPoiAddressV1Impl& plugin)
      : EncodedValue(pReader), m_plugin(plugin), m_references(pReader) {}

  int GetON(const SingleName** ppNames) const override;
  int GetAN(const SingleName** ppNames) const override;
  int GetRN(const SingleName** ppNames) const override;
  int GetEX(const SingleName** ppNames) const override;
  int GetAddress(const ActualAddress** ppAddresses) const override;
  const RoadAdmin* GetAdminArea() const override { return &m_areas; }

  // Reads one name, following its reference. Gives its bits; a failure fails the cursor and gives
  // 0.
  uint32_t GetEncodedRoadName(BitCursor& in, std::string& strName);

 private:
  int Decode(RecordCursor& in) override;
  bool AddAreasOf(std::optional<FeatureId> areaId);
  int GetNames(PoiRoadCounter::Section eSection, const SingleName** ppNames) const;

  const MultiPoiAddressV1Impl& m_plugin;
  AddressReferences m_references;
  PoiRoadCounter m_counter;
  std::vector<SingleName> m_vNames;
  std::vector<ActualAddress> m_vAddresses;
  RoadAdmin m_areas;
  std::optional<FeatureId> m_areaStreetId;  // the last street that may give the areas
};

class MultiPoiAddressV1Impl final : public Encoding<MultiPoiAddressV1Impl, MultiPoiAddress> {
 public:
  static constexpr EncodingId kId{"PoiMultiAddress", 0x03010003};

  using RoadCounter = PoiRoadCounter;

  // Each reads one field and gives its bits. Damage fails the cursor and gives 0.
  uint32_t GetRoadNumber(BitCursor& in, RoadCounter& counter) const;
  static uint32_t GetFeatureID(BitCursor& in, FeatureId& id);
  static uint32_t BitsSizeOfRoadName(BitCursor& in);

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  CodeTable<HuffmanDecoder<RoadCounter>> m_counters;
};
