#include "quilo/geocoding/street_match.h"

#include "utility/text/geocode_string_utils.h"

namespace {

const char* LeadingDirection(std::string_view strText) {
  return GeocodeStringUtils::GetDirectionString(strText.substr(0, strText.find(' ')));
}

const char* TrailingDirection(std::string_view strText) {
  const size_t nBlank = strText.rfind(' ');
  if (nBlank != std::string_view::npos) strText.remove_prefix(nBlank + 1);
  return GeocodeStringUtils::GetDirectionString(strText);
}

// "N MAIN ST" and "MAIN ST N" both run north; a name or text without a direction word at either end
// has none.
const char* DirectionOf(std::string_view strText) {
  const char* szDirection = LeadingDirection(strText);
  return szDirection ? szDirection : TrailingDirection(strText);
}

}  // namespace

bool ExactMatch::Match(const std::string& strQuery, const std::string& strName) const {
  return strName.find(strQuery) != std::string::npos;
}

bool PrefixMatch::Match(const std::string& strQuery, const std::string& strName) const {
  return GeocodeStringUtils::StartsWith(strName, strQuery);
}

bool FuzzyMatch::Match(const std::string& strQuery, const std::string& strName) const {
  return ExactMatch().Match(strQuery, strName);
}

const StreetMatch* StreetMatchFactory::GetStretMatch(QueryType eType) {
  static constexpr ExactMatch kExactMatch;
  static constexpr PrefixMatch kPrefixMatch;
  static constexpr FuzzyMatch kFuzzyMatch;
  if (eType == QueryType::kExact) return &kExactMatch;
  if (eType == QueryType::kPrefix) return &kPrefixMatch;
  return eType == QueryType::kFuzzy ? &kFuzzyMatch : nullptr;
}

NameGrade MatchStreetName(std::string_view strName, std::string_view strQuery,
                          std::string_view strNormalQuery) {
  if (GeocodeStringUtils::StartsWith(strName, strQuery)) return kStrongMatch;

  std::string strNormalName;
  GeocodeStringUtils::NormalizeStreetName(strName, strNormalName);
  if (!GeocodeStringUtils::StartsWith(strNormalName, strNormalQuery)) return kNoMatch;

  const char* szDirection = DirectionOf(strQuery);
  // Both forms of a direction give the same entry of the table. "PEARL ST" is as good an answer to
  // "PEARL STREET" as "PEARL STREET PL", which begins with it.
  const bool bWhole = strNormalName.size() == strNormalQuery.size();
  return (szDirection || bWhole) && szDirection == DirectionOf(strName) ? kStrongMatch : kWeakMatch;
}

bool IsWholeStreetName(std::string_view strName, std::string_view strQuery,
                       std::string_view strNormalQuery) {
  const std::string strUpperName = GeocodeStringUtils::StringToUpper(strName);
  std::string strNormalName;
  GeocodeStringUtils::NormalizeStreetName(strUpperName, strNormalName);
  return strNormalName == strNormalQuery && DirectionOf(strUpperName) == DirectionOf(strQuery);
}
