/*
 * Reads the street and area first and the house number last, as a text behind a flag that tells
 * whether it is there.
 */
#include "plugin/pf_attr/poi_address_v1_impl.h"

#include "plugin/base/value_text.h"

StoredPoiAddress PoiAddressV1Impl::Parse(RecordCursor& in) const {
  StoredPoiAddress stored;
  ParseStreetAndArea(in, stored);
  if (in.Flag()) stored.m_houseNumber = SizedString(in);
  return stored;
}

int PoiAddressV1Impl::Load(CommonDataReader& in) {
  m_nAreaSetId = in.U16();
  m_streetIds.LoadUnlessEmpty(in, in.U32());
  return in.BytesRead();
}

const char* PoiAddressV1::GetName() const { return TextOrNull(m_strName); }

const char* PoiAddressV1::GetHouseNumber() const { return TextOrNull(m_strHouseNumber); }

Admin PoiAddressV1::KeptOf(const Admin& place) const {
  // The fourth part is blanked, so an address keeps nothing of the place beyond its city.
  return {place.GetCountry(), place.GetState(), place.GetCity(), ""};
}
