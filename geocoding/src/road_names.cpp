/*
 * Reads a road's names by kind, and finds its leading name by asking for the kinds in the order of
 * kNameKinds.
 */
#include "quilo/geocoding/road_names.h"

ItemList<StreetAddressEx> GetStreetAddressOfKind(const AttrRoadStreets& road, NameKind eKind) {
  ItemList<StreetAddressEx> list;
  if (eKind == kOfficialName) list.m_nCount = road.GetAddressOfON(&list.m_pItems);
  if (eKind == kAlternateName) list.m_nCount = road.GetAddressOfAN(&list.m_pItems);
  if (eKind == kRouteNumber) list.m_nCount = road.GetAddressOfRN(&list.m_pItems);
  return list;
}

std::string_view LeadingRoadName(const AttrRoadStreets& road) {
  for (const NameKind eKind : kNameKinds) {
    const ItemList<StreetAddressEx> streets = GetStreetAddressOfKind(road, eKind);
    // Only the first name of each kind is tried, and an empty one passes the turn to the next
    // kind. The view must not outlive the road's attribute.
    const std::string_view strFirst = streets.empty() ? "" : streets.begin()->GetStreetName();
    if (!strFirst.empty()) return strFirst;
  }
  return {};
}
