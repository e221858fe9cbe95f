// AdminAreaInfoHelper: raw strings read by their country's rule, in all their languages.
#include <cstdio>

#include "raw_admin_parts.h"
#include "utility/admin/admin_area_info_helper.h"
#include "utility/admin/admin_rules.h"
#include "utility/text/geocode_string_utils.h"

namespace {

using Helper = AdminAreaInfoHelper;

std::string InCase(std::string_view strRaw, bool bToUpper) {
  return bToUpper ? GeocodeStringUtils::StringToUpper(strRaw) : std::string(strRaw);
}

// The string's one country code and the rule for it; null without either.
const AdminRule* FindRule(std::string_view strRaw, std::string& strCountry) {
  Helper::TextsBySide countries;
  if (Helper::GetPartPage(strRaw, "IC", RawAdminParts::kLengthDelimiter, countries, true) == 0) {
    std::printf("\n[AdminAreaInfoHelper] missing Country code in Admin Area Raw String.");
    return nullptr;
  }
  // No rule covers a road with a country for each side.
  if (!Helper::FindSubString(countries, Helper::kBothSides, strCountry)) return nullptr;

  const AdminRule* pRule = AdminRulesMgr::GetInstance()->GetAdminRule(strCountry);
  if (!pRule) {
    std::printf("\n[AdminAreaInfoHelper] No define admin rule for %s.\n", strCountry.c_str());
  }
  return pRule;
}

void AppendNames(const Helper::NamesBySide& names, const std::string& strSide,
                 const std::string& strLanguage, std::vector<std::string>& vNames) {
  const auto itSide = names.find(strSide);
  if (itSide == names.end()) return;
  const auto itNames = itSide->second.find(strLanguage);
  if (itNames == itSide->second.end()) return;
  vNames.insert(vNames.end(), itNames->second.begin(), itNames->second.end());
}

}  // namespace

bool AdminAreaInfoHelper::ParseRawAdminArea(std::string_view strRaw,
                                            std::map<std::string, RoadAdmin>& sides,
                                            bool bToUpper) {
  sides.clear();
  std::string strCountry;
  const AdminRule* pRule = FindRule(strRaw, strCountry);
  if (!pRule) return false;

  const std::string strText = InCase(strRaw, bToUpper);
  const auto read = [&](const char* szField, NamesBySide& names) {
    return RawAdminParts(strText, pRule->GetAdminKey(szField)).ReadNames(names);
  };
  NamesBySide states, cities, subCities;
  if (!read("State", states) || !read("City", cities) || !read("SubCity", subCities)) return false;
  if (states.empty() && cities.empty() && subCities.empty()) {
    std::printf(
        "\n[AdminAreaInfoHelper] Dropped Admin Area Raw String, which only contains Country code "
        "in .");
    return false;
  }

  // A side without parts of its own gets those for both sides, if there are any.
  const SideUse use = StatAdminSymbomAndLanguage(states, cities, subCities);
  const auto build = [&](const char* szSide, const std::set<std::string>& languages) {
    GetRoadAdmin(languages, strCountry, states, cities, subCities, szSide, sides[szSide]);
  };
  if (use.bPlus || use.bBoth) build(kPlusSide, use.plusLanguages);
  if (use.bMinus || use.bBoth) build(kMinusSide, use.minusLanguages);
  return true;
}

bool AdminAreaInfoHelper::GetPartPage(std::string_view strRaw, std::string_view strToken,
                                      std::string_view strLengthDelimiter, NamesBySide& names,
                                      bool bToUpper) {
  names.clear();
  const std::string strText = InCase(strRaw, bToUpper);
  if (!RawAdminParts(strText, strToken, strLengthDelimiter).ReadNames(names)) names.clear();
  return !names.empty();
}

void AdminAreaInfoHelper::GetVals(const NamesBySide& names, const std::string& strSide,
                                  const std::string& strLanguage,
                                  std::vector<std::string>& vNames) {
  vNames.clear();
  AppendNames(names, strSide, strLanguage, vNames);
  if (strSide != kBothSides) AppendNames(names, kBothSides, strLanguage, vNames);
  if (vNames.empty()) vNames.emplace_back();
}

AdminAreaInfoHelper::SideUse AdminAreaInfoHelper::StatAdminSymbomAndLanguage(
    const NamesBySide& states, const NamesBySide& cities, const NamesBySide& subCities) {
  SideUse use;
  for (const NamesBySide* pLevel : {&states, &cities, &subCities}) {
    for (const auto& [strSide, languages] : *pLevel) {
      use.bPlus |= strSide == kPlusSide;
      use.bMinus |= strSide == kMinusSide;
      use.bBoth |= strSide == kBothSides;
      for (const auto& [strLanguage, vNames] : languages) {
        if (strSide != kMinusSide) use.plusLanguages.insert(strLanguage);
        if (strSide != kPlusSide) use.minusLanguages.insert(strLanguage);
      }
    }
  }
  return use;
}

void AdminAreaInfoHelper::GetRoadAdmin(const std::set<std::string>& languages,
                                       const std::string& strCountry, const NamesBySide& states,
                                       const NamesBySide& cities, const NamesBySide& subCities,
                                       const std::string& strSide, RoadAdmin& roadAdmin) {
  roadAdmin.Clear();
  std::vector<std::string> vStates, vCities, vSubCities;
  for (const std::string& strLanguage : languages) {
    GetVals(states, strSide, strLanguage, vStates);
    GetVals(cities, strSide, strLanguage, vCities);
    GetVals(subCities, strSide, strLanguage, vSubCities);
    for (const std::string& strState : vStates) {
      for (const std::string& strCity : vCities) {
        for (const std::string& strSubCity : vSubCities) {
          roadAdmin.AddAdminArea(AdminArea(strCountry, strState, strCity, strSubCity, strLanguage));
        }
      }
    }
  }
}
