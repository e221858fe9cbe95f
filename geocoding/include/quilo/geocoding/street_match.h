// Whether a street name of the map answers what a user typed. Nothing here has any state, so all of
// it may be used from any thread.
#pragma once

#include <string>
#include <string_view>

#include "utility/text/base_query.h"

// The matchers compare bytes, and accept every name for an empty query.
class StreetMatch {
 public:
  virtual bool Match(const std::string& strQuery, const std::string& strName) const = 0;

 protected:
  ~StreetMatch() = default;
};

// Despite its name, it accepts the query anywhere in the name.
class ExactMatch final : public StreetMatch {
 public:
  bool Match(const std::string& strQuery, const std::string& strName) const override;
};

class PrefixMatch final : public StreetMatch {
 public:
  bool Match(const std::string& strQuery, const std::string& strName) const override;
};

// Accepts the query anywhere in the name.
class FuzzyMatch final : public StreetMatch {
 public:
  bool Match(const std::string& strQuery, const std::string& strName) const override;
};

class StreetMatchFactory {
 public:
  // The process's one matcher of that type; null for an unknown type.
  static const StreetMatch* GetStretMatch(QueryType eType);
};

enum NameGrade : int {
  kNoMatch = 0,
  kWeakMatch = 1,  // the name begins with the query once both are normalised
  // It begins with the query as both stand. Or, normalised, it begins with the query and has the
  // query's direction; or it is the whole query, which has no direction, and has none. The
  // direction of either is that of its first word, else that of its last.
  kStrongMatch = 2,
};

// `strNormalQuery` is what GeocodeStringUtils::NormalizeStreetName makes of the query.
NameGrade MatchStreetName(std::string_view strName, std::string_view strQuery,
                          std::string_view strNormalQuery);

// Whether the name, in any case, is the whole upper-case query: the two are equal once normalised,
// and have the same direction or none.
bool IsWholeStreetName(std::string_view strName, std::string_view strQuery,
                       std::string_view strNormalQuery);
