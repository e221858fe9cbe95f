/*
 * Turns a decoded record into its text form and reads the area of a road side. The text carries
 * the ids of streets and areas, not their names, so writing it needs no name lookup.
 */
#include "plugin/rf_attr/street_address_v2_impl.h"

#include "common/attr/address/attr_admin_area_info.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_street_address.h"

namespace {

KivStreetAddress ToKivStreet(SideIds ids, size_t nNameKind, const StreetAddressEx& street) {
  KivStreetAddress text;
  // Both ids are passed on even when a side has no street, so that left and right keep their
  // places.
  text.AddSTID({ids.m_left, ids.m_right});
  // The text form counts the kinds of name from 1.
  text.SetSTType(static_cast<uint8_t>(nNameKind + 1));
  const HouseNumberInfo* pStretches = nullptr;
  const int nStretches = street.GetHouseNumberList(&pStretches);
  for (int i = 0; i < nStretches; ++i) text.AddHouseNumber(pStretches[i]);
  return text;
}

}  // namespace

bool StreetAddressV2::ToKiv(OutputStream* pOut) const {
  const StreetAddressRecord& record = Streets().Record();
  KivMultiStreetAddress text;
  text.SetRDId(Streets().Road());
  if (!record.m_bHasStreets) {
    const FeatureId areaIds[] = {record.m_areaIds.m_left, record.m_areaIds.m_right};
    text.SetADId(areaIds);
  }
  size_t nStreet = 0;
  for (size_t nKind = 0; nKind < record.m_anCounts.size(); ++nKind) {
    // The streets lie in one list in order of kind, and nStreet runs on from kind to kind. With
    // counts 2 and 1, kind 0 takes streets 0 and 1, and kind 1 takes street 2.
    for (const size_t nEnd = nStreet + record.m_anCounts[nKind]; nStreet < nEnd; ++nStreet) {
      text.AddStreetAddress(
          ToKivStreet(record.m_vStreetIds[nStreet], nKind, record.m_vStreets[nStreet]));
    }
  }
  return WriteKivText(pOut, text.ToString());
}

bool StreetAddressV2::ReadArea(FeatureId areaId, Admin& admin) const {
  const auto* pInfo = Streets().GetAdminInfo<AttrAdminAreaInfo>(areaId);
  if (!pInfo || pInfo->GetAdminCount() <= 0) return false;
  // Only the first entry is used, and admin is left unchanged when there is none.
  admin = pInfo->GetAdmin(0);
  return true;
}
