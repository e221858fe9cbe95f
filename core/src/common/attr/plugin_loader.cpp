/*
 * Finds plugin libraries in a directory, holds them open and copies their encoding records into a
 * registry. Load comes first, then RegisterEncodings, which asks each held library for its export.
 * The records carry function pointers into the libraries, so UnLoad must wait until nothing will
 * call them.
 */
#include "common/attr/plugin_loader.h"

#include "common/attr/attr_mgr.h"
#include "io/dir_util.h"
#include "io/vk_string.h"

bool PluginObject::Open(const char* szPath) {
  Close();
  return m_library.LoadDynamicLibrary(szPath) == 0;
}

void PluginObject::Close() { m_library.UnLoadDynamicLibrary(); }

ListEncodingFunction PluginObject::GetPluginHandle() const {
  return reinterpret_cast<ListEncodingFunction>(m_library.GetFunction("ListEncoding"));
}

uint32_t PluginLoader::Load(const char* szDir) {
  std::vector<std::string> vPaths;
  if (SearchPlugin(szDir, vPaths) == 0) return 0;
  for (const std::string& strPath : vPaths) {
    if (!LoadPlugin(strPath)) return 0;
  }
  return static_cast<uint32_t>(m_vPlugins.size());
}

bool PluginLoader::LoadPlugin(const std::string& strPath) {
  auto pPlugin = std::make_unique<PluginObject>();
  // On failure pPlugin goes out of scope, and its destructor unloads the library.
  if (!pPlugin->Open(strPath.c_str()) || pPlugin->GetPluginHandle() == nullptr) return false;
  m_vPlugins.push_back(std::move(pPlugin));
  return true;
}

uint32_t PluginLoader::SearchPlugin(const char* szDir, std::vector<std::string>& vPaths) {
  if (szDir == nullptr) return 0;
  vPaths.clear();
  std::vector<std::string> vNames;
  if (!VkDirUtil::GetFilesNameInDir(szDir, vNames)) return 0;
  for (const std::string& strName : vNames) {
    if (vk_endswith(strName, PLUGIN_NAME_PATTERN)) vPaths.push_back(vk_join_path(szDir, strName));
  }
  return static_cast<uint32_t>(vPaths.size());
}

uint32_t PluginLoader::UnLoad() {
  const auto nHeld = static_cast<uint32_t>(m_vPlugins.size());
  for (const auto& pPlugin : m_vPlugins) pPlugin->Close();
  m_vPlugins.clear();
  return nHeld;
}

bool PluginLoader::RegisterEncodings(AttrMgr& registry) const {
  for (const auto& pPlugin : m_vPlugins) {
    const ListEncodingFunction pfnList = pPlugin->GetPluginHandle();
    const int nCount = pfnList != nullptr ? pfnList(nullptr) : -1;
    // A missing export counts as -1. This check must precede the vector, whose size would turn a
    // negative count into a huge one. Records of earlier libraries stay registered.
    if (nCount < 0) return false;
    std::vector<RegisterAttrImpl> vRecords(nCount);
    pfnList(vRecords.data());
    // The registry keeps the first record of a name and version, so loading order decides between
    // duplicates.
    registry.Register(vRecords.data(), nCount);
  }
  return true;
}
