// The datasets of the process, by name. The pool owns them. All members are thread-safe.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

class VeskDataset;
class VeskEnv;

class VeskDatasetPool {
 public:
  static VeskDatasetPool& GetInstance();

  // Destroys any dataset that has the name already.
  VeskDataset* CreateDataset(const std::string& strName, VeskEnv* pEnv);
  // Under the first name "anonymous_1", "anonymous_2" ... that is free.
  VeskDataset* CreateDataset(VeskEnv* pEnv);

  // Null for an unknown name.
  VeskDataset* GetDataset(const std::string& strName) const;

  // Destroys the dataset, and with it all its readers.
  void Remove(const std::string& strName);

  void ClearCache();

 private:
  VeskDatasetPool();
  ~VeskDatasetPool();

  mutable std::recursive_mutex m_mutex;
  std::map<std::string, std::unique_ptr<VeskDataset>> m_datasets;
};
