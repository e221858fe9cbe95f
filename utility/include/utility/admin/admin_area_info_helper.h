// Reads the two text forms in which administrative areas are stored.
//
// An admin text is "country!city!state" with an optional "!sub-city"; a list of them is joined
// by ";".
//
// A raw string is a sequence of parts, each a level token, an optional side mark, a separator, a
// length, a comma and the text: "%IC=3,USA%L2=2,CA%L4+=8,SAN JOSE". The marks "+" and "-" are the
// two sides of a road; a part without one holds for both, which is written "&" here.
//
// In both forms a name may carry a language mark, and several names may be joined by backslashes:
// "PARIS:FRE\PARIGI:ITA". Nothing here keeps state; any thread may call it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/admin/admin.h"
#include "common/admin/road_admin.h"

class AdminAreaInfoHelper {
 public:
  static constexpr char kPlusSide[] = "+";
  static constexpr char kMinusSide[] = "-";
  static constexpr char kBothSides[] = "&";

  using TextsBySide = std::map<std::string, std::string>;
  using NamesByLanguage = std::map<std::string, std::vector<std::string>>;
  using NamesBySide = std::map<std::string, NamesByLanguage>;

  // Which side marks occur in the names of an area, and the languages that each side has.
  struct SideUse {
    bool bPlus = false;
    bool bMinus = false;
    bool bBoth = false;
    std::set<std::string> plusLanguages;
    std::set<std::string> minusLanguages;
  };

  AdminAreaInfoHelper() = delete;

  // Admin texts. The results are in upper case.

  // False, with the admin untouched, unless the text has three or four fields.
  static bool ParseAdmin(std::string_view strText, Admin& admin, bool bTrimLangMark);
  // Appends the well-formed admins of a list.
  static void ParseAdminInfo(std::string_view strText, std::vector<Admin>& vAdmins,
                             bool bTrimLangMark);
  // "PARIS:FRE\PARIGI:ITA" becomes "PARIS\PARIGI". A mark runs up to the next cSeparator.
  static void TrimLangMark(std::string& strText, char cSeparator = '\\');

  // Raw strings. The results are in upper case unless a flag says otherwise.

  // Appends an admin for each side mark that occurs and has a name on all levels that are there.
  static void ParseRawAdminInfo(std::string_view strRaw, std::vector<Admin>& vAdmins,
                                bool bTrimLangMark, std::string_view strCountryToken,
                                std::string_view strStateToken, std::string_view strCityToken,
                                std::string_view strSubCityToken);
  // Sets pSides[0] to the "+" side and pSides[1] to the "-" side from the levels "%IC", "%L2",
  // "%L3" and "%L4", without language marks. A side that the string does not describe stays as it
  // is.
  static void ParseAdminAreaRaw(std::string_view strRaw, Admin* pSides);
  // Adds the postal codes.
  static void ParseZipCode(std::string_view strRaw, std::set<std::string>& zipCodes);
  // Replaces the map by the areas of the sides "+" and "-" in all their languages, taking the
  // levels from the rule of the string's country. False leaves it empty.
  static bool ParseRawAdminArea(std::string_view strRaw, std::map<std::string, RoadAdmin>& sides,
                                bool bToUpper);

  // The parts of one token.

  // Adds their texts and returns the size of the map. Texts of one side are joined by backslashes,
  // unless bFirstOnly keeps just the first and stops at the first part for both sides.
  static int GetPartPage(std::string_view strRaw, std::string_view strToken,
                         std::string_view strLengthDelimiter, TextsBySide& texts, bool bFirstOnly);
  // Replaces the map by their names. False when there are none, or when a part lacks its length or
  // its language.
  static bool GetPartPage(std::string_view strRaw, std::string_view strToken,
                          std::string_view strLengthDelimiter, NamesBySide& names, bool bToUpper);
  // Adds what stands between the next strOpening and strClosing after each token, up to any "|".
  static void GetPartPage(std::string_view strRaw, std::string_view strToken,
                          std::string_view strClosing, std::string_view strOpening,
                          std::set<std::string>& texts);

  // The text of a side, else that of both sides, else empty. True only for the side's own.
  static bool FindSubString(const TextsBySide& texts, const std::string& strSide,
                            std::string& strText);
  // The names of a side in a language, then those of both sides; one empty name if there are none.
  static void GetVals(const NamesBySide& names, const std::string& strSide,
                      const std::string& strLanguage, std::vector<std::string>& vNames);
  static SideUse StatAdminSymbomAndLanguage(const NamesBySide& states, const NamesBySide& cities,
                                            const NamesBySide& subCities);
  // Replaces the road's areas by every combination of the side's names within each language.
  static void GetRoadAdmin(const std::set<std::string>& languages, const std::string& strCountry,
                           const NamesBySide& states, const NamesBySide& cities,
                           const NamesBySide& subCities, const std::string& strSide,
                           RoadAdmin& roadAdmin);
};
