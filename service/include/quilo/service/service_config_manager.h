// The settings of "quilo_service.xml". Every one has a default, so the file may be missing. It is
// loaded at start-up; afterwards any number of threads may read it.
#pragma once

#include <memory>
#include <string>

#include "config/config_file.h"
#include "engine/reader/cache_sizes.h"

namespace quilo {

class ServiceConfigManager {
 public:
  // Drops what was loaded before. False unless the folder has the file, with its root element.
  bool Load(const std::string& strFolder);

  // The root element, and the element in which a service keeps its own settings.
  bool GetServiceConfigHandle(VeskConfigHandle& handle) const;
  bool GetConfigHandle(int nServiceId, VeskConfigHandle& handle) const;

  // Readers: of all services together, kept for one alone, and lent to one at a time.
  int GetMaxTotalResCount() const;
  int GetReservedResCount(int nServiceId) const;
  int GetMaxResCount(int nServiceId) const;

  // The budgets of each reader, from a root element that may be empty.
  static CacheSizes GetCacheSizes(const VeskConfigHandle& root);

 private:
  VeskConfigHandle Root() const;
  VeskConfigHandle ServiceElement(int nServiceId) const;

  std::unique_ptr<VeskConfigFile> m_pFile;
};

}  // namespace quilo
