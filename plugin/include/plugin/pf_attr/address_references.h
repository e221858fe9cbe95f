// Reads the streets ("ST") and areas ("AD") to which POI addresses refer. It belongs to one value,
// and remembers the keys of the attributes that it has found. A reader that is null knows nothing.
#pragma once

#include <optional>
#include <string>

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"

class AddressReferences {
 public:
  explicit AddressReferences(VeskReader* pReader) : m_pReader(pReader) {}

  // Whether the map has all the attributes that are read here.
  bool AreAttributesKnown();

  // False when the street has no "Street Name".
  bool GetStreetName(FeatureId streetId, std::string& strName);
  std::optional<FeatureId> GetAreaOf(FeatureId streetId);

  // Null when the area has no "Admin Info" with this interface. The value is the reader's.
  template <class Attr>
  const Attr* GetAdminInfo(FeatureId areaId) {
    return Get<Attr>(areaId, m_adminInfo);
  }

 private:
  struct Attribute {
    const char* m_szType;
    const char* m_szName;
    int m_nKey = kNoAttribute;
  };

  bool Find(Attribute& attribute) const;

  template <class Attr>
  const Attr* Get(FeatureId id, Attribute& attribute) const {
    return Find(attribute) ? m_pReader->GetAttribute<Attr>(id, attribute.m_nKey) : nullptr;
  }

  VeskReader* m_pReader;
  Attribute m_streetName{KivSymbol::RECORD_TYPE_ST, KivSymbol::ATTRNAME_STREET_NAME};
  Attribute m_areaId{KivSymbol::RECORD_TYPE_ST, KivSymbol::ATTRNAME_AD_ID};
  Attribute m_adminInfo{KivSymbol::RECORD_TYPE_AD, KivSymbol::ATTRNAME_ADMIN_INFO};
};
