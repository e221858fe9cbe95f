#include "common/admin/admin_area.h"

#include <array>

namespace {

constexpr std::string_view kFieldSeparator = ">>";

}  // namespace

std::string AdminArea::ToString() const {
  std::string strText;
  for (const std::string* pLevel :
       {&m_admin.GetCountry(), &m_admin.GetState(), &m_admin.GetCity(), &m_admin.GetSubCity()}) {
    strText.append(*pLevel).append(kFieldSeparator);
  }
  return strText + m_strLangTag;
}

bool AdminArea::FromString(std::string_view strText) {
  std::array<std::string, 4> levels;
  for (std::string& strLevel : levels) {
    const size_t nEnd = strText.find(kFieldSeparator);
    if (nEnd == std::string_view::npos) return false;
    strLevel = strText.substr(0, nEnd);
    strText.remove_prefix(nEnd + kFieldSeparator.size());
  }
  if (strText.find(kFieldSeparator) != std::string_view::npos) return false;

  auto& [strCountry, strState, strCity, strSubCity] = levels;
  *this = AdminArea(std::move(strCountry), std::move(strState), std::move(strCity),
                    std::move(strSubCity), std::string(strText));
  return true;
}
