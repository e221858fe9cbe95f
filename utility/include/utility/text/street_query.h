// Asks for the streets of a name within an administrative area or a box. Its text has ten fields:
//
//   type, area's set id, area's index, name, lat, lon, lat, lon, admin key, single-byte flag
//   2,,,MAIN ST,37.5,-122.25,37.6,-122.1,7,1
//
// The corners keep six significant digits, and a name with a comma cannot be read back.
#pragma once

#include "common/base/feature_id.h"
#include "utility/text/base_query.h"

class StreetQuery final : public BaseQuery {
 public:
  explicit StreetQuery(QueryType eType = QueryType::kExact) : BaseQuery(eType) {}

  std::string ToQuery() const override;
  // Keeps m_adminId when the text names no area.
  bool ParseQuery(const char* szText) override;

  FeatureId m_adminId;  // invalid when the search is not within one area
  uint32_t m_nAdminKey = 0;
  std::string m_strName;
  int32_t m_nSingleByte = 0;  // 1 for an ASCII name, which may also be the initials of a pinyin one
};
