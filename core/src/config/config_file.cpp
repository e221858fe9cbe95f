#include "config/config_file.h"

#include <tinyxml.h>

#include "io/dir_util.h"

VeskConfigFile::VeskConfigFile() = default;

VeskConfigFile::~VeskConfigFile() = default;

bool VeskConfigFile::Load(const std::string& strFilePath) {
  m_handlesByPath.clear();
  m_pDoc = std::make_unique<TiXmlDocument>();
  // Given a directory, TinyXML would allocate for the meaningless size that it reports, and given
  // a named pipe it would wait for a writer.
  if (!VkDirUtil::IsRegularFile(strFilePath.c_str()) || !m_pDoc->LoadFile(strFilePath.c_str())) {
    return false;
  }

  const VeskConfigHandle root(m_pDoc->RootElement());
  if (root.IsEmpty()) return false;
  MapElement(root, "");
  return true;
}

bool VeskConfigFile::Load(const std::string& strFilePath, const std::vector<AttrStru>& vOverrides) {
  if (!Load(strFilePath)) return false;
  for (const auto& [strKey, strValue] : vOverrides) {
    // A key without a dot names both the element and the setting.
    const size_t nDot = strKey.rfind('.');
    const std::string strName = nDot == std::string::npos ? strKey : strKey.substr(nDot + 1);
    if (!UpdateSetting(strKey.substr(0, nDot), strName, strValue)) return false;
  }
  return true;
}

VeskConfigHandle VeskConfigFile::GetConfigHandle(const std::string& strPath) const {
  const auto it = m_handlesByPath.find(strPath);
  return it != m_handlesByPath.end() ? it->second : VeskConfigHandle();
}

void VeskConfigFile::MapElement(VeskConfigHandle element, const std::string& strPrefix) {
  const std::string strPath = strPrefix + element.GetName();
  if (!m_handlesByPath.emplace(strPath, element).second) return;
  for (auto child = element.GetChildHandle(); !child.IsEmpty(); child = child.GetSiblingHandle()) {
    MapElement(child, strPath + '.');
  }
}
