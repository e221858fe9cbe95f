// The texts with which "DataInfo.xml" describes a map. Written at start-up and by a reload.
#pragma once

#include <string>

class VeskConfigHandle;

namespace quilo {

enum EDataInfo : int {
  kDataInfoVendorCode = 0,
  kDataInfoCopyRight = 1,
  kDataInfoDataVersion = 2,
  kDataInfoContentVersion = 3
};

struct MapDataInfo {
  // Reads the "DataInfo" element. A text whose element is missing stays as it was, except for the
  // format version. Always true.
  bool Initialize(const VeskConfigHandle& dataInfo);

  // Null for anything but the four enumerators.
  const char* Get(EDataInfo eInfo) const;

  std::string m_strCountryCode;
  std::string m_strCountryName;
  std::string m_strVendorCode;
  std::string m_strVendorName;
  std::string m_strCopyRight;
  std::string m_strMapSource;
  std::string m_strDataVersion;
  std::string m_strContentVersion;
  std::string m_strFormatVersion;
};

}  // namespace quilo
