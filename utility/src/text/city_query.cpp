#include "utility/text/city_query.h"

#include <cstdlib>
#include <cstring>

#include "utility/admin/admin_area_info_helper.h"

std::string CityQuery::ToQuery() const {
  return std::to_string(static_cast<int32_t>(m_eType)) + ',' + m_admin.ToString();
}

bool CityQuery::ParseQuery(const char* szText) {
  const char* pComma = szText ? std::strchr(szText, ',') : nullptr;
  if (!pComma || std::strchr(pComma + 1, ',')) return false;
  m_eType = static_cast<QueryType>(static_cast<int32_t>(std::strtol(szText, nullptr, 10)));
  return AdminAreaInfoHelper::ParseAdmin(pComma + 1, m_admin, false);
}
