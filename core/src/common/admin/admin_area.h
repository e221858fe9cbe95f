// The administrative names of one place in one language.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/admin/admin.h"

class AdminArea {
 public:
  AdminArea() = default;
  AdminArea(std::string strCountry, std::string strState, std::string strCity,
            std::string strSubCity, std::string strLangTag)
      : m_admin(std::move(strCountry), std::move(strState), std::move(strCity),
                std::move(strSubCity)),
        m_strLangTag(std::move(strLangTag)) {}

  const Admin& GetAdmin() const { return m_admin; }
  const char* GetCountry() const { return m_admin.GetCountry().c_str(); }
  const char* GetState() const { return m_admin.GetState().c_str(); }
  const char* GetCity() const { return m_admin.GetCity().c_str(); }
  const char* GetSubCity() const { return m_admin.GetSubCity().c_str(); }
  const char* GetLangTag() const { return m_strLangTag.c_str(); }

  // "country>>state>>city>>sub-city>>tag". Any other number of fields leaves the area unchanged.
  std::string ToString() const;
  bool FromString(std::string_view strText);

  bool operator==(const AdminArea& other) const {
    return m_strLangTag == other.m_strLangTag && m_admin == other.m_admin;
  }
  bool operator!=(const AdminArea& other) const { return !(*this == other); }
  // By the tag first.
  bool operator<(const AdminArea& other) const {
    if (m_strLangTag != other.m_strLangTag) return m_strLangTag < other.m_strLangTag;
    return m_admin < other.m_admin;
  }

 private:
  Admin m_admin;
  std::string m_strLangTag;
};
