// Asks for the administrative areas of a name. Its text is the type and the place:
//
//   1,USA!SAN JOSE!CA!
#pragma once

#include <utility>

#include "common/admin/admin.h"
#include "utility/text/base_query.h"

class CityQuery final : public BaseQuery {
 public:
  explicit CityQuery(QueryType eType = QueryType::kExact, Admin admin = Admin())
      : BaseQuery(eType), m_admin(std::move(admin)) {}

  std::string ToQuery() const override;
  // Upper-cases the place. A text whose place is malformed gives false, too.
  bool ParseQuery(const char* szText) override;

  Admin m_admin;
};
