/*
 * Reads street names and house numbers from the street address attribute, which keeps official,
 * route number and alternate names in separate lists. A table pairs each name type with its
 * getter, and both GetStreetNameEx forms walk it: one stops at the first list that has an entry,
 * the other gathers the names of all lists.
 */
#include <utility>

#include "common/attr/address/attr_street_address.h"
#include "road_attribute.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

using StreetsGetter = int (AttrRoadStreets::*)(const StreetAddressEx**) const;

constexpr const char* kAddress = KivSymbol::ATTRNAME_STREET_ADDRESS;
constexpr size_t kExpectedNames = 50;

// The order is the preference for a single name and also the output order of the name list, so
// moving a row changes both.
constexpr std::pair<StreetNameType, StreetsGetter> kStreetLists[] = {
    {StreetNameType::kOfficial, &AttrRoadStreets::GetAddressOfON},
    {StreetNameType::kRouteNumber, &AttrRoadStreets::GetAddressOfRN},
    {StreetNameType::kAlternate, &AttrRoadStreets::GetAddressOfAN}};

// Null for a street without numbers.
const HouseNumberRange* FirstRange(const StreetAddressEx& street) {
  // The first valid range wins, left side before right within a stretch. The result points into
  // the street, so it must not outlive it.
  const HouseNumberInfo* pStretches = nullptr;
  const int nStretches = street.GetHouseNumberList(&pStretches);
  for (int i = 0; i < nStretches; ++i) {
    const HouseNumberInfo& stretch = pStretches[i];
    if (stretch.GetHouseNumberLeft().IsValid()) return &stretch.GetHouseNumberLeft();
    if (stretch.GetHouseNumberRight().IsValid()) return &stretch.GetHouseNumberRight();
  }
  return nullptr;
}

}  // namespace

// Gives -1 instead of 0 when nothing was added.
int VeskHelperEx::GetStreetONAddress(FeatureId id, const FeatType& type, VeskReader* pReader,
                                     std::vector<StreetAddressEx>& vStreets) {
  const int nCount =
      AppendListOf(id, type, pReader, kAddress, &AttrRoadStreets::GetAddressOfON, vStreets);
  return nCount > 0 ? nCount : -1;
}

// Appends the official streets and then the alternate ones; route number streets are left out.
// Lists of 2 and 1 give 3, and two empty lists give -1.
int VeskHelperEx::GetStreetAddress(FeatureId id, const FeatType& type, VeskReader* pReader,
                                   std::vector<StreetAddressEx>& vStreets) {
  int nCount = 0;
  for (const StreetsGetter get :
       {&AttrRoadStreets::GetAddressOfON, &AttrRoadStreets::GetAddressOfAN}) {
    nCount += AppendListOf(id, type, pReader, kAddress, get, vStreets);
  }
  return nCount > 0 ? nCount : -1;
}

std::string VeskHelperEx::GetStreetNameEx(FeatureId id, const FeatType& type, VeskReader* pReader) {
  for (const auto& list : kStreetLists) {
    const StreetAddressEx* pStreets = nullptr;
    if (ListOf(id, type, pReader, kAddress, list.second, &pStreets) > 0) {
      return pStreets->GetStreetName();
    }
  }
  return {};
}

// Names already in the vector stay and are not counted in the answer.
int VeskHelperEx::GetStreetNameEx(FeatureId id, const FeatType& type,
                                  std::vector<NAV_StreetName>& vNames, VeskReader* pReader) {
  vNames.reserve(kExpectedNames);
  const size_t nBefore = vNames.size();
  for (const auto& [eType, get] : kStreetLists) {
    const StreetAddressEx* pStreets = nullptr;
    const int nCount = ListOf(id, type, pReader, kAddress, get, &pStreets);
    PushItemsToVNAV_StreetName(pStreets, nCount, vNames, eType);
  }
  return static_cast<int>(vNames.size() - nBefore);
}

void VeskHelperEx::PushItemsToVNAV_StreetName(const StreetAddressEx* pStreets, int nCount,
                                              std::vector<NAV_StreetName>& vNames,
                                              StreetNameType eType) {
  for (int i = 0; i < nCount; ++i) vNames.push_back({eType, pStreets[i].GetStreetName()});
}

// Looks at official streets only. The -1 of GetStreetONAddress needs no check, because the vector
// is then empty and the loop does not run. An empty string means that no valid range was found.
std::string VeskHelperEx::GetDoorNum(FeatureId id, const FeatType& type, VeskReader* pReader) {
  std::vector<StreetAddressEx> vStreets;
  GetStreetONAddress(id, type, pReader, vStreets);
  for (const StreetAddressEx& street : vStreets) {
    if (const HouseNumberRange* pRange = FirstRange(street)) return pRange->GetFromNumber();
  }
  return {};
}
