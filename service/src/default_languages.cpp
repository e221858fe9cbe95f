// The language in which each country's administrative names are given by default.
#include <map>
#include <string_view>
#include <utility>

#include "common/admin/lang_tag.h"
#include "quilo/service/service_manager_proxy.h"

namespace quilo {
namespace {

// Maps are made to match this table, also where a row surprises (FRE for Italy).
constexpr std::pair<const char*, const char*> kDefaultLanguages[] = {
    {"ARG", "SPA"}, {"BRA", "POR"}, {"CHL", "SPA"}, {"GLP", "FRE"}, {"ANT", "DUT"}, {"MAF", "FRE"},
    {"BLM", "FRE"}, {"MTQ", "FRE"}, {"GUF", "FRE"}, {"URY", "SPA"}, {"AND", "CAT"}, {"AUT", "GER"},
    {"BEL", "GER"}, {"LIE", "GER"}, {"CHE", "GER"}, {"DEU", "GER"}, {"DNK", "DAN"}, {"ESP", "CAT"},
    {"GIB", "ENG"}, {"FIN", "FIN"}, {"FRA", "FRE"}, {"MCO", "FRE"}, {"GBR", "ENG"}, {"IMN", "ENG"},
    {"IRL", "GLE"}, {"ITA", "FRE"}, {"VAT", "ITA"}, {"LUX", "FRE"}, {"MLT", "ENG"}, {"NLD", "FRY"},
    {"NOR", "NOR"}, {"PRT", "POR"}, {"SMR", "ITA"}, {"SWE", "SWE"}, {"ALB", "ALB"}, {"BGR", "BUN"},
    {"BIH", "BOS"}, {"BLR", "BET"}, {"CZE", "CZE"}, {"EST", "EST"}, {"GRC", "GRL"}, {"HRV", "SCR"},
    {"HUN", "HUN"}, {"LTU", "LIT"}, {"LVA", "LAV"}, {"MDA", "MOL"}, {"MKD", "MAT"}, {"MNE", "SCC"},
    {"POL", "POL"}, {"ROU", "RUM"}, {"RUS", "RUS"}, {"SRB", "SCC"}, {"SVK", "SLO"}, {"SVN", "SLV"},
    {"TUR", "TUR"}, {"UKR", "UKR"}, {"MEX", "SPA"}, {"CAN", "ENG"}, {"USA", "ENG"}, {"AUS", "ENG"},
    {"NZL", "ENG"}, {"IND", "ENG"}, {"BRN", "MAY"}, {"HKG", "CHI"}, {"IDN", "ENG"}, {"MAC", "CHI"},
    {"MYS", "MAY"}, {"PHL", "ENG"}, {"SGP", "ENG"}, {"THA", "THL"}, {"TWN", "CHI"}};

std::map<std::string_view, LangTag> g_mapLanguageByCountry;

}  // namespace

void ServiceManagerProxy::LoadDefaultLanguages() {
  if (!g_mapLanguageByCountry.empty()) return;
  for (const auto& [szCountry, szLanguage] : kDefaultLanguages) {
    g_mapLanguageByCountry.emplace(szCountry, LangTag(szLanguage));
  }
}

bool ServiceManagerProxy::GetDefaultLangTagByCountry(std::string_view country, LangTag& tag) {
  const auto it = g_mapLanguageByCountry.find(country);
  if (it == g_mapLanguageByCountry.end()) return false;
  tag = it->second;
  return true;
}

}  // namespace quilo
