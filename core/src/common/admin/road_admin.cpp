#include "common/admin/road_admin.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

constexpr std::string_view kAreaSeparator = "^^";

bool HasEarlierTag(const AdminArea& left, const AdminArea& right) {
  return std::strcmp(left.GetLangTag(), right.GetLangTag()) < 0;
}

}  // namespace

void RoadAdmin::AddAdminArea(AdminArea area) {
  const LangTag tag(area.GetLangTag());
  const auto itLang = std::lower_bound(m_vLangs.begin(), m_vLangs.end(), tag);
  const auto nLang = itLang - m_vLangs.begin();
  if (itLang == m_vLangs.end() || *itLang != tag) {
    m_vLangs.insert(itLang, tag);
    m_vCounts.insert(m_vCounts.begin() + nLang, 0);
  }
  ++m_vCounts[nLang];

  const auto itArea = std::upper_bound(m_vAreas.begin(), m_vAreas.end(), area, HasEarlierTag);
  m_vAreas.insert(itArea, std::move(area));
}

void RoadAdmin::Clear() {
  m_vAreas.clear();
  m_vLangs.clear();
  m_vCounts.clear();
}

int RoadAdmin::GetAdminArea(const LangTag* pTag, const AdminArea** ppAreas) const {
  *ppAreas = nullptr;
  if (m_vAreas.empty()) return 0;
  if (pTag == nullptr) {
    *ppAreas = m_vAreas.data();
    return static_cast<int>(m_vAreas.size());
  }

  const auto itLang = std::find(m_vLangs.begin(), m_vLangs.end(), *pTag);
  if (itLang == m_vLangs.end()) return 0;
  const auto itCount = m_vCounts.begin() + (itLang - m_vLangs.begin());
  *ppAreas = &m_vAreas[std::accumulate(m_vCounts.begin(), itCount, 0)];
  return *itCount;
}

int RoadAdmin::GetLangTagList(const LangTag** ppTags) const {
  *ppTags = m_vLangs.empty() ? nullptr : m_vLangs.data();
  return static_cast<int>(m_vLangs.size());
}

std::string RoadAdmin::ToString() const {
  std::string strText;
  for (const AdminArea& area : m_vAreas) {
    if (!strText.empty()) strText += kAreaSeparator;
    strText += area.ToString();
  }
  return strText;
}

bool RoadAdmin::FromString(std::string_view strText) {
  for (;;) {
    const size_t nEnd = strText.find(kAreaSeparator);
    AdminArea area;
    if (!area.FromString(strText.substr(0, nEnd))) return false;
    AddAdminArea(std::move(area));
    if (nEnd == std::string_view::npos) return true;
    strText.remove_prefix(nEnd + kAreaSeparator.size());
  }
}

bool RoadAdmin::operator<(const RoadAdmin& other) const {
  if (m_vAreas.size() != other.m_vAreas.size()) return m_vAreas.size() < other.m_vAreas.size();
  return m_vAreas < other.m_vAreas;
}
