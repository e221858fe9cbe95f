// The names in the address of a road, which come in three kinds. They last as long as the address.
#pragma once

#include <string_view>

#include "common/attr/address/attr_street_address.h"
#include "quilo/geocoding/item_list.h"

enum NameKind { kOfficialName, kAlternateName, kRouteNumber };
constexpr NameKind kNameKinds[] = {kOfficialName, kAlternateName, kRouteNumber};

ItemList<StreetAddressEx> GetStreetAddressOfKind(const AttrRoadStreets& road, NameKind eKind);

// The first of a road's names, kind by kind, that `accepts`; empty when there is none.
template <class Predicate>
std::string_view FindRoadName(const AttrRoadStreets& road, Predicate accepts) {
  for (const NameKind eKind : kNameKinds) {
    for (const StreetAddressEx& street : GetStreetAddressOfKind(road, eKind)) {
      const std::string_view strName = street.GetStreetName();
      if (!strName.empty() && accepts(strName)) return strName;
    }
  }
  return {};
}

// The first name that heads the list of its kind; empty when there is none.
std::string_view LeadingRoadName(const AttrRoadStreets& road);
