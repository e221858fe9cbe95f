// A decoded street address, joined with what the features that it names have to say.
//
// Names and areas are read only when asked for. Neighbouring roads mostly lie on the same few
// streets, so the last of those are remembered from road to road. The object belongs to one value.
#pragma once

#include <string>
#include <vector>

#include "common/attr/address/attr_street_address.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/rf_attr/street_address_encoding.h"

class RoadStreets {
 public:
  // How the feature types of a road's streets and areas are named.
  enum RelatedTypes {
    kBareTypes,     // "ST" and "AD"
    kPrefixedTypes  // as the road's own, up to its first hyphen: "EU-ST" for "EU-RF"
  };

  // Without a reader, streets have no names and only a road without streets has areas.
  RoadStreets(VeskReader* pReader, RelatedTypes eTypes) : m_pReader(pReader), m_eTypes(eTypes) {}

  int Decode(const StreetAddressEncoding& encoding, RecordCursor& in);
  void Reset();

  FeatureId Road() const { return m_road; }
  // Its streets may still lack their names.
  const StreetAddressRecord& Record() const { return m_record; }

  int GetStreets(StreetAddressRecord::NameKind eKind, const StreetAddressEx** ppStreets);
  StreetSide SideOf(FeatureId streetId) const;

  // Those of the record, or else those of its first street.
  SideIds GetAreaIds();

  // The "Admin Info" of an area; null when it has none of this interface.
  template <class Attr>
  const Attr* GetAdminInfo(FeatureId areaId) {
    return m_pReader ? m_pReader->GetAttribute<Attr>(areaId, AdminInfoKey()) : nullptr;
  }

 private:
  struct KnownStreet {
    FeatureId m_id;
    bool m_bNameRead = false;
    bool m_bAreaRead = false;
    FeatureId m_areaId;
    std::string m_strName;
  };

  void NameStreets();
  const char* NameOf(FeatureId streetId);
  FeatureId AreaOf(FeatureId streetId);
  KnownStreet& Recall(FeatureId streetId);

  int AdminInfoKey();
  int LookUp(int& nKey, const char* szRecordType, const char* szAttribute) const;

  VeskReader* m_pReader;
  RelatedTypes m_eTypes;
  FeatureId m_road;
  StreetAddressRecord m_record;
  bool m_bNamed = false;

  std::vector<KnownStreet> m_vKnownStreets;  // each in the slot that its index gives
  int m_nStreetNameKey = kNoAttribute;
  int m_nAreaIdKey = kNoAttribute;
  int m_nAdminInfoKey = kNoAttribute;
};
