// The base of the values that hold a list of places together with its text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/attr/address/attr_admin_area_info.h"
#include "common/base/assertion.h"
#include "plugin/base/encoded_value.h"
#include "utility/admin/admin_area_info_helper.h"

template <class Interface>
class AdminList : public EncodedValue<Interface> {
 public:
  using EncodedValue<Interface>::EncodedValue;

  const char* GetValueString() const final { return m_strValue.c_str(); }
  int GetAdminCount() const final { return static_cast<int>(m_vAdmins.size()); }
  const Admin& GetAdmin(int nIndex) const final {
    VESK_ASSERT(nIndex >= 0 && nIndex < (int)m_vAdmins.size());
    return m_vAdmins[nIndex];
  }

 protected:
  // Replaces the places by the well-formed ones of the text.
  void ParseValueString() {
    m_vAdmins.clear();
    AdminAreaInfoHelper::ParseAdminInfo(m_strValue, m_vAdmins, false);
  }

  std::string m_strValue;
  std::vector<Admin> m_vAdmins;
};
