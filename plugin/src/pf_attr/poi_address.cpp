/*
 * Decodes an address in two steps: Parse turns the bits into a StoredPoiAddress, and
 * PoiAddress::Decode then resolves its ids, indexes and texts into strings and an area. A street
 * is either an id, which leads to both its name and its area, or is written out beside an area
 * index. Measure runs the same Parse and keeps only the number of bits.
 */
#include "plugin/pf_attr/poi_address.h"

#include "common/attr/address/attr_admin_area_info.h"
#include "utility/admin/admin_area_info_helper.h"
#include "utility/codec/var_int.h"

void PoiAddressEncoding::ParseStreetAndArea(RecordCursor& in, StoredPoiAddress& stored) const {
  const uint32_t nKind = in.Bits(kKindBits);
  if (nKind == kCoded) {
    stored.m_streetId = m_streetIds->Read(in, in.Feature());
    return;
  }
  // A kind that is neither coded nor text has no street name, but its area still follows.
  if (nKind == kText) stored.m_streetName = SizedString(in);
  stored.m_nAreaIndex = VarUInt32::Read(in);
  // The index doubles as a flag: only kNoAreaIndex is followed by the area as a text.
  if (stored.m_nAreaIndex == StoredPoiAddress::kNoAreaIndex) stored.m_adminText = SizedString(in);
}

int PoiAddressEncoding::Measure(RecordCursor& in) const {
  Parse(in);
  return in.BitsRead();
}

void PoiAddress::Reset() {
  m_strName.clear();
  m_strHouseNumber.clear();
  m_admin = {};
}

int PoiAddress::Decode(RecordCursor& in) {
  Reset();
  const StoredPoiAddress stored = m_plugin.Parse(in);
  if (!in.Ok()) return -1;

  if (stored.m_doorNumber) {
    m_strHouseNumber = std::to_string(*stored.m_doorNumber);
  } else {
    stored.m_houseNumber.CopyTo(m_strHouseNumber);
  }
  const bool bTaken =
      stored.m_streetId ? TakeStreet(*stored.m_streetId) : TakeWrittenStreet(stored);
  return bTaken ? in.BitsRead() : -1;
}

bool PoiAddress::TakeStreet(FeatureId streetId) {
  if (!m_references.GetStreetName(streetId, m_strName)) return false;
  const std::optional<FeatureId> areaId = m_references.GetAreaOf(streetId);
  if (!areaId) return false;
  // A street without an area index is accepted, and m_admin stays as empty as Reset left it.
  return areaId->Index() == StoredPoiAddress::kNoAreaIndex || TakeArea(areaId->Index());
}

bool PoiAddress::TakeWrittenStreet(const StoredPoiAddress& stored) {
  stored.m_streetName.CopyTo(m_strName);
  if (stored.m_nAreaIndex != StoredPoiAddress::kNoAreaIndex) return TakeArea(stored.m_nAreaIndex);
  std::string strAdmin;
  stored.m_adminText.CopyTo(strAdmin);
  return AdminAreaInfoHelper::ParseAdmin(strAdmin, m_admin, false);
}

bool PoiAddress::TakeArea(uint32_t nAreaIndex) {
  const auto* pPlaces =
      m_references.GetAdminInfo<AttrAdminAreaInfo>({m_plugin.GetADFeatSetID(), nAreaIndex});
  if (!pPlaces || pPlaces->GetAdminCount() == 0) return false;
  m_admin = KeptOf(pPlaces->GetAdmin(0));
  return true;
}
