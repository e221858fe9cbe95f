#include "quilo/service/map_data_info.h"

#include "config/config_handle.h"
#include "quilo/service/config_names.h"

namespace quilo {

bool MapDataInfo::Initialize(const VeskConfigHandle& dataInfo) {
  const auto read = [&](const char* szElement, const char* szSetting, std::string& strText) {
    const VeskConfigHandle element = dataInfo.GetChildHandle(szElement);
    if (element.IsEmpty()) return;
    const char* szText = element.GetSetting(szSetting);
    strText = szText ? szText : "";
  };
  m_strFormatVersion.clear();
  read("Country", SEVICE_CONFIG_DATA_VALUE, m_strCountryCode);
  read("Country", "name", m_strCountryName);
  read("Vendor", SEVICE_CONFIG_DATA_VALUE, m_strVendorCode);
  read("Vendor", "name", m_strVendorName);
  read("CopyRight", SEVICE_CONFIG_DATA_VALUE, m_strCopyRight);
  read("map_source", SEVICE_CONFIG_DATA_VALUE, m_strMapSource);
  read("data_version", SEVICE_CONFIG_DATA_VALUE, m_strDataVersion);
  read("data_content_version", SEVICE_CONFIG_DATA_VALUE, m_strContentVersion);
  read("data_format_version", SEVICE_CONFIG_DATA_VALUE, m_strFormatVersion);
  return true;
}

const char* MapDataInfo::Get(EDataInfo eInfo) const {
  switch (eInfo) {
    case kDataInfoVendorCode:
      return m_strVendorCode.c_str();
    case kDataInfoCopyRight:
      return m_strCopyRight.c_str();
    case kDataInfoDataVersion:
      return m_strDataVersion.c_str();
    case kDataInfoContentVersion:
      return m_strContentVersion.c_str();
  }
  return nullptr;
}

}  // namespace quilo
