// Naming the US state that a position lies in.
#include <iterator>
#include <mutex>
#include <utility>

#include "common/attr/basic/attr_multi_name.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rgc_proxy.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

// The keys must be in upper case, because GetAbbrOfStateName converts a name to upper case before
// it looks here. Besides the states there are the District of Columbia, Puerto Rico and the Virgin
// Islands.
constexpr std::pair<const char*, const char*> kPostalAbbreviations[] = {
    {"ALABAMA", "AL"},        {"ALASKA", "AK"},       {"ARIZONA", "AZ"},
    {"ARKANSAS", "AR"},       {"CALIFORNIA", "CA"},   {"COLORADO", "CO"},
    {"CONNECTICUT", "CT"},    {"DELAWARE", "DE"},     {"DISTRICT OF COLUMBIA", "DC"},
    {"FLORIDA", "FL"},        {"GEORGIA", "GA"},      {"HAWAII", "HI"},
    {"IDAHO", "ID"},          {"ILLINOIS", "IL"},     {"INDIANA", "IN"},
    {"IOWA", "IA"},           {"KANSAS", "KS"},       {"KENTUCKY", "KY"},
    {"LOUISIANA", "LA"},      {"MAINE", "ME"},        {"MARYLAND", "MD"},
    {"MASSACHUSETTS", "MA"},  {"MICHIGAN", "MI"},     {"MINNESOTA", "MN"},
    {"MISSISSIPPI", "MS"},    {"MISSOURI", "MO"},     {"MONTANA", "MT"},
    {"NEBRASKA", "NE"},       {"NEVADA", "NV"},       {"NEW HAMPSHIRE", "NH"},
    {"NEW JERSEY", "NJ"},     {"NEW MEXICO", "NM"},   {"NEW YORK", "NY"},
    {"NORTH CAROLINA", "NC"}, {"NORTH DAKOTA", "ND"}, {"OHIO", "OH"},
    {"OKLAHOMA", "OK"},       {"OREGON", "OR"},       {"PENNSYLVANIA", "PA"},
    {"PUERTO RICO", "PR"},    {"RHODE ISLAND", "RI"}, {"SOUTH CAROLINA", "SC"},
    {"SOUTH DAKOTA", "SD"},   {"TENNESSEE", "TN"},    {"TEXAS", "TX"},
    {"UTAH", "UT"},           {"VERMONT", "VT"},      {"VIRGIN ISLANDS", "VI"},
    {"VIRGINIA", "VA"},       {"WASHINGTON", "WA"},   {"WEST VIRGINIA", "WV"},
    {"WISCONSIN", "WI"},      {"WYOMING", "WY"}};

}  // namespace

// Shared by all proxies. InitStateNameAbbrMap fills it once, and lookups then read it without a
// lock.
std::map<std::string, std::string> RgcProxy::s_mapStateNameAbbr;

void RgcProxy::InitStateNameAbbrMap() {
  // Constructors and lookups may come here from several threads at once. One fills the map while
  // the others wait, and later calls cost little.
  static std::once_flag filled;
  std::call_once(filled, [] {
    s_mapStateNameAbbr.insert(std::begin(kPostalAbbreviations), std::end(kPostalAbbreviations));
  });
}

bool RgcProxy::GetAbbrOfStateName(const std::string& strName, std::string& strAbbr) {
  // This is a static method that can run before any proxy has been constructed, so it makes sure
  // of the map itself.
  InitStateNameAbbrMap();
  // "Texas" is looked up as "TEXAS" and gives "TX". An unknown name leaves strAbbr untouched.
  const auto it = s_mapStateNameAbbr.find(GeocodeStringUtils::StringToUpper(strName));
  if (it == s_mapStateNameAbbr.end()) return false;
  strAbbr = it->second;
  return true;
}

int RgcProxy::getStateName(const BaseIntLatLon& position, std::string& strState) const {
  if (!m_pReader) return kNoReader;
  const FeatType type = KivSymbol::RECORD_TYPE_STATEBOUNDARY;
  const int nNameKey = m_pReader->GetAttrId(type, KivSymbol::ATTRNAME_NAME);
  ResultSet hits;
  // Without a name attribute no boundary could be named, so the query is not even run.
  if (nNameKey == kNoAttribute ||
      m_pReader->QueryContain(hits, type, ToBinPoint(position)) != VESK_OK) {
    return kQueryFailed;
  }
  // Goes through the boundaries that contain the position until one can be abbreviated. A boundary
  // with no official name, or with one that is not in the table, is passed over, and strState is
  // written only on success.
  for (FeatureId id; hits.NextContain();) {
    hits.GetFeatureId(id);
    const auto* pNames = m_pReader->GetAttribute<AttrMultiName>(id, nNameKey);
    const SingleName* pOfficial = nullptr;
    // The order matters: pOfficial is read only after GetON has reported at least one name.
    if (pNames && pNames->GetON(&pOfficial) > 0 &&
        GetAbbrOfStateName(pOfficial->m_strName, strState)) {
      return kSuccess;
    }
  }
  return kNothingFound;
}

}  // namespace quilo
