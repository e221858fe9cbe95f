// An XML configuration file whose elements are found by dotted path, such as "VeskEnv.AttrMgr". It
// owns the document behind every handle it gives out. Any number of threads may read it while none
// loads or updates.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/config_handle.h"

class TiXmlDocument;

// Overrides one setting of a file.
struct AttrStru {
  std::string m_strKey;  // the element's path, a dot and the setting's name
  std::string m_strValue;
};

class VeskConfigFile {
 public:
  VeskConfigFile();
  ~VeskConfigFile();

  // After a file that does not load, no element is found.
  bool Load(const std::string& strFilePath);
  // Applies the overrides in order and fails at the first whose element is missing.
  bool Load(const std::string& strFilePath, const std::vector<AttrStru>& vOverrides);

  // Of several siblings of one name only the first has a path; reach the others from it.
  VeskConfigHandle GetConfigHandle(const std::string& strPath) const;

  const char* FindSetting(const std::string& strPath, const std::string& strName) const {
    return GetConfigHandle(strPath).GetSetting(strName);
  }
  // For every type of value that VeskConfigHandle::GetSetting reads.
  template <typename T>
  bool FindSetting(const std::string& strPath, const std::string& strName, T& value) const {
    return GetConfigHandle(strPath).GetSetting(strName, value);
  }
  bool UpdateSetting(const std::string& strPath, const std::string& strName,
                     const std::string& strValue) {
    return GetConfigHandle(strPath).UpdateSetting(strName, strValue);
  }

 private:
  void MapElement(VeskConfigHandle element, const std::string& strPrefix);

  std::unique_ptr<TiXmlDocument> m_pDoc;
  std::map<std::string, VeskConfigHandle> m_handlesByPath;
};
