#include "facade/search_query.h"

#include <cJSON.h>

#include <cmath>
#include <memory>
#include <string_view>

#include "io/decimal_text.h"

namespace {

constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;
constexpr double kUnitsPerDegree = BaseIntLatLon::kUnitsPerDegree;

bool ToPosition(double dLat, double dLon, BaseIntLatLon& position) {
  // Written so that a NaN fails too.
  if (!(std::fabs(dLat) <= kMaxLatitude && std::fabs(dLon) <= kMaxLongitude)) return false;
  position = {static_cast<int>(dLat * kUnitsPerDegree), static_cast<int>(dLon * kUnitsPerDegree)};
  return true;
}

bool IsNamed(const cJSON* pItem, std::string_view name) {
  return pItem && pItem->string && pItem->string == name;
}

const char* LineText(const cJSON* pLines, int nLine) {
  return cJSON_GetStringValue(cJSON_GetArrayItem(cJSON_GetArrayItem(pLines, nLine), 1));
}

SearchQuery ParseAddressQuery(const cJSON* pLines) {
  const char* szStreetLine = LineText(pLines, 0);
  const char* szPlaceLine = LineText(pLines, 1);
  if (cJSON_GetArraySize(pLines) != 2 || !szStreetLine || !szPlaceLine) return {};
  return AddressQuery{szStreetLine, szPlaceLine};
}

// NaN unless the member is there, in this letter case, and is a number.
double Coordinate(const cJSON* pLocation, const char* szName) {
  const cJSON* pMember = cJSON_GetObjectItem(pLocation, szName);
  return IsNamed(pMember, szName) && cJSON_IsNumber(pMember) ? pMember->valuedouble : NAN;
}

SearchQuery ParseReverseQuery(const cJSON* pLocation) {
  if (!IsNamed(pLocation, "location") || cJSON_GetArraySize(pLocation) != 2) return {};
  ReverseQuery query;
  if (!ToPosition(Coordinate(pLocation, "lat"), Coordinate(pLocation, "lon"), query.m_position)) {
    return {};
  }
  return query;
}

// A location is decimal: this refuses the hexadecimal numbers that strtod also reads.
bool ScanCoordinate(const char*& szText, double& dDegrees) {
  const char* szStart = szText;
  return ScanDecimal(szText, dDegrees) &&
         std::string_view(szStart, szText - szStart).find_first_of("xX") == std::string_view::npos;
}

}  // namespace

SearchQuery ParseSearchQuery(const std::string& strText) {
  const size_t nStart = strText.find('{', 1);
  if (nStart == std::string::npos) return {};
  const std::unique_ptr<cJSON, void (*)(cJSON*)> pDocument(cJSON_Parse(&strText[nStart]),
                                                           cJSON_Delete);
  const cJSON* pQuery = cJSON_GetArrayItem(pDocument.get(), 0);
  if (IsNamed(pQuery, RGC_QUERY)) return ParseReverseQuery(pQuery->child);
  if (IsNamed(pQuery, AC_QUERY)) return ParseAddressQuery(pQuery->child);
  return {};
}

bool ConvertLocation(const std::string& strText, BaseIntLatLon& position) {
  const char* szText = strText.c_str();
  double dLat = 0;
  double dLon = 0;
  return ScanCoordinate(szText, dLat) && *szText++ == ',' && ScanCoordinate(szText, dLon) &&
         ToPosition(dLat, dLon, position);
}
