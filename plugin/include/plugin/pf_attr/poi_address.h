// What the two encodings of a POI's address share: the street and the area, which are stored as
//
//   kind (2 bits)   1: the street's feature follows, coded relative to the POI; 2: its name follows
//   area            unless the street is a feature, whose "Ad Id" tells it: a VarUInt32 index into
//                   the set of areas, or kNoAreaIndex and then "country!city!state"
//
// Texts are SizedStrings. A record that refers to a feature without the attribute that is wanted of
// it does not decode.
#pragma once

#include <optional>
#include <string>

#include "common/attr/poi/attr_poi_address.h"
#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "plugin/pf_attr/address_references.h"
#include "plugin/pf_attr/sized_string.h"
#include "utility/codec/feat_id_decoder.h"

// The fields of a record, before any reference is followed.
struct StoredPoiAddress {
  static constexpr uint32_t kNoAreaIndex = 0x0FFFFFFF;

  std::optional<int32_t> m_doorNumber;
  SizedString m_houseNumber;
  std::optional<FeatureId> m_streetId;
  SizedString m_streetName;
  uint32_t m_nAreaIndex = kNoAreaIndex;
  SizedString m_adminText;
};

class PoiAddressEncoding : public EncodingBase {
 public:
  // Damage fails the cursor.
  virtual StoredPoiAddress Parse(RecordCursor& in) const = 0;

  uint16_t GetADFeatSetID() const { return m_nAreaSetId; }

  // Gives the bits of the street's id, or kUncodableBits.
  size_t GetFeatureID(const BYTE* pBuf, uint32_t nBitOffset, FeatureId poiId,
                      FeatureId& streetId) const {
    return m_streetIds->FromBits(pBuf, nBitOffset, poiId, streetId);
  }

 protected:
  // How a house number or a street is stored. The other two values say that there is none.
  enum Kind : uint32_t { kCoded = 1, kText = 2 };
  static constexpr uint32_t kKindBits = 2;

  void ParseStreetAndArea(RecordCursor& in, StoredPoiAddress& stored) const;

  uint16_t m_nAreaSetId = FeatureId::kInvalidSetId;
  CodeTable<FeatIdDecoder> m_streetIds;

 private:
  int Measure(RecordCursor& in) const final;
};

class PoiAddress : public EncodedValue<AttrPoiAddress> {
 public:
  PoiAddress(VeskReader* pReader, const PoiAddressEncoding& plugin)
      : EncodedValue(pReader), m_plugin(plugin), m_references(pReader) {}

  const Admin& GetAdminArea() const final { return m_admin; }

  void Reset();

 protected:
  std::string m_strName;
  std::string m_strHouseNumber;

 private:
  // What the value keeps of an area feature's first place.
  virtual Admin KeptOf(const Admin& place) const { return place; }

  int Decode(RecordCursor& in) final;
  bool TakeStreet(FeatureId streetId);
  bool TakeWrittenStreet(const StoredPoiAddress& stored);
  bool TakeArea(uint32_t nAreaIndex);

  const PoiAddressEncoding& m_plugin;
  AddressReferences m_references;
  Admin m_admin;
};
