// What the engine asks of the road searcher. Unlike the other queries these have no text form: the
// searcher turns them into a CityQuery and a StreetQuery.
#pragma once

#include <string>
#include <utility>

#include "common/admin/admin.h"
#include "utility/text/base_query.h"

class RoadQuery : public BaseQuery {
 public:
  RoadQuery(QueryType eType, Admin admin, std::string strStreet)
      : BaseQuery(eType), m_strStreet(std::move(strStreet)), m_admin(std::move(admin)) {}

  std::string ToQuery() const override { return {}; }
  bool ParseQuery(const char*) override { return false; }

  std::string m_strStreet;
  Admin m_admin;  // the place to search in
};

class CrossStreetQuery final : public RoadQuery {
 public:
  using RoadQuery::RoadQuery;

  std::string m_strCrossStreet;  // empty for every street that crosses
};

// Splits a key into its upper 20 bits and its lower 12, which are added to those `nLow` has.
inline void ParseKey(unsigned nKey, unsigned& nHigh, unsigned& nLow) {
  constexpr unsigned kLowBits = 12;
  nHigh = nKey >> kLowBits;
  nLow = (nKey | nLow) & ((1u << kLowBits) - 1);
}
