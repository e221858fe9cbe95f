// The directories from which an environment loads plugin libraries, as its configuration lists
// them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/config_handle.h"

class AttrMgrSetting {
 public:
  // Reads the "path" of an element and of each "AttrMgr" sibling after it. False when one of them
  // has none, keeping the paths before it, and for an empty handle.
  bool Parse(VeskConfigHandle handle);

  uint32_t GetPluginPathCount() const { return static_cast<uint32_t>(m_vPaths.size()); }
  // nIndex must be below the count.
  const char* GetPluginPath(uint32_t nIndex) const;

 private:
  std::vector<std::string> m_vPaths;
};
