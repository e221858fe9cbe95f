// AdminAreaInfoHelper: the admin texts, "country!city!state!sub-city".
#include "utility/admin/admin_area_info_helper.h"
#include "utility/text/geocode_string_utils.h"

namespace {

enum AdminField : size_t { kCountry, kCity, kState, kSubCity, kFieldCount };

}  // namespace

bool AdminAreaInfoHelper::ParseAdmin(std::string_view strText, Admin& admin, bool bTrimLangMark) {
  std::vector<std::string> vFields;
  vFields.reserve(kFieldCount);
  GeocodeStringUtils::Split(GeocodeStringUtils::StringToUpper(strText), "!", vFields);
  if (vFields.size() == kSubCity) vFields.emplace_back();
  if (vFields.size() != kFieldCount) return false;

  if (bTrimLangMark) {
    for (std::string& strField : vFields) TrimLangMark(strField);
  }
  admin.Init(vFields[kCountry], vFields[kState], vFields[kCity], vFields[kSubCity]);
  return true;
}

void AdminAreaInfoHelper::ParseAdminInfo(std::string_view strText, std::vector<Admin>& vAdmins,
                                         bool bTrimLangMark) {
  std::vector<std::string> vTexts;
  GeocodeStringUtils::Split(strText, ";", vTexts);
  for (const std::string& strAdmin : vTexts) {
    Admin admin;
    if (ParseAdmin(strAdmin, admin, bTrimLangMark)) vAdmins.push_back(std::move(admin));
  }
}

void AdminAreaInfoHelper::TrimLangMark(std::string& strText, char cSeparator) {
  size_t nKept = 0;
  bool bInMark = false;
  for (const char c : strText) {
    if (c == ':') bInMark = true;
    if (c == cSeparator) bInMark = false;
    if (!bInMark) strText[nKept++] = c;
  }
  strText.resize(nKept);
}
