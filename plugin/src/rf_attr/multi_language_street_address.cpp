/*
 * Fills a road's admin entry with all areas listed for an area id, and leaves the entry untouched
 * when there are none.
 */
#include "plugin/rf_attr/multi_language_street_address.h"

#include "common/attr/address/attr_admin_area.h"

bool MultiLanguageStreetAddress::ReadArea(FeatureId areaId, RoadAdmin& admin) const {
  const auto* pInfo = Streets().GetAdminInfo<AttrAdminArea>(areaId);
  const AdminArea* pAreas = nullptr;
  const int nAreas = pInfo ? pInfo->GetAdminArea(nullptr, &pAreas) : 0;
  if (nAreas <= 0) return false;
  admin.Clear();
  for (int i = 0; i < nAreas; ++i) admin.AddAdminArea(pAreas[i]);
  return true;
}
