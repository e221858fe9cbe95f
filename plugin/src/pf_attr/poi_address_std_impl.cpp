/*
 * Reads the house number first, as a coded number, a text or nothing, and then the street and
 * area. Load takes both table sizes before the first table, since they are stored side by side.
 */
#include "plugin/pf_attr/poi_address_std_impl.h"

StoredPoiAddress PoiAddressStdImpl::Parse(RecordCursor& in) const {
  StoredPoiAddress stored;
  const uint32_t nKind = in.Bits(kKindBits);
  if (nKind == kCoded) {
    stored.m_doorNumber = m_doorNumbers->Read(in);
    if (*stored.m_doorNumber < 0) in.Fail();
  } else if (nKind == kText) {
    stored.m_houseNumber = SizedString(in);
  }
  ParseStreetAndArea(in, stored);
  return stored;
}

int PoiAddressStdImpl::Load(CommonDataReader& in) {
  m_nAreaSetId = in.U16();
  const uint32_t nDoorNumberBytes = in.U32();
  const uint32_t nStreetIdBytes = in.U32();
  m_doorNumbers.LoadUnlessEmpty(in, nDoorNumberBytes);
  m_streetIds.LoadUnlessEmpty(in, nStreetIdBytes);
  return in.BytesRead();
}
