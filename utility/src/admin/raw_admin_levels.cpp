// AdminAreaInfoHelper: raw strings read with level tokens that the caller chooses.
#include <array>

#include "raw_admin_parts.h"
#include "utility/admin/admin_area_info_helper.h"
#include "utility/text/geocode_string_utils.h"

namespace {

using Helper = AdminAreaInfoHelper;

enum Level : size_t { kCountry, kState, kCity, kSubCity, kLevelCount };
using Levels = std::array<Helper::TextsBySide, kLevelCount>;

constexpr std::string_view kSides[] = {Helper::kPlusSide, Helper::kMinusSide, Helper::kBothSides};

Levels ReadLevels(std::string_view strRaw,
                  const std::array<std::string_view, kLevelCount>& tokens) {
  const std::string strUpper = GeocodeStringUtils::StringToUpper(strRaw);
  Levels levels;
  for (size_t i = 0; i < kLevelCount; ++i) {
    RawAdminParts(strUpper, tokens[i]).ReadTexts(levels[i], true);
  }
  return levels;
}

// The admin of a side; none when a level is there but has no name for it. Sets bSideNamed when a
// level names the side itself.
std::optional<Admin> AdminOfSide(const Levels& levels, std::string_view strSide, bool bTrimLangMark,
                                 bool& bSideNamed) {
  std::array<std::string, kLevelCount> names;
  for (size_t i = 0; i < kLevelCount; ++i) {
    if (Helper::FindSubString(levels[i], std::string(strSide), names[i])) bSideNamed = true;
    if (!levels[i].empty() && names[i].empty()) return std::nullopt;
    if (bTrimLangMark) Helper::TrimLangMark(names[i]);
  }
  return Admin(names[kCountry], names[kState], names[kCity], names[kSubCity]);
}

}  // namespace

void AdminAreaInfoHelper::ParseRawAdminInfo(std::string_view strRaw, std::vector<Admin>& vAdmins,
                                            bool bTrimLangMark, std::string_view strCountryToken,
                                            std::string_view strStateToken,
                                            std::string_view strCityToken,
                                            std::string_view strSubCityToken) {
  const Levels levels =
      ReadLevels(strRaw, {strCountryToken, strStateToken, strCityToken, strSubCityToken});
  for (const std::string_view strSide : kSides) {
    bool bSideNamed = false;
    std::optional<Admin> admin = AdminOfSide(levels, strSide, bTrimLangMark, bSideNamed);
    if (admin && bSideNamed) vAdmins.push_back(std::move(*admin));
  }
}

void AdminAreaInfoHelper::ParseAdminAreaRaw(std::string_view strRaw, Admin* pSides) {
  const Levels levels = ReadLevels(strRaw, {"%IC", "%L2", "%L3", "%L4"});
  bool bAnySideNamed = false;
  for (const std::string_view strSide : kSides) {
    const std::optional<Admin> admin = AdminOfSide(levels, strSide, true, bAnySideNamed);
    if (!admin || !bAnySideNamed) continue;
    if (strSide != kMinusSide) pSides[0] = *admin;
    if (strSide != kPlusSide) pSides[1] = *admin;
  }
}

void AdminAreaInfoHelper::ParseZipCode(std::string_view strRaw, std::set<std::string>& zipCodes) {
  TextsBySide texts;
  GetPartPage(strRaw, "%PS", RawAdminParts::kLengthDelimiter, texts, true);
  for (const auto& [strSide, strZipCode] : texts) zipCodes.insert(strZipCode);
}

int AdminAreaInfoHelper::GetPartPage(std::string_view strRaw, std::string_view strToken,
                                     std::string_view strLengthDelimiter, TextsBySide& texts,
                                     bool bFirstOnly) {
  const std::string strUpper = GeocodeStringUtils::StringToUpper(strRaw);
  RawAdminParts(strUpper, strToken, strLengthDelimiter).ReadTexts(texts, bFirstOnly);
  return static_cast<int>(texts.size());
}

void AdminAreaInfoHelper::GetPartPage(std::string_view strRaw, std::string_view strToken,
                                      std::string_view strClosing, std::string_view strOpening,
                                      std::set<std::string>& texts) {
  const std::string strUpper = GeocodeStringUtils::StringToUpper(strRaw);
  for (size_t nToken = strUpper.find(strToken); nToken != std::string::npos;) {
    const size_t nOpening = strUpper.find(strOpening, nToken + strToken.size() + 1);
    if (nOpening == std::string::npos) return;
    std::string_view strText = std::string_view(strUpper).substr(nOpening + strOpening.size());
    strText = strText.substr(0, strText.find(strClosing));
    texts.emplace(strText.substr(0, strText.find('|')));
    nToken = strUpper.find(strToken, nOpening);
  }
}

bool AdminAreaInfoHelper::FindSubString(const TextsBySide& texts, const std::string& strSide,
                                        std::string& strText) {
  auto itText = texts.find(strSide);
  const bool bOwn = itText != texts.end();
  if (!bOwn) itText = texts.find(kBothSides);
  strText = itText == texts.end() ? std::string() : itText->second;
  return bOwn;
}
