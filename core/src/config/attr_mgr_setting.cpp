/*
 * Collects plugin paths from a run of sibling configuration elements, in their order. A pointer
 * from GetPluginPath lasts until the next Parse or the object's end.
 */
#include "config/attr_mgr_setting.h"

#include "common/base/assertion.h"

bool AttrMgrSetting::Parse(VeskConfigHandle handle) {
  m_vPaths.clear();
  for (; !handle.IsEmpty(); handle = handle.GetSiblingHandle("AttrMgr")) {
    const char* szPath = handle.GetSetting("path");
    if (szPath == nullptr) return false;
    m_vPaths.emplace_back(szPath);
  }
  return !m_vPaths.empty();
}

const char* AttrMgrSetting::GetPluginPath(uint32_t nIndex) const {
  VESK_ASSERT(nIndex < m_vPaths.size());
  return m_vPaths[nIndex].c_str();
}
